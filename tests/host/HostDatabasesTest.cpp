// The demo host's databases: made from the schema when missing, seeded with the demo wall
// while they hold no wall, whichever run made the files.
#include "HostDatabases.h"
#include "TestDatabases.h"

#include "foundation/db/CSQLite3Conn.h"
#include "foundation/db/CSQLite3Recordset.h"
#include "foundation/db/Databases.h"

#include <BrontelControl.h>
#include <BrontelDeviceDesc.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <string>

#include <sys/stat.h>

namespace {

// Runs HostDatabases on a temporary data directory, with the schema scripts of the source tree and
// a device set parsed from the demo JSON. The tests prepare the data once or several times, with a
// good or a broken schema, and then judge the result by row counts, file modes or the unchanged
// bytes of a file. Korvane's data directory is state shared by the whole process, so a test sets
// it before it queries and TearDown clears it. The last test also starts the real host as a child
// process on a damaged database.
class HostDatabasesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_data.isValid());
        QFile file(QStringLiteral(VISTREL_SOURCE_DIR "/resources/devices/demo-devices.json"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        std::string error;
        // The parsed set is handed to every PrepareDemoData call, so a failed parse ends the test
        // here with the parser's own message.
        ASSERT_TRUE(BrontelControl_ParseDeviceText(file.readAll().toStdString(), m_devices, &error)) << error;
    }

    // Runs before the fixture's temporary directories are deleted, so the setting does not go on
    // naming a directory that is gone.
    void TearDown() override { Korvane::SetDataDir(std::string()); }

    static QString SchemaDir() { return QStringLiteral(VISTREL_SOURCE_DIR "/resources/schema"); }

    // A copy of the schema whose demo wall script stops with an error after its first rows.
    QString BrokenSchemaDir()
    {
        const QString dir = m_broken.path();
        // QFile::copy does not overwrite an existing target, so a second call within one test
        // would fail here.
        for (const char* name : {"ResourceSys.sql", "Ardel.sql"})
            EXPECT_TRUE(QFile::copy(QDir(SchemaDir()).filePath(QString::fromLatin1(name)),
                                    QDir(dir).filePath(QString::fromLatin1(name))));
        QFile seed(QDir(SchemaDir()).filePath(QStringLiteral("DemoWall.sql")));
        EXPECT_TRUE(seed.open(QIODevice::ReadOnly));
        QFile broken(QDir(dir).filePath(QStringLiteral("DemoWall.sql")));
        EXPECT_TRUE(broken.open(QIODevice::WriteOnly));
        // The leading newline keeps the added statement off the script's last line, which might be
        // a comment or lack a line end. Coming last, the statement fails only after the real rows
        // have been inserted, which is what makes a missing rollback visible.
        broken.write(seed.readAll() + "\nINSERT INTO TInfo_NoSuchTable VALUES (1);\n");
        return dir;
    }

    // Counts the rows of a table in the fixture's own data directory, pointing Korvane there
    // first. COUNT(*) yields one row even for an empty table, so no row at all means the query
    // failed: -1 is a failure, 0 an empty table. The table name goes into the SQL as it stands, so
    // pass only a plain literal name.
    int Rows(const char* table)
    {
        Korvane::SetDataDir(QFile::encodeName(m_data.path()).toStdString() + "/");
        Korvane::CSQLite3Recordset rs;
        Korvane::GetResourceSysDB()->Query(std::string("SELECT COUNT(*) FROM ") + table + ";", rs);
        return rs.IsEOF() ? -1 : rs.GetIntField(0);
    }

    QTemporaryDir m_data;
    QTemporaryDir m_broken;
    BrontelDeviceSet m_devices;
};

TEST_F(HostDatabasesTest, SeedsTheWallOnceIntoEmptyTables)
{
    QString error;
    bool seeded = false;
    ASSERT_TRUE(HostDatabases::PrepareDemoData(m_data.path(), SchemaDir(), m_devices, &error, &seeded))
        << error.toStdString();
    EXPECT_TRUE(seeded);
    EXPECT_TRUE(QFileInfo::exists(QDir(m_data.path()).filePath(QStringLiteral("ResourceSys.db"))));
    EXPECT_TRUE(QFileInfo::exists(QDir(m_data.path()).filePath(QStringLiteral("Ardel.db"))));
    EXPECT_EQ(Rows("TInfo_Decoder"), 3);
    EXPECT_EQ(Rows("TMatrix"), 1);
    EXPECT_EQ(Rows("TInfo_DecoderOutput"), 15);

    // The next run finds a wall and leaves it as it is.
    ASSERT_TRUE(HostDatabases::PrepareDemoData(m_data.path(), SchemaDir(), m_devices, &error, &seeded))
        << error.toStdString();
    // seeded still holds true from the first call, so false here shows that the second call wrote
    // it.
    EXPECT_FALSE(seeded);
    EXPECT_EQ(Rows("TInfo_Decoder"), 3);
    EXPECT_EQ(Rows("TInfo_DecoderOutput"), 15);
}

TEST_F(HostDatabasesTest, ARunWhoseSeedFailedIsFollowedByOneThatSeeds)
{
    QString error;
    // Starts as true so that the check below proves a failing call also sets the flag.
    bool seeded = true;
    EXPECT_FALSE(HostDatabases::PrepareDemoData(m_data.path(), BrokenSchemaDir(), m_devices, &error, &seeded));
    EXPECT_FALSE(seeded);
    EXPECT_FALSE(error.isEmpty());
    // The files stay, without a half-seeded wall.
    ASSERT_TRUE(QFileInfo::exists(QDir(m_data.path()).filePath(QStringLiteral("ResourceSys.db"))));
    // Rows would give -1 for a missing table, so 0 says that the tables are there and empty.
    EXPECT_EQ(Rows("TInfo_Decoder"), 0);
    EXPECT_EQ(Rows("TMatrix"), 0);

    // The same directory with the good schema: the files already exist, so the decision to seed
    // has to rest on the missing wall rather than on having just created the files.
    ASSERT_TRUE(HostDatabases::PrepareDemoData(m_data.path(), SchemaDir(), m_devices, &error, &seeded))
        << error.toStdString();
    EXPECT_TRUE(seeded);
    EXPECT_EQ(Rows("TInfo_Decoder"), 3);
    EXPECT_EQ(Rows("TInfo_ScreenBackGround"), 3);
}

TEST_F(HostDatabasesTest, AnyRowOfTheWallKeepsTheSeedAway)
{
    QString error;
    for (const char* table : {"TInfo_ScreenBackGround", "TInfo_ScreenCtrl"}) {
        // A fresh directory for each table, otherwise the row left by the first pass would also
        // decide the second.
        QTemporaryDir dir;
        // Creates the tables without the demo wall, so that the single row inserted below is the
        // only one the next call can find.
        ASSERT_TRUE(HostDatabases::EnsureCreated(dir.path(), SchemaDir(), &error)) << error.toStdString();
        Korvane::SetDataDir(QFile::encodeName(dir.path()).toStdString() + "/");
        const std::string sql = std::string("INSERT INTO ") + table + " (LSH) VALUES (7);";
        Korvane::GetResourceSysDB()->Execute(sql);
        bool seeded = true;
        ASSERT_TRUE(HostDatabases::PrepareDemoData(dir.path(), SchemaDir(), m_devices, &error, &seeded))
            << table << ": " << error.toStdString();
        EXPECT_FALSE(seeded) << table;
        Korvane::CSQLite3Recordset rs;
        Korvane::GetResourceSysDB()->Query("SELECT COUNT(*) FROM TInfo_Decoder;", rs);
        // No decoder rows means the wall script did not run beside the inserted row.
        EXPECT_EQ(rs.GetIntField(0), 0) << table;
    }
}

TEST_F(HostDatabasesTest, DatabasesAndKeyFileAreOwnerOnly)
{
    // Whatever the umask lets through, the files holding the passwords are the owner's alone.
    const mode_t previous = umask(022);
    QString error;
    bool seeded = false;
    const bool prepared = HostDatabases::PrepareDemoData(m_data.path(), SchemaDir(), m_devices, &error, &seeded);
    // Restored before the assertion, because a failing ASSERT returns at once and would leave the
    // changed umask to the rest of the process.
    umask(previous);
    ASSERT_TRUE(prepared) << error.toStdString();
    for (const char* name : {"ResourceSys.db", "Ardel.db", "Korvane.key"}) {
        struct stat info;
        const QByteArray path = QFile::encodeName(QDir(m_data.path()).filePath(QString::fromLatin1(name)));
        ASSERT_EQ(stat(path.constData(), &info), 0) << name;
        // The mask drops the file type bits. Under umask 022 a file created with mode 0666 ends up
        // as 0644, so 0600 cannot come from the umask.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
    }
}

// A damaged index page stops the demo host before anything is shown or written, with a message
// that names the file.
TEST_F(HostDatabasesTest, TheDemoHostStopsOnADamagedDatabase)
{
    QString error;
    ASSERT_TRUE(HostDatabases::PrepareDemoData(m_data.path(), SchemaDir(), m_devices, &error)) << error.toStdString();
    Korvane::SetDataDir(std::string());
    const QString path = QDir(m_data.path()).filePath(QStringLiteral("ResourceSys.db"));
    TestDatabases::DamageIndexPage(path, "IX_DecoderOutput_Decoder");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Taken after the damage was done, so the comparison at the end covers both the call in this
    // process and the child's run.
    const QByteArray before = file.readAll();
    file.close();

    EXPECT_FALSE(HostDatabases::PrepareDemoData(m_data.path(), SchemaDir(), m_devices, &error));
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    Korvane::SetDataDir(std::string());

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
    // ThreadSanitizer's runtime stops at the clone Qt starts a child process with; the host
    // itself is run by the other builds.
    GTEST_SKIP() << "no child process under ThreadSanitizer";
#endif
#endif
    QTemporaryDir shots;
    ASSERT_TRUE(shots.isValid());
    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VISTREL_DATA_DIR"), m_data.path());
    // The offscreen platform lets the child run on a machine without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    host.setProcessEnvironment(env);
    host.start(QStringLiteral(VISTREL_BINARY_DIR "/bin/vistrel-host"), {QStringLiteral("--screenshots"), shots.path()});
    // Waits without a time limit. The result is also false when the program could not be started,
    // so a missing binary ends the test here.
    ASSERT_TRUE(host.waitForFinished(-1));
    const QString output = QString::fromLocal8Bit(host.readAllStandardError());
    // An exit code means something only after a normal exit, so a crash is told apart first.
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host.exitCode(), 1) << output.toStdString();
    EXPECT_TRUE(output.contains(path)) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("is damaged"))) << output.toStdString();
    // An empty directory shows that the host stopped before it saved a screenshot.
    EXPECT_TRUE(QDir(shots.path()).isEmpty());

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

}  // namespace
