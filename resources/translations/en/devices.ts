<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DECRCError</name>
    <message>
        <source>No errro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot No. is not right!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No avaiable resource!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login Decoder failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the decoder info failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login Matrix failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Matrix info failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set the decoder info failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the resource is task by other decoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the task slot no is error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the decoder is used for trunk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disp channel no is error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the decoder resource init error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the decoder lsh is error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the decoder is used for bigscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>find free rc for bigscreen main slot failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get CardServer Ability Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Decoder Ability Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknow Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Korvane::CDecoder</name>
    <message>
        <source>Unknown login type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
