/*
 * Creates the two SQLite databases of a data directory from schema scripts and fills the first
 * with a demo wall. EnsureCreated builds each absent file through CreateFromSchema, under a
 * temporary name that is renamed at the end. SeedDemoWall runs the seed unconditionally, while
 * PrepareDemoData creates the files first and seeds only an empty wall. Both go through RunSeed
 * inside a transaction they own, which also gives the seeded devices their passwords from the
 * simulated device set. SetDataDir has to come before GetResourceSysDB, so that the connection is
 * looked up in the right directory.
 */
#include "HostDatabases.h"

#include "foundation/db/CSQLite3Conn.h"
#include "foundation/db/CSQLite3Recordset.h"
#include "foundation/db/CSecretStore.h"
#include "foundation/db/Databases.h"

#include <BrontelDeviceDesc.h>

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

// Safe to repeat, since only absent files are built. The databases are made in turn, so if the
// second fails the first stays in place and createdResourceSys may be true although the result is
// false.
bool HostDatabases::EnsureCreated(const QString& dataDir, const QString& schemaDir, QString* error,
                                  bool* createdResourceSys)
{
    if (createdResourceSys) *createdResourceSys = false;
    const QDir data(dataDir);
    const QDir schema(schemaDir);
    const struct {
        const char* db;
        const char* sql;
    } files[] = {{"ResourceSys.db", "ResourceSys.sql"}, {"Ardel.db", "Ardel.sql"}};
    for (const auto& file : files) {
        const QString dbPath = data.filePath(QString::fromLatin1(file.db));
        // An existing file is kept as it is; its schema is neither checked nor updated.
        if (QFileInfo::exists(dbPath)) continue;
        if (!CreateFromSchema(dbPath, schema.filePath(QString::fromLatin1(file.sql)), error)) return false;
        if (createdResourceSys && std::string(file.db) == "ResourceSys.db") *createdResourceSys = true;
    }
    return true;
}

namespace {

// The password of the simulated device at that address and port, or with that serial number.
std::string DevicePassword(const BrontelDeviceSet& devices, const std::string& address, int port,
                           const std::string& serial)
{
    // A row with an address is matched by address and port alone. The serial counts only when the
    // address is empty, and an empty serial matches nothing.
    auto matches = [&](const BrontelDeviceDesc& device) {
        if (!address.empty()) return device.address == address && device.port == port;
        return !serial.empty() && device.serial == serial;
    };
    // The first match wins, with decoders searched before matrices and matrices before screen
    // servers.
    for (const auto& device : devices.decoders)
        if (matches(device)) return device.password;
    for (const auto& device : devices.matrices)
        if (matches(device)) return device.password;
    for (const auto& device : devices.screenServers)
        if (matches(device)) return device.password;
    // An empty result means no match, and RunSeed then leaves the row alone.
    return std::string();
}

// Two statements that work as a pair: RunSeed reads the select's columns by position and binds the
// update's parameters in the order given here.
struct SeededTable {
    const char* select;  // key, address, port, serial of the rows without a password
    const char* update;  // password, key
};

// Screen servers and matrices select an empty serial, so they can be matched by address and port
// only. IFNULL makes a NULL password count as missing, like an empty one.
const SeededTable kSeededTables[] = {
    {"SELECT LSH, Address, Port, IDForLoginIPServer FROM TInfo_Decoder WHERE IFNULL(UserPwd, '') = '';",
     "UPDATE TInfo_Decoder SET UserPwd = ? WHERE LSH = ?;"},
    {"SELECT LSH, Address, Port, '' FROM TInfo_ScreenServer WHERE IFNULL(UserPwd, '') = '';",
     "UPDATE TInfo_ScreenServer SET UserPwd = ? WHERE LSH = ?;"},
    {"SELECT Lsh, DeviceIP, Port, '' FROM TMatrix WHERE IFNULL(UserPwd, '') = '';",
     "UPDATE TMatrix SET UserPwd = ? WHERE Lsh = ?;"},
};

}  // namespace

namespace {

// The tables of the wall: the demo wall is seeded only while every one is empty.
const char* const kWallTables[] = {
    "TMatrix",          "TInfo_Decoder",          "TInfo_DecoderOutput", "TInfo_ScreenServer",
    "TInfo_ScreenCtrl", "TInfo_ScreenBackGround", "TInfo_BigScreenInfo",
};

bool ReadSeed(const QString& seedPath, std::string& script, QString* error)
{
    QFile seedFile(seedPath);
    if (!seedFile.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("cannot read the seed %1").arg(seedPath);
        return false;
    }
    script = seedFile.readAll().toStdString();
    return true;
}

// One row in one table is enough, so the search stops at the first table that has any.
bool HasWall(Korvane::CSQLite3Conn* db)
{
    for (const char* table : kWallTables) {
        Korvane::CSQLite3Recordset rs;
        db->Query(std::string("SELECT 1 FROM ") + table + " LIMIT 1;", rs);
        if (!rs.IsEOF()) return true;
    }
    return false;
}

}  // namespace

// Opens no transaction of its own: the caller must hold one, so that the script and the password
// updates are kept or undone together. Errors leave as exceptions for the caller to roll back.
void HostDatabases::RunSeed(Korvane::CSQLite3Conn* db, const std::string& script, const BrontelDeviceSet& devices)
{
    db->Execute(script);
    for (const SeededTable& table : kSeededTables) {
        struct Row {
            int key;
            std::string password;
        };
        // The rows are collected first and the recordset goes out of scope before the updates, so
        // no update changes a table that is still being read.
        std::vector<Row> rows;
        {
            Korvane::CSQLite3Recordset rs;
            db->Query(table.select, rs);
            for (; !rs.IsEOF(); rs.MoveNext()) {
                const std::string password =
                    DevicePassword(devices, rs.GetStringField(1), rs.GetIntField(2), rs.GetStringField(3));
                if (!password.empty()) rows.push_back({rs.GetIntField(0), password});
            }
        }
        // The password goes through Protect before it is stored; the plain text is held only in
        // these rows.
        for (const Row& row : rows)
            db->Execute(table.update, {Korvane::CSecretStore::GetInstance()->Protect(row.password), row.key});
    }
}

// Does not look for an existing wall, so the seed script runs on whatever the tables hold. The
// seed is read before the database is touched, so an unreadable one changes nothing.
bool HostDatabases::SeedDemoWall(const QString& dataDir, const QString& seedPath, const BrontelDeviceSet& devices,
                                 QString* error)
{
    std::string script;
    if (!ReadSeed(seedPath, script, error)) return false;
    // Declared outside the try block so that the handler can roll back; it stays null if opening
    // the database throws.
    Korvane::CSQLite3Conn* db = nullptr;
    try {
        // cleanPath drops a trailing separator and one is added back, so "/data" and "/data/" both
        // become "/data/".
        Korvane::SetDataDir(QFile::encodeName(QDir::cleanPath(dataDir)).toStdString() + "/");
        db = Korvane::GetResourceSysDB();
        if (!db->BeginTransaction()) throw std::runtime_error("no transaction");
        RunSeed(db, script, devices);
        if (!db->Commit()) throw std::runtime_error("the commit failed");
    } catch (const std::exception& e) {
        // Nothing of a seed that stopped halfway stays.
        if (db && db->IsInTransaction()) db->Rollback();
        if (error) *error = QStringLiteral("cannot seed the demo wall: %1").arg(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

// Can be called at each start: a wall with any row is left alone and still counts as success, with
// seeded false.
bool HostDatabases::PrepareDemoData(const QString& dataDir, const QString& schemaDir, const BrontelDeviceSet& devices,
                                    QString* error, bool* seeded)
{
    if (seeded) *seeded = false;
    if (!EnsureCreated(dataDir, schemaDir, error)) return false;
    std::string script;
    // Read before the wall is checked, so a missing seed file is an error even when the wall is
    // already filled.
    if (!ReadSeed(QDir(schemaDir).filePath(QStringLiteral("DemoWall.sql")), script, error)) return false;
    Korvane::CSQLite3Conn* db = nullptr;
    try {
        Korvane::SetDataDir(QFile::encodeName(QDir::cleanPath(dataDir)).toStdString() + "/");
        db = Korvane::GetResourceSysDB();
        if (!db->BeginTransaction()) throw std::runtime_error("no transaction");
        // Checked in the transaction that seeds, so the wall is seeded once.
        const bool bEmpty = !HasWall(db);
        if (bEmpty) RunSeed(db, script, devices);
        // Commits even when nothing was seeded, which ends the transaction opened for the check.
        if (!db->Commit()) throw std::runtime_error("the commit failed");
        // Set only after the commit, so a seed that was rolled back is not reported as done.
        if (seeded) *seeded = bEmpty;
    } catch (const std::exception& e) {
        if (db && db->IsInTransaction()) db->Rollback();
        if (error) *error = QStringLiteral("cannot seed the demo wall: %1").arg(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

// Leaves dbPath untouched until the whole script has run, so a file under that name is a complete
// database.
bool HostDatabases::CreateFromSchema(const QString& dbPath, const QString& sqlPath, QString* error)
{
    QFile sqlFile(sqlPath);
    if (!sqlFile.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("cannot read the schema %1").arg(sqlPath);
        return false;
    }
    const QByteArray script = sqlFile.readAll();

    // Build the file under a temporary name so that a failed run leaves nothing half made.
    const QString partial = dbPath + QStringLiteral(".partial");
    // Clears what an interrupted run left behind; otherwise O_EXCL would make the open below fail.
    QFile::remove(partial);
    // The file holds the devices' passwords: owner only (SQLite gives its journal the same mode).
    const int fd = open(QFile::encodeName(partial).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                        S_IRUSR | S_IWUSR);
    // The mode given to open is cut by the process's umask, so fchmod sets it exactly.
    if (fd < 0 || fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        // The error text is taken before close and remove, which could change errno.
        if (error)
            *error = QStringLiteral("cannot create %1: %2").arg(partial, QString::fromLocal8Bit(strerror(errno)));
        if (fd >= 0) close(fd);
        QFile::remove(partial);
        return false;
    }
    // The descriptor was needed only to create the file with its mode. SQLite opens the empty file
    // as a new database.
    close(fd);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(partial).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        if (error) *error = QStringLiteral("cannot create %1: %2").arg(partial, QString::fromUtf8(sqlite3_errmsg(db)));
        // SQLite can hand back a handle even when opening fails: the message is read from it
        // first, then it is released.
        sqlite3_close(db);
        return false;
    }
    char* message = nullptr;
    const int rc = sqlite3_exec(db, script.constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK && error) *error = QStringLiteral("%1: %2").arg(sqlPath, QString::fromUtf8(message));
    // The message belongs to SQLite's allocator and is null after success, which sqlite3_free
    // accepts.
    sqlite3_free(message);
    sqlite3_close(db);
    if (rc != SQLITE_OK) {
        QFile::remove(partial);
        return false;
    }
    // Comes after the database is closed, so the finished file moves as a whole. QFile::rename
    // does not overwrite, so if dbPath has appeared in the meantime it is kept and the result is
    // false.
    return QFile::rename(partial, dbPath);
}
