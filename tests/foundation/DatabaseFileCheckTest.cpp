// The checks made when a database file opens: SQLite's quick check and the columns of the tables.
#include "TestDatabases.h"
#include "TestErrors.h"

#include "foundation/CError.h"
#include "foundation/db/CSQLite3Conn.h"
#include "foundation/db/CSQlite3Error.h"
#include "foundation/db/DBAccess.h"
#include "foundation/db/Databases.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

#include <string>

using namespace Korvane;

namespace {

// Statements run on the file through a connection of its own, before the library opens it.
void RawExec(const QString& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE a wrong path fails here instead of leaving a new, empty database
    // behind.
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    // message stays null when nothing failed, hence the test before it is printed; sqlite3_free
    // takes null as well.
    EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "") << " for: " << sql;
    sqlite3_free(message);
    sqlite3_close(db);
}

// Returns the first column of the first row, or -1 when the query fails or has no row, which no
// COUNT(*) can give. The file is opened read-only, so looking at it does not change it.
long long RawInt(const QString& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    long long value = -1;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        value = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

class DatabaseFileCheckTest : public ::testing::Test {
protected:
    // The rows are put in through connections of their own before a test first calls
    // GetResourceSysDB, since that call opens the file, checks it and, on success, rewrites the
    // password.
    void SetUp() override
    {
        ASSERT_TRUE(m_databases.IsValid());
        // A clear-text password, which the open would protect (a write) on a file it accepts.
        RawExec(m_databases.GetResourceSysPath(),
                "INSERT INTO TInfo_Decoder (Name, Address, UserPwd, Port, LoginType) VALUES ('east', '10.0.0.1', "
                "'clear-pw', 8000, 0);");
        RawExec(m_databases.GetResourceSysPath(),
                "INSERT INTO TInfo_DecoderOutput (Name, DecoderLSH, OutputNo) VALUES ('out', 1, 1);");
    }

    TestDatabases m_databases;
};

TEST_F(DatabaseFileCheckTest, FilesOfTheShippedSchemaAndTheDemoWallOpen)
{
    QFile seed(TestDatabases::GetSchemaPath("DemoWall.sql"));
    ASSERT_TRUE(seed.open(QIODevice::ReadOnly));
    RawExec(m_databases.GetResourceSysPath(), "DELETE FROM TInfo_Decoder; DELETE FROM TInfo_DecoderOutput;");
    RawExec(m_databases.GetResourceSysPath(), seed.readAll().toStdString());
    // Puts the same clear text into every row, so the count of 0 at the end shows that none was
    // passed over. The check for more than one row keeps an empty table from giving that 0.
    RawExec(m_databases.GetResourceSysPath(), "UPDATE TInfo_Decoder SET UserPwd = 'clear-pw';");
    ASSERT_TRUE(GetResourceSysDB()->IsOpen());
    ASSERT_TRUE(GetArdelDB()->IsOpen());
    EXPECT_GT(TestDatabases::QueryResourceSysInt("SELECT COUNT(*) FROM TInfo_Decoder;"), 1);
    // Accepted files are used as before: their clear-text passwords are protected as they open.
    EXPECT_EQ(TestDatabases::QueryResourceSysInt("SELECT COUNT(*) FROM TInfo_Decoder WHERE UserPwd = 'clear-pw';"), 0);
}

TEST_F(DatabaseFileCheckTest, ADamagedIndexPageIsRefusedAndTheFileLeftAlone)
{
    const QString path = m_databases.GetResourceSysPath();
    TestDatabases::DamageIndexPage(path, "IX_DecoderOutput_Decoder");
    // Taken after the damage and before the open, so the comparison below covers just what the
    // library does.
    const QByteArray before = FileBytes(path);

    const CError error = ErrorOf([] { GetResourceSysDB(); });
    EXPECT_EQ(error.GetCode(), ERROR_DATABASE);
    // The low byte is the primary result code; the bits above it hold SQLite's extended code.
    // SQLITE_CORRUPT_INDEX, 779, would give 11 here, which is SQLITE_CORRUPT.
    EXPECT_EQ(error.GetSubCode() & 0xff, SQLITE_CORRUPT);
    EXPECT_NE(error.GetMessage().find(QFile::encodeName(path).toStdString()), std::string::npos) << error.GetMessage();
    EXPECT_NE(error.GetMessage().find("is damaged: "), std::string::npos) << error.GetMessage();
    // Later uses find it closed; nothing was read from it nor written to it.
    EXPECT_FALSE(GetResourceSysDB()->IsOpen());
    EXPECT_EQ(FileBytes(path), before);
    // A journal left beside the file would mean that a write had been started.
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
}

TEST_F(DatabaseFileCheckTest, TheDamageIsToldInTheSessionsLanguage)
{
    TestDatabases::DamageIndexPage(m_databases.GetResourceSysPath(), "IX_DecoderOutput_Decoder");
    QTranslator chinese;
    const QString qm = QStringLiteral(VISTREL_BINARY_DIR "/bin/translations/vistrel_zh.qm");
    ASSERT_TRUE(chinese.load(qm)) << qm.toStdString();
    QCoreApplication::installTranslator(&chinese);
    // The text is made while the translator is installed and stays Chinese after its removal. The
    // name of the file is not translated.
    const CError error = ErrorOf([] { GetResourceSysDB(); });
    QCoreApplication::removeTranslator(&chinese);
    EXPECT_NE(error.GetMessage().find("已损坏"), std::string::npos) << error.GetMessage();
    EXPECT_NE(error.GetMessage().find("ResourceSys.db"), std::string::npos) << error.GetMessage();
}

TEST_F(DatabaseFileCheckTest, AConnectionOfItsOwnRefusesADamagedFile)
{
    TestDatabases::DamageIndexPage(m_databases.GetResourceSysPath(), "IX_StreamOnWall_Output");
    CSQLite3Conn conn;
    // Open is called directly, without GetResourceSysDB, so the check must belong to the
    // connection itself. The exception expected is CSQlite3Error.
    EXPECT_THROW(conn.Open(m_databases.GetResourceSysPath().toStdString()), CSQlite3Error);
    EXPECT_FALSE(conn.IsOpen());
}

// Tables made with other columns than the shipped ones: refused, naming the table; columns added
// after the shipped ones are not read and are accepted.
TEST_F(DatabaseFileCheckTest, TablesWhoseColumnsAreNotTheShippedOnesAreRefused)
{
    // Upper and lower case do not matter, as in SQLite itself, and neither does a column after the
    // last; a changed order, a renamed or a missing column does.
    const struct {
        const char* name;
        const char* table;  // replaced by the statement
        const char* create;
        bool accepted;
    } cases[] = {
        {"another order", "TInfo_ScreenBackGround",
         "CREATE TABLE TInfo_ScreenBackGround (LSH INTEGER PRIMARY KEY, \"Row\" INTEGER, \"Column\" INTEGER, "
         "BackgroundName TEXT);",
         false},
        {"a renamed column", "TInfo_TVWall", "CREATE TABLE TInfo_TVWall (LSH INTEGER PRIMARY KEY, OutputCfg INTEGER);",
         false},
        {"a column missing", "TInfo_StreamOnWall",
         "CREATE TABLE TInfo_StreamOnWall (LSH INTEGER PRIMARY KEY, DecoderOutputLSH INTEGER, RegionNo INTEGER, "
         "GroupLSH INTEGER, StreamLSH INTEGER);",
         false},
        {"names in other case", "TInfo_TVWall",
         "CREATE TABLE TInfo_TVWall (lsh INTEGER PRIMARY KEY, curoutputcfg INTEGER);", true},
        {"a column added at the end", "TInfo_TVWall",
         "CREATE TABLE TInfo_TVWall (LSH INTEGER PRIMARY KEY, CurOutputCfg INTEGER, Extra TEXT);", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New files for each case, because a database stays as its first use left it: open, or
        // closed after a refusal.
        TestDatabases databases;
        ASSERT_TRUE(databases.IsValid());
        const QString path = databases.GetResourceSysPath();
        // The clear-text password serves as a probe: an open that went on despite the wrong
        // columns would have replaced it.
        RawExec(path, "INSERT INTO TInfo_Decoder (Name, UserPwd) VALUES ('east', 'clear-pw');");
        RawExec(path, std::string("DROP TABLE ") + c.table + ";" + c.create);
        // ErrorOf gives back a CError with code 0 when nothing was thrown, which is how the
        // accepted cases are told.
        const CError error = ErrorOf([] { GetResourceSysDB(); });
        if (c.accepted) {
            EXPECT_EQ(error.GetCode(), 0) << error.GetMessage();
            EXPECT_TRUE(GetResourceSysDB()->IsOpen());
            continue;
        }
        EXPECT_EQ(error.GetCode(), ERROR_DATABASE);
        EXPECT_NE(error.GetMessage().find(c.table), std::string::npos) << error.GetMessage();
        EXPECT_NE(error.GetMessage().find("ResourceSys.db"), std::string::npos) << error.GetMessage();
        EXPECT_FALSE(GetResourceSysDB()->IsOpen());
        // Nothing was written: the clear-text password stays as it was.
        EXPECT_EQ(RawInt(path, "SELECT COUNT(*) FROM TInfo_Decoder WHERE UserPwd = 'clear-pw';"), 1);
    }
}

// A view whose table is gone cannot be read; the tables after it are still checked.
TEST_F(DatabaseFileCheckTest, AStaleViewDoesNotHideTheTablesAfterIt)
{
    const QString path = m_databases.GetResourceSysPath();
    // SQLite lets a table go while a view still names it, and the error comes when the view is
    // read. TInfo_ScreenBackGround is made again after the view, with its columns in another
    // order, so the check has to get past the view to find it.
    RawExec(path,
            "CREATE TABLE Gone (x INTEGER); CREATE VIEW Stale AS SELECT x FROM Gone; DROP TABLE Gone; "
            "DROP TABLE TInfo_ScreenBackGround; CREATE TABLE TInfo_ScreenBackGround (LSH INTEGER PRIMARY KEY, "
            "\"Row\" INTEGER, \"Column\" INTEGER, BackgroundName TEXT);");
    const CError error = ErrorOf([] { GetResourceSysDB(); });
    EXPECT_EQ(error.GetCode(), ERROR_DATABASE);
    EXPECT_NE(error.GetMessage().find("TInfo_ScreenBackGround"), std::string::npos) << error.GetMessage();
    EXPECT_FALSE(GetResourceSysDB()->IsOpen());
    EXPECT_EQ(RawInt(path, "SELECT COUNT(*) FROM TInfo_Decoder WHERE UserPwd = 'clear-pw';"), 1);
}

TEST_F(DatabaseFileCheckTest, TheColumnsOfArdelAreCheckedToo)
{
    // TInfo_User comes back with Name ahead of LSH. Copy is one table more than the shipped ones,
    // and the error has to name TInfo_User.
    RawExec(m_databases.GetArdelPath(),
            "CREATE TABLE Copy AS SELECT * FROM TInfo_User; DROP TABLE TInfo_User; "
            "CREATE TABLE TInfo_User (Name TEXT, LSH INTEGER);");
    const CError error = ErrorOf([] { GetArdelDB(); });
    EXPECT_EQ(error.GetCode(), ERROR_DATABASE);
    EXPECT_NE(error.GetMessage().find("TInfo_User"), std::string::npos) << error.GetMessage();
    EXPECT_NE(error.GetMessage().find("Ardel.db"), std::string::npos) << error.GetMessage();
    // The other file is not concerned.
    EXPECT_TRUE(GetResourceSysDB()->IsOpen());
}

// Another connection holds the file locked while it opens: the quick check cannot run, and the
// file is not taken unchecked: nothing reaches a damaged file once the lock is gone.
TEST_F(DatabaseFileCheckTest, AFileLockedAtTheOpenIsNotTakenUnchecked)
{
    const QString path = m_databases.GetResourceSysPath();
    // The damage is there so that a file taken without its check would show: the check, had it
    // run, would have refused it.
    TestDatabases::DamageIndexPage(path, "IX_DecoderOutput_Decoder");
    const QByteArray before = FileBytes(path);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // An exclusive transaction keeps other connections from reading too (outside WAL mode), so the
    // quick check itself gets SQLITE_BUSY.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    const CError error = ErrorOf([] { GetResourceSysDB(); });
    // Told in the session's language too.
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral(VISTREL_BINARY_DIR "/bin/translations/vistrel_zh.qm")));
    QCoreApplication::installTranslator(&chinese);
    // The shared connection has had its one failed open and stays closed, so a second refusal, to
    // be read in Chinese, needs a connection of its own. The lock is still held at this point.
    CSQLite3Conn conn;
    const std::string chineseText = ErrorOf([&] { DBGuarded([&] { conn.Open(path.toStdString()); }); }).GetMessage();
    QCoreApplication::removeTranslator(&chinese);
    // The lock goes before the write is tried below. That write therefore fails because the
    // connection stayed closed, not because the file is busy.
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_EQ(error.GetCode(), ERROR_DATABASE);
    EXPECT_EQ(error.GetSubCode() & 0xff, SQLITE_BUSY);
    EXPECT_NE(error.GetMessage().find(QFile::encodeName(path).toStdString()), std::string::npos) << error.GetMessage();
    EXPECT_NE(error.GetMessage().find("cannot be checked: "), std::string::npos) << error.GetMessage();
    EXPECT_NE(chineseText.find("无法检查数据库文件"), std::string::npos) << chineseText;
    const CError write = ErrorOf([] {
        DBGuarded([] { DBExecute(GetResourceSysDB(), "INSERT INTO TInfo_TVWall (CurOutputCfg) VALUES (?);", {1}); });
    });
    EXPECT_EQ(write.GetCode(), ERROR_DATABASE);
    EXPECT_FALSE(GetResourceSysDB()->IsOpen());
    // Same bytes as before the open: neither the password step nor the insert reached the damaged
    // file.
    EXPECT_EQ(FileBytes(path), before);
}

}  // namespace
