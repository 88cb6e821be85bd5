#pragma once

#include <QString>

#include <string>

struct BrontelDeviceSet;
namespace Korvane {
class CSQLite3Conn;
}

// Creates the module's two databases from the shipped schema when they are
// missing (the module itself never creates tables), and seeds ResourceSys.db
// with the demo wall while it holds no wall.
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

    // What the demo host does before it loads the module: creates the missing databases from
    // schemaDir, then seeds the demo wall (schemaDir's DemoWall.sql) when the wall tables are
    // all empty, whichever run created the files. *seeded tells whether it seeded now.
    static bool PrepareDemoData(const QString& dataDir, const QString& schemaDir, const BrontelDeviceSet& devices,
                                QString* error, bool* seeded = nullptr);

private:
    // Seeds inside the transaction the caller has open on db.
    static void RunSeed(Korvane::CSQLite3Conn* db, const std::string& script, const BrontelDeviceSet& devices);
    static bool CreateFromSchema(const QString& dbPath, const QString& sqlPath, QString* error);
};
