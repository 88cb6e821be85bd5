<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>Add Decoder</source>
        <translation>Add Decoder</translation>
    </message>
    <message>
        <source>Modify Decoder</source>
        <translation>Modify Decoder</translation>
    </message>
    <message>
        <source>Delete Decoder</source>
        <translation>Delete Decoder</translation>
    </message>
    <message>
        <source>Config Decoder</source>
        <translation>Config Decoder</translation>
    </message>
    <message>
        <source>Add Screen Server</source>
        <translation>Add Screen Server</translation>
    </message>
    <message>
        <source>Config Screen Control/Server</source>
        <translation>Config Screen Control/Server</translation>
    </message>
    <message>
        <source>Add Screen</source>
        <translation>Add Screen</translation>
    </message>
    <message>
        <source>Modify Screen</source>
        <translation>Modify Screen</translation>
    </message>
    <message>
        <source>Remove Screen</source>
        <translation>Remove Screen</translation>
    </message>
    <message>
        <source>Screen Config</source>
        <translation>Screen Config</translation>
    </message>
    <message>
        <source>Set Dynamic decoder info</source>
        <translation>Set Dynamic decoder info</translation>
    </message>
    <message>
        <source>Start Dynamic Decode</source>
        <translation>Start Dynamic Decode</translation>
    </message>
    <message>
        <source>Stop Dynamic Decode</source>
        <translation>Stop Dynamic Decode</translation>
    </message>
    <message>
        <source>Set loop decoder channel info</source>
        <translation>Set loop decoder channel info</translation>
    </message>
    <message>
        <source>Start Cycle Decode</source>
        <translation>Start Cycle Decode</translation>
    </message>
    <message>
        <source>Stop Cycle Decode</source>
        <translation>Stop Cycle Decode</translation>
    </message>
    <message>
        <source>Open Decoding Sound</source>
        <translation>Open Decoding Sound</translation>
    </message>
    <message>
        <source>Stop Decoding Sound</source>
        <translation>Stop Decoding Sound</translation>
    </message>
    <message>
        <source>Decode Window Divide</source>
        <translation>Decode Window Divide</translation>
    </message>
    <message>
        <source>Matrix BigScreen Config</source>
        <translation>Matrix BigScreen Config</translation>
    </message>
    <message>
        <source>Delete Matrix BigScreen</source>
        <translation>Delete Matrix BigScreen</translation>
    </message>
    <message>
        <source>Add Matrix RoveWindow</source>
        <translation>Add Matrix RoveWindow</translation>
    </message>
    <message>
        <source>Delete Matrix RoveWindow</source>
        <translation>Delete Matrix RoveWindow</translation>
    </message>
    <message>
        <source>Start Alarm Dynamic</source>
        <translation>Start Alarm Dynamic</translation>
    </message>
    <message>
        <source>Decoder BigScreen Config</source>
        <translation>Decoder BigScreen Config</translation>
    </message>
    <message>
        <source>Delete Decoder BigScreen</source>
        <translation>Delete Decoder BigScreen</translation>
    </message>
</context>
</TS>
