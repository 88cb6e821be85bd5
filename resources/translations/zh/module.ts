<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Add Decoder</source>
        <translation>添加解码器</translation>
    </message>
    <message>
        <source>Modify Decoder</source>
        <translation>修改解码器</translation>
    </message>
    <message>
        <source>Delete Decoder</source>
        <translation>删除解码器</translation>
    </message>
    <message>
        <source>Config Decoder</source>
        <translation>配置解码器</translation>
    </message>
    <message>
        <source>Add Screen Server</source>
        <translation>添加屏幕服务器</translation>
    </message>
    <message>
        <source>Config Screen Control/Server</source>
        <translation>配置屏幕控制器/服务器</translation>
    </message>
    <message>
        <source>Add Screen</source>
        <translation>添加大屏</translation>
    </message>
    <message>
        <source>Modify Screen</source>
        <translation>修改大屏</translation>
    </message>
    <message>
        <source>Remove Screen</source>
        <translation>删除大屏</translation>
    </message>
    <message>
        <source>Screen Config</source>
        <translation>大屏配置</translation>
    </message>
    <message>
        <source>Set Dynamic decoder info</source>
        <translation>设置动态解码信息</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>开始动态解码</translation>
    </message>
    <message>
        <source>Stop Dynamic Decode</source>
        <translation>停止动态解码</translation>
    </message>
    <message>
        <source>Set loop decoder channel info</source>
        <translation>设置轮巡解码通道信息</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>开始轮巡解码</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>停止轮巡解码</translation>
    </message>
    <message>
        <source>Open Decoding Sound</source>
        <translation>打开解码声音</translation>
    </message>
    <message>
        <source>Stop Decoding Sound</source>
        <translation>关闭解码声音</translation>
    </message>
    <message>
        <source>Decode Window Divide</source>
        <translation>解码窗口分割</translation>
    </message>
    <message>
        <source>Matrix BigScreen Config</source>
        <translation>矩阵大屏配置</translation>
    </message>
    <message>
        <source>Delete Matrix BigScreen</source>
        <translation>删除矩阵大屏</translation>
    </message>
    <message>
        <source>Add Matrix RoveWindow</source>
        <translation>添加矩阵漫游窗口</translation>
    </message>
    <message>
        <source>Delete Matrix RoveWindow</source>
        <translation>删除矩阵漫游窗口</translation>
    </message>
    <message>
        <source>Start Alarm Dynamic</source>
        <translation>开始报警动态解码</translation>
    </message>
    <message>
        <source>Decoder BigScreen Config</source>
        <translation>解码器大屏配置</translation>
    </message>
    <message>
        <source>Delete Decoder BigScreen</source>
        <translation>删除解码器大屏</translation>
    </message>
</context>
</TS>
