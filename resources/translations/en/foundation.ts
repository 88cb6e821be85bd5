<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Korvane::CObservable</name>
    <message>
        <source>Unknown error while notifying observers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Korvane::CSQLite3Conn</name>
    <message>
        <source>The database file %1 cannot be checked: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file %1 is damaged: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Korvane::CSecretStore</name>
    <message>
        <source>The key file %1 belongs to user %2, not to the user running the module (%3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Korvane::DBAccess</name>
    <message>
        <source>The stored port %1 of %2 row %3 is outside %4-%5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Korvane::Databases</name>
    <message>
        <source>The table %1 of the database file %2 does not have its columns in the expected order: it has (%3), expected (%4)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
