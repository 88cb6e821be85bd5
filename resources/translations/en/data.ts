<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MatrixDataProcess</name>
    <message>
        <source>The stored port %1 of TMatrix row %2 is outside %3-%4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
