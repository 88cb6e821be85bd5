/*
 * Gives a test database files of its own in a temporary directory, made by running the schema
 * scripts, and points the program's connections at them through SetDataDir. That setting is shared
 * by the process, so a second live object would take it over. The Exec and Query methods use the
 * program's connections and report failures to the running test, while DamageIndexPage and
 * ReadResourceSysFileInt open the file by themselves.
 */
#include "TestDatabases.h"

#include "foundation/db/CSQLite3Conn.h"
#include "foundation/db/CSQLite3Recordset.h"
#include "foundation/db/Databases.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>

namespace {

void Exec(Korvane::CSQLite3Conn* conn, const std::string& sql)
{
    // A failed ASSERT leaves only this function; the calling test runs on with the failure
    // recorded.
    ASSERT_TRUE(conn->Execute(sql)) << "connection not open for: " << sql;
}

void Query(Korvane::CSQLite3Conn* conn, const std::string& sql, Korvane::CSQLite3Recordset& rs)
{
    // EXPECT lets the function return, so that QueryText and QueryInt can hand back an empty text
    // or 0 for a missing row, with the failure already recorded.
    EXPECT_TRUE(conn->Query(sql, rs)) << "connection not open for: " << sql;
    EXPECT_FALSE(rs.IsEOF()) << "no row for: " << sql;
}

std::string QueryText(Korvane::CSQLite3Conn* conn, const std::string& sql)
{
    Korvane::CSQLite3Recordset rs;
    Query(conn, sql, rs);
    return rs.IsEOF() ? std::string() : rs.GetStringField(0);
}

long long QueryInt(Korvane::CSQLite3Conn* conn, const std::string& sql)
{
    Korvane::CSQLite3Recordset rs;
    Query(conn, sql, rs);
    return rs.IsEOF() ? 0 : rs.GetInt64Field(0);
}

}  // namespace

TestDatabases::TestDatabases(Files files) : m_bValid(m_dir.isValid())
{
    std::string error;
    if (m_bValid && (files & ResourceSysFile)) {
        // A failure here skips the second file, so error keeps the first message.
        m_bValid = CreateFromSchema(GetResourceSysPath(), GetSchemaPath("ResourceSys.sql"), &error);
    }
    if (m_bValid && (files & ArdelFile)) {
        m_bValid = CreateFromSchema(GetArdelPath(), GetSchemaPath("Ardel.sql"), &error);
    }
    EXPECT_TRUE(m_bValid) << error;
    // Set once the files are complete, so a connection opened from here on finds the whole schema.
    Korvane::SetDataDir(GetDir());
}

TestDatabases::~TestDatabases()
{
    // Closes the connections before the files go.
    Korvane::SetDataDir(std::string());
}

std::string TestDatabases::GetDir() const
{
    return QFile::encodeName(m_dir.path()).toStdString() + "/";
}

QString TestDatabases::GetResourceSysPath() const
{
    return m_dir.filePath(QStringLiteral("ResourceSys.db"));
}

QString TestDatabases::GetArdelPath() const
{
    return m_dir.filePath(QStringLiteral("Ardel.db"));
}

// Overwrites the start of the index's root page, so that reading through the index meets a
// malformed page while the table's own pages stay whole. The bytes go past SQLite: a connection
// that has the page in its cache may not notice.
void TestDatabases::DamageIndexPage(const QString& dbPath, const char* index)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(dbPath).constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    long long page = 0;
    if (sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type = 'index' AND name = ?;", -1, &stmt,
                           nullptr) == SQLITE_OK &&
        sqlite3_bind_text(stmt, 1, index, -1, SQLITE_TRANSIENT) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        page = sqlite3_column_int64(stmt, 0);
    // Also reached after a failed prepare, which leaves a null statement; finalizing null does
    // nothing.
    sqlite3_finalize(stmt);
    long long pageSize = 0;
    if (sqlite3_prepare_v2(db, "PRAGMA page_size;", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        pageSize = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    // 0 means that no such index was found. Page 1 holds the file header and the schema table, so
    // no index has its root there.
    ASSERT_GT(page, 1) << index;
    ASSERT_GT(pageSize, 0);
    QFile file(dbPath);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << dbPath.toStdString();
    // SQLite counts pages from 1: page 5 with pages of 4096 bytes starts at 16384.
    ASSERT_TRUE(file.seek((page - 1) * pageSize));
    ASSERT_EQ(file.write(QByteArray(64, '\x5a')), 64);
}

QString TestDatabases::GetSchemaPath(const char* fileName)
{
    return QDir(QStringLiteral(VISTREL_SOURCE_DIR "/resources/schema")).filePath(QString::fromLatin1(fileName));
}

bool TestDatabases::CreateFromSchema(const QString& dbPath, const QString& schemaPath, std::string* error)
{
    QFile schema(schemaPath);
    if (!schema.open(QIODevice::ReadOnly)) {
        if (error) *error = "cannot read " + schemaPath.toStdString();
        return false;
    }
    const QByteArray script = schema.readAll();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(dbPath).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        // A failed open still gives a handle, which holds the error text and has to be closed; the
        // text is therefore read first.
        if (error) *error = "cannot create " + dbPath.toStdString() + ": " + sqlite3_errmsg(db);
        sqlite3_close(db);
        return false;
    }
    char* message = nullptr;
    // Runs the statements in order and stops at the first error; what the earlier ones wrote may
    // remain in the file.
    const int rc = sqlite3_exec(db, script.constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK && error) *error = schemaPath.toStdString() + ": " + (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
    return rc == SQLITE_OK;
}

void TestDatabases::ExecResourceSys(const std::string& sql)
{
    Exec(Korvane::GetResourceSysDB(), sql);
}

void TestDatabases::ExecArdel(const std::string& sql)
{
    Exec(Korvane::GetArdelDB(), sql);
}

std::string TestDatabases::QueryResourceSysText(const std::string& sql)
{
    return QueryText(Korvane::GetResourceSysDB(), sql);
}

std::string TestDatabases::QueryArdelText(const std::string& sql)
{
    return QueryText(Korvane::GetArdelDB(), sql);
}

long long TestDatabases::QueryResourceSysInt(const std::string& sql)
{
    return QueryInt(Korvane::GetResourceSysDB(), sql);
}

long long TestDatabases::QueryArdelInt(const std::string& sql)
{
    return QueryInt(Korvane::GetArdelDB(), sql);
}

// Reads through a connection of its own and so sees only what has been committed, not an open
// transaction of the program's connection. The result is -1 if the open, the statement or the
// first row fails, with no test failure recorded, so a stored -1 looks the same.
long long TestDatabases::ReadResourceSysFileInt(const std::string& sql) const
{
    sqlite3* db = nullptr;
    long long value = -1;
    if (sqlite3_open_v2(QFile::encodeName(GetResourceSysPath()).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            value = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return value;
}
