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

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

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
    auto matches = [&](const BrontelDeviceDesc& device) {
        if (!address.empty()) return device.address == address && device.port == port;
        return !serial.empty() && device.serial == serial;
    };
    for (const auto& device : devices.decoders)
        if (matches(device)) return device.password;
    for (const auto& device : devices.matrices)
        if (matches(device)) return device.password;
    for (const auto& device : devices.screenServers)
        if (matches(device)) return device.password;
    return std::string();
}

struct SeededTable {
    const char* select;  // key, address, port, serial of the rows without a password
    const char* update;  // password, key
};

const SeededTable kSeededTables[] = {
    {"SELECT LSH, Address, Port, IDForLoginIPServer FROM TInfo_Decoder WHERE IFNULL(UserPwd, '') = '';",
     "UPDATE TInfo_Decoder SET UserPwd = ? WHERE LSH = ?;"},
    {"SELECT LSH, Address, Port, '' FROM TInfo_ScreenServer WHERE IFNULL(UserPwd, '') = '';",
     "UPDATE TInfo_ScreenServer SET UserPwd = ? WHERE LSH = ?;"},
    {"SELECT Lsh, DeviceIP, Port, '' FROM TMatrix WHERE IFNULL(UserPwd, '') = '';",
     "UPDATE TMatrix SET UserPwd = ? WHERE Lsh = ?;"},
};

}  // namespace

bool HostDatabases::SeedDemoWall(const QString& dataDir, const QString& seedPath, const BrontelDeviceSet& devices,
                                 QString* error)
{
    QFile seedFile(seedPath);
    if (!seedFile.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("cannot read the seed %1").arg(seedPath);
        return false;
    }
    const std::string script = seedFile.readAll().toStdString();
    Korvane::CSQLite3Conn* db = nullptr;
    try {
        Korvane::SetDataDir(QFile::encodeName(QDir::cleanPath(dataDir)).toStdString() + "/");
        db = Korvane::GetResourceSysDB();
        if (!db->BeginTransaction()) throw std::runtime_error("no transaction");
        db->Execute(script);
        for (const SeededTable& table : kSeededTables) {
            struct Row {
                int key;
                std::string password;
            };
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
            for (const Row& row : rows)
                db->Execute(table.update, {Korvane::CSecretStore::GetInstance()->Protect(row.password), row.key});
        }
        if (!db->Commit()) throw std::runtime_error("the commit failed");
    } catch (const std::exception& e) {
        // Nothing of a seed that stopped halfway stays.
        if (db && db->IsInTransaction()) db->Rollback();
        if (error) *error = QStringLiteral("cannot seed the demo wall: %1").arg(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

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
    QFile::remove(partial);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(partial).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        if (error) *error = QStringLiteral("cannot create %1: %2").arg(partial, QString::fromUtf8(sqlite3_errmsg(db)));
        sqlite3_close(db);
        return false;
    }
    char* message = nullptr;
    const int rc = sqlite3_exec(db, script.constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK && error) *error = QStringLiteral("%1: %2").arg(sqlPath, QString::fromUtf8(message));
    sqlite3_free(message);
    sqlite3_close(db);
    if (rc != SQLITE_OK) {
        QFile::remove(partial);
        return false;
    }
    return QFile::rename(partial, dbPath);
}
