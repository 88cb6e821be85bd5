<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DisplayMainFrame</name>
    <message>
        <source>VistrelMainFrame</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>Screen:</source>
        <translation>屏幕：</translation>
    </message>
    <message>
        <source>Matrix Screen3*3</source>
        <translation>矩阵屏幕3*3</translation>
    </message>
    <message>
        <source>Screen Control4*4</source>
        <translation>屏幕控制器4*4</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>default layout</source>
        <translation>默认布局</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Get DecoderInfo</source>
        <translation>获取解码器信息</translation>
    </message>
</context>
<context>
    <name>CTvwallStreamModelEx</name>
    <message>
        <source>Matrix Signal</source>
        <translation>矩阵信号</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>clear configuration</source>
        <translation>清除配置</translation>
    </message>
</context>
</TS>
