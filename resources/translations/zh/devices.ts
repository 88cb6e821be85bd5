<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DECRCError</name>
    <message>
        <source>No errro</source>
        <translation>无错误</translation>
    </message>
    <message>
        <source>Slot No. is not right!</source>
        <translation>槽位号不正确！</translation>
    </message>
    <message>
        <source>No avaiable resource!</source>
        <translation>没有可用资源！</translation>
    </message>
    <message>
        <source>Login Decoder failed</source>
        <translation>登录解码器失败</translation>
    </message>
    <message>
        <source>Get the decoder info failed</source>
        <translation>获取解码器信息失败</translation>
    </message>
    <message>
        <source>Login Matrix failed</source>
        <translation>登录矩阵失败</translation>
    </message>
    <message>
        <source>Get Matrix info failed</source>
        <translation>获取矩阵信息失败</translation>
    </message>
    <message>
        <source>set the decoder info failed</source>
        <translation>设置解码器信息失败</translation>
    </message>
    <message>
        <source>the resource is task by other decoder</source>
        <translation>该资源已被其他解码器占用</translation>
    </message>
    <message>
        <source>the task slot no is error</source>
        <translation>占用的槽位号错误</translation>
    </message>
    <message>
        <source>the decoder is used for trunk</source>
        <translation>该解码器用作干线</translation>
    </message>
    <message>
        <source>the disp channel no is error</source>
        <translation>显示通道号错误</translation>
    </message>
    <message>
        <source>the decoder resource init error</source>
        <translation>解码器资源初始化错误</translation>
    </message>
    <message>
        <source>the decoder lsh is error</source>
        <translation>解码器编号错误</translation>
    </message>
    <message>
        <source>the decoder is used for bigscreen</source>
        <translation>该解码器用于大屏</translation>
    </message>
    <message>
        <source>find free rc for bigscreen main slot failed</source>
        <translation>查找大屏主槽位的空闲资源失败</translation>
    </message>
    <message>
        <source>Get CardServer Ability Failed</source>
        <translation>获取卡式服务器能力失败</translation>
    </message>
    <message>
        <source>Get Decoder Ability Failed</source>
        <translation>获取解码器能力失败</translation>
    </message>
    <message>
        <source>Unknow Error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>Korvane::CDecoder</name>
    <message>
        <source>Unknown login type</source>
        <translation>未知的登录类型</translation>
    </message>
</context>
</TS>
