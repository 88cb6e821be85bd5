<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Korvane::CObservable</name>
    <message>
        <source>Unknown error while notifying observers</source>
        <translation>可观察者通知的时候发生的未知错误</translation>
    </message>
</context>
<context>
    <name>Korvane::CSQLite3Conn</name>
    <message>
        <source>The database file %1 cannot be checked: %2</source>
        <translation>无法检查数据库文件 %1：%2</translation>
    </message>
    <message>
        <source>The database file %1 is damaged: %2</source>
        <translation>数据库文件 %1 已损坏：%2</translation>
    </message>
</context>
<context>
    <name>Korvane::CSecretStore</name>
    <message>
        <source>The key file %1 belongs to user %2, not to the user running the module (%3)</source>
        <translation>密钥文件 %1 属于用户 %2，而不属于运行本模块的用户（%3）</translation>
    </message>
</context>
<context>
    <name>Korvane::DBAccess</name>
    <message>
        <source>The stored port %1 of %2 row %3 is outside %4-%5</source>
        <translation>%2 第 %3 行存储的端口 %1 超出 %4-%5 的范围</translation>
    </message>
</context>
<context>
    <name>Korvane::Databases</name>
    <message>
        <source>The table %1 of the database file %2 does not have its columns in the expected order: it has (%3), expected (%4)</source>
        <translation>数据库文件 %2 中表 %1 的列与预期的顺序不符：实际为（%3），应为（%4）</translation>
    </message>
</context>
</TS>
