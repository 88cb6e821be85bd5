#include "HostDatabases.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool HostDatabases::EnsureCreated(const QString& dataDir, const QString& schemaDir, QString* error)
{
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
