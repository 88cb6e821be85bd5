<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MatrixDataProcess</name>
    <message>
        <source>The stored port %1 of TMatrix row %2 is outside %3-%4</source>
        <translation>TMatrix 第 %2 行存储的端口 %1 超出 %3-%4 的范围</translation>
    </message>
</context>
</TS>
