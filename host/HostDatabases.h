#pragma once

#include <QString>

// Creates the module's two databases from the shipped schema when they are
// missing (the module itself never creates tables).
class HostDatabases {
public:
    // dataDir holds the databases, schemaDir the files ResourceSys.sql and Ardel.sql.
    static bool EnsureCreated(const QString& dataDir, const QString& schemaDir, QString* error);

private:
    static bool CreateFromSchema(const QString& dbPath, const QString& sqlPath, QString* error);
};
