#pragma once

#include <QString>

struct BrontelDeviceSet;

// Creates the module's two databases from the shipped schema when they are
// missing (the module itself never creates tables), and seeds a fresh
// ResourceSys.db with the demo wall.
class HostDatabases {
public:
    // dataDir holds the databases, schemaDir the files ResourceSys.sql and Ardel.sql.
    // *createdResourceSys tells whether ResourceSys.db was made now.
    static bool EnsureCreated(const QString& dataDir, const QString& schemaDir, QString* error,
                              bool* createdResourceSys = nullptr);

    // Runs the seed script on dataDir's ResourceSys.db, then gives every seeded decoder, screen
    // server and matrix whose password is empty the password of its simulated device, in the
    // module's protected form. Makes dataDir the client library's data directory.
    static bool SeedDemoWall(const QString& dataDir, const QString& seedPath, const BrontelDeviceSet& devices,
                             QString* error);

private:
    static bool CreateFromSchema(const QString& dbPath, const QString& sqlPath, QString* error);
};
