<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DisplayMainFrame</name>
    <message>
        <source>VistrelMainFrame</source>
        <translation>VistrelMainFrame</translation>
    </message>
    <message>
        <source>Screen:</source>
        <translation>Screen:</translation>
    </message>
    <message>
        <source>Matrix Screen3*3</source>
        <translation>Matrix Screen3*3</translation>
    </message>
    <message>
        <source>Screen Control4*4</source>
        <translation>Screen Control4*4</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>default layout</source>
        <translation>default layout</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Get DecoderInfo</source>
        <translation>Get DecoderInfo</translation>
    </message>
</context>
<context>
    <name>CTvwallStreamModelEx</name>
    <message>
        <source>Matrix Signal</source>
        <translation>Matrix Signal</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>clear configuration</source>
        <translation>clear configuration</translation>
    </message>
</context>
</TS>
