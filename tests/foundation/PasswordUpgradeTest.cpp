// Clear-text passwords of older data are protected once, in one transaction, when their
// database file is opened.
#include "TestDatabases.h"

#include "foundation/db/CSQLite3Conn.h"
#include "foundation/db/CSecretStore.h"
#include "foundation/db/Databases.h"
#include "foundation/db/UserDataProcess.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <string>

using namespace Korvane;

namespace {

// Statements on a file through a connection of their own, so that the library's stays closed.
class RawFile {
public:
    explicit RawFile(const QString& path)
    {
        EXPECT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &m_pDb, SQLITE_OPEN_READWRITE, nullptr),
                  SQLITE_OK);
    }
    ~RawFile() { sqlite3_close(m_pDb); }

    void Exec(const std::string& sql)
    {
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(m_pDb, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
            << (message ? message : "") << " in " << sql;
        sqlite3_free(message);
    }
    // The first column of the first row; "<null>" for NULL, "<none>" for no row.
    std::string Text(const std::string& sql)
    {
        sqlite3_stmt* stmt = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(m_pDb, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sql;
        std::string value = "<none>";
        if (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            value = text ? reinterpret_cast<const char*>(text) : "<null>";
        }
        sqlite3_finalize(stmt);
        return value;
    }

private:
    sqlite3* m_pDb = nullptr;
};

class PasswordUpgradeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_databases.IsValid());
        // Rows of older data, written while the library has neither file open.
        SetDataDir(std::string());
        RawFile resourceSys(m_databases.GetResourceSysPath());
        resourceSys.Exec(
            "INSERT INTO TInfo_Decoder (LSH, Name, UserPwd) VALUES (1, 'clear', '12345'), (2, 'empty', ''), "
            "(3, 'null', NULL), (4, 'quote', 'it''s');"
            "INSERT INTO TInfo_ScreenServer (LSH, Name, UserPwd) VALUES (1, 'server', 'srv-pw');"
            "INSERT INTO TMatrix (Lsh, Lsh_Dom, MatrixName, UserPwd) VALUES (1, 0, 'matrix', 'mtx-pw');");
        RawFile ardel(m_databases.GetArdelPath());
        ardel.Exec("INSERT INTO TInfo_User (LSH, Name, Password) VALUES (1, 'operator', 'usr-pw');");
    }
    void TearDown() override { SetDataDir(std::string()); }

    std::string ResourceSysText(const std::string& sql)
    {
        RawFile file(m_databases.GetResourceSysPath());
        return file.Text(sql);
    }
    std::string KeyPath() const { return m_databases.GetDir() + CSecretStore::GetKeyFileName(); }

    TestDatabases m_databases;
};

TEST_F(PasswordUpgradeTest, ClearValuesAreProtectedWhenTheFilesOpen)
{
    SetDataDir(m_databases.GetDir());
    ASSERT_TRUE(GetResourceSysDB()->IsOpen());
    ASSERT_TRUE(GetArdelDB()->IsOpen());

    const struct {
        const char* query;
        const char* clear;
    } protectedValues[] = {
        {"SELECT UserPwd FROM TInfo_Decoder WHERE LSH = 1;", "12345"},
        {"SELECT UserPwd FROM TInfo_Decoder WHERE LSH = 4;", "it's"},
        {"SELECT UserPwd FROM TInfo_ScreenServer WHERE LSH = 1;", "srv-pw"},
        {"SELECT UserPwd FROM TMatrix WHERE Lsh = 1;", "mtx-pw"},
    };
    for (const auto& value : protectedValues) {
        const std::string stored = ResourceSysText(value.query);
        EXPECT_TRUE(CSecretStore::IsProtected(stored)) << value.query << ": " << stored;
        EXPECT_EQ(stored.find(value.clear), std::string::npos);
        EXPECT_EQ(CSecretStore::GetInstance()->Reveal(stored), value.clear);
    }
    // Nothing to protect in an empty value.
    EXPECT_EQ(ResourceSysText("SELECT UserPwd FROM TInfo_Decoder WHERE LSH = 2;"), "");
    EXPECT_EQ(ResourceSysText("SELECT UserPwd FROM TInfo_Decoder WHERE LSH = 3;"), "<null>");

    RawFile ardel(m_databases.GetArdelPath());
    EXPECT_TRUE(CSecretStore::IsProtected(ardel.Text("SELECT Password FROM TInfo_User;")));
    std::vector<tagUserData> users;
    UserDataProcess::GetAllUsers(users);
    ASSERT_EQ(users.size(), 1u);
    EXPECT_STREQ(users[0].szPassword, "usr-pw");

    struct stat info;
    ASSERT_EQ(stat(KeyPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(PasswordUpgradeTest, ProtectedValuesAreLeftAsTheyAreOnTheNextOpen)
{
    SetDataDir(m_databases.GetDir());
    GetResourceSysDB();
    const std::string first = ResourceSysText("SELECT group_concat(IFNULL(UserPwd, '-'), '|') FROM TInfo_Decoder;");
    ASSERT_TRUE(CSecretStore::IsProtected(first));

    SetDataDir(std::string());
    SetDataDir(m_databases.GetDir());
    GetResourceSysDB();
    EXPECT_EQ(ResourceSysText("SELECT group_concat(IFNULL(UserPwd, '-'), '|') FROM TInfo_Decoder;"), first);
}

TEST_F(PasswordUpgradeTest, AFailureLeavesEveryValueAsItWas)
{
    {
        RawFile resourceSys(m_databases.GetResourceSysPath());
        // The last table of the file refuses the change.
        resourceSys.Exec(
            "CREATE TRIGGER NoMatrixUpdate BEFORE UPDATE ON TMatrix BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    }
    SetDataDir(m_databases.GetDir());
    // The file opens all the same; its clear values still read as they are.
    ASSERT_TRUE(GetResourceSysDB()->IsOpen());
    EXPECT_FALSE(GetResourceSysDB()->IsInTransaction());
    EXPECT_EQ(ResourceSysText("SELECT UserPwd FROM TInfo_Decoder WHERE LSH = 1;"), "12345");
    EXPECT_EQ(ResourceSysText("SELECT UserPwd FROM TInfo_ScreenServer WHERE LSH = 1;"), "srv-pw");
    EXPECT_EQ(ResourceSysText("SELECT UserPwd FROM TMatrix WHERE Lsh = 1;"), "mtx-pw");
}

TEST_F(PasswordUpgradeTest, RefusedKeyFileLeavesTheClearValues)
{
    // A key file that group and others may read: nothing is protected with it.
    SetDataDir(m_databases.GetDir());
    CSecretStore::GetInstance()->Protect("creates the key");
    // The store holds the key it read last: make it read another one.
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    SetDataDir(QFile::encodeName(scratch.path()).toStdString() + "/");
    CSecretStore::GetInstance()->Protect("scratch");
    SetDataDir(std::string());
    ASSERT_EQ(chmod(KeyPath().c_str(), 0644), 0);
    SetDataDir(m_databases.GetDir());
    ASSERT_TRUE(GetResourceSysDB()->IsOpen());
    EXPECT_EQ(ResourceSysText("SELECT UserPwd FROM TInfo_Decoder WHERE LSH = 1;"), "12345");
    struct stat info;
    ASSERT_EQ(stat(KeyPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

// The key file of a file with protected values is missing (not copied along, say) while an older
// client has added a clear one: a new key would make that one unreadable once the key is back.
TEST_F(PasswordUpgradeTest, MissingKeyFileOfProtectedDataMakesNoNewKey)
{
    SetDataDir(m_databases.GetDir());
    GetResourceSysDB();
    SetDataDir(std::string());
    const QString keyPath = QString::fromStdString(KeyPath());
    QFile key(keyPath);
    ASSERT_TRUE(key.open(QIODevice::ReadOnly));
    const QByteArray keyBytes = key.readAll();
    key.close();
    ASSERT_TRUE(QFile::remove(keyPath));
    {
        RawFile resourceSys(m_databases.GetResourceSysPath());
        resourceSys.Exec("INSERT INTO TInfo_Decoder (LSH, Name, UserPwd) VALUES (9, 'older client', 'clear-9');");
    }
    // The store holds the key it read last: make it read another one.
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    SetDataDir(QFile::encodeName(scratch.path()).toStdString() + "/");
    CSecretStore::GetInstance()->Protect("scratch");

    SetDataDir(m_databases.GetDir());
    ASSERT_TRUE(GetResourceSysDB()->IsOpen());
    EXPECT_EQ(ResourceSysText("SELECT UserPwd FROM TInfo_Decoder WHERE LSH = 9;"), "clear-9");
    EXPECT_FALSE(QFile::exists(keyPath));

    // With the key file back, every value reads.
    SetDataDir(std::string());
    QFile restored(keyPath);
    ASSERT_TRUE(restored.open(QIODevice::WriteOnly));
    restored.write(keyBytes);
    restored.close();
    ASSERT_EQ(chmod(KeyPath().c_str(), 0600), 0);
    SetDataDir(m_databases.GetDir());
    GetResourceSysDB();
    const std::string nine = ResourceSysText("SELECT UserPwd FROM TInfo_Decoder WHERE LSH = 9;");
    EXPECT_TRUE(CSecretStore::IsProtected(nine));
    CSecretStore* secrets = CSecretStore::GetInstance();
    EXPECT_EQ(secrets->Reveal(nine), "clear-9");
    EXPECT_EQ(secrets->Reveal(ResourceSysText("SELECT UserPwd FROM TInfo_Decoder WHERE LSH = 1;")), "12345");
}

}  // namespace
