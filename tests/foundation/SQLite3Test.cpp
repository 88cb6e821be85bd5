// The SQLite connection, the recordset and the two lazily opened databases.
#include "TestDatabases.h"

#include "foundation/CError.h"
#include "foundation/Functional.h"
#include "foundation/db/CSQLite3Conn.h"
#include "foundation/db/CSQLite3ReadScope.h"
#include "foundation/db/CSQLite3Recordset.h"
#include "foundation/db/CSQLite3Transaction.h"
#include "foundation/db/CSQlite3Error.h"
#include "foundation/db/Databases.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>
#include <ctime>
#include <memory>
#include <stdexcept>

using namespace Korvane;

namespace {

// Expected values are built in the process's own time zone, so the comparisons hold wherever the
// tests run. The offsets follow struct tm: 2012-03-04 becomes tm_year 112 and tm_mon 2.
int64_t LocalTime(int year, int month, int day, int hour, int minute, int second)
{
    struct tm parts = {};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    // With -1, mktime itself decides whether daylight saving applies on that day; a fixed 0 would
    // move summer times by an hour in zones that have it.
    parts.tm_isdst = -1;
    return static_cast<int64_t>(mktime(&parts));
}

// A connection of its own on a scratch table.
class SQLite3ConnTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body, so no test runs without table T. Open
    // has no result to check, because a failure to open is thrown.
    void SetUp() override
    {
        ASSERT_TRUE(m_databases.IsValid());
        m_conn.Open(m_databases.GetResourceSysPath().toStdString());
        ASSERT_TRUE(
            m_conn.Execute("CREATE TABLE T (LSH INTEGER PRIMARY KEY, Name TEXT, Num INTEGER, Big INTEGER, "
                           "Real REAL, Stamp TEXT);"));
    }

    // Declared before m_conn, and so destroyed after it: the connection is gone before the
    // databases object that owns its file.
    TestDatabases m_databases;
    CSQLite3Conn m_conn;
};

TEST_F(SQLite3ConnTest, BoundValuesRoundTripUnchanged)
{
    // The quotes, the semicolon and the comment mark would break or end the statement if this text
    // were pasted into the SQL. Getting it back unchanged shows that it travels as a bound value.
    const std::string name = "a'b\"c; DROP TABLE T; --";
    // The number 1 << 40 does not fit in 32 bits, so a value cut to int anywhere on the way in or
    // out would show below.
    ASSERT_TRUE(
        m_conn.Execute("INSERT INTO T (Name, Num, Big) VALUES (?, ?, ?);", {name, -7, static_cast<int64_t>(1) << 40}));
    CSQLite3Recordset rs;
    ASSERT_TRUE(m_conn.Query("SELECT Name, Num, Big FROM T WHERE Name = ?;", {name}, rs));
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.GetStringField(0), name);
    EXPECT_EQ(rs.GetIntField(1), -7);
    EXPECT_EQ(rs.GetInt64Field("Big"), static_cast<int64_t>(1) << 40);
    EXPECT_FALSE(rs.MoveNext());
}

TEST_F(SQLite3ConnTest, MisboundStatementsAreRefused)
{
    // Values that do not match the parameters, and values for a second statement.
    EXPECT_THROW(m_conn.Execute("INSERT INTO T (Name) VALUES (?);", {"a", 1}), CSQlite3Error);
    // One value fits the INSERT, so here it is the trailing DELETE that has to cause the refusal.
    EXPECT_THROW(m_conn.Execute("INSERT INTO T (Name) VALUES (?); DELETE FROM T;", {"a"}), CSQlite3Error);
    CSQLite3Recordset rs;
    // SQLite treats an unbound parameter as NULL, and Num = NULL matches no row. Without the
    // check, a forgotten value would look like an empty result.
    EXPECT_THROW(m_conn.Query("SELECT * FROM T WHERE Num = ?;", {}, rs), CSQlite3Error);
    ASSERT_TRUE(m_conn.Query("SELECT COUNT(*) FROM T;", rs));
    // Zero rows show that the refusals came before the INSERT ran, not after it.
    EXPECT_EQ(rs.GetIntField(0), 0);
}

TEST_F(SQLite3ConnTest, StatementFailureCarriesSQLiteCodeAndMessage)
{
    try {
        m_conn.Execute("INSERT INTO Missing (A) VALUES (?);", {1});
        // Reached only when Execute returns without throwing; FAIL then leaves the test.
        FAIL() << "no error";
    } catch (const CSQlite3Error& e) {
        EXPECT_EQ(e.GetErrorCode(), SQLITE_ERROR);
        // SQLITE_ERROR is a general code, so the message has to carry the detail, here the name of
        // the table that does not exist.
        EXPECT_NE(std::string(e.what()).find("Missing"), std::string::npos) << e.what();
    }
    CSQLite3Recordset rs;
    EXPECT_THROW(m_conn.Query("SELECT * FROM Missing;", rs), CSQlite3Error);
    EXPECT_FALSE(rs.IsValid());
}

TEST_F(SQLite3ConnTest, NullColumnsReadAsEmptyAndZero)
{
    // Real is left out of the column list and has no default, so it is NULL as well.
    ASSERT_TRUE(m_conn.Execute("INSERT INTO T (Name, Num) VALUES (NULL, NULL);"));
    CSQLite3Recordset rs;
    ASSERT_TRUE(m_conn.Query("SELECT Name, Num, Real FROM T;", rs));
    // The field type is what tells a NULL from a stored empty string or 0, since the getters below
    // return the same for both.
    EXPECT_EQ(rs.GetFieldType(0), SQLITE_NULL);
    EXPECT_EQ(rs.GetStringField(0), "");
    EXPECT_EQ(rs.GetIntField(1), 0);
    EXPECT_EQ(rs.GetDoubleField(2), 0.0);
}

TEST_F(SQLite3ConnTest, FieldNamesAndIndexes)
{
    ASSERT_TRUE(m_conn.Execute("INSERT INTO T (Name) VALUES ('x');"));
    CSQLite3Recordset rs;
    ASSERT_TRUE(m_conn.Query("SELECT * FROM T;", rs));
    std::vector<std::string> names;
    ASSERT_TRUE(rs.GetFieldNames(names));
    EXPECT_EQ(names, (std::vector<std::string>{"LSH", "Name", "Num", "Big", "Real", "Stamp"}));
    EXPECT_EQ(rs.GetFieldIndex("Name"), 1);
    // The lookup by name is case sensitive, although SQL itself would accept lsh for LSH. A miss
    // is -1, not an exception.
    EXPECT_EQ(rs.GetFieldIndex("lsh"), -1);
    EXPECT_EQ(rs.GetFieldIndex(""), -1);
    try {
        // The getters by name do not pass the -1 on or fall back to 0: an unknown name throws, and
        // with another exception type than a bad index.
        rs.GetIntField("lsh");
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid filed name");
    }
    try {
        // The query has six columns, so the valid indexes are 0 to 5 and 6 is the first one past
        // them.
        rs.GetIntField(6);
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "CSQLite3Recordset, iIndex out of range");
    }
    EXPECT_THROW(rs.GetStringField(-1), std::out_of_range);

    // A recordset that never ran a query acts as one with no columns that is already at its end,
    // so even index 0 is out of range.
    CSQLite3Recordset empty;
    EXPECT_THROW(empty.GetIntField(0), std::out_of_range);
    EXPECT_EQ(empty.GetFieldIndex("LSH"), -1);
    EXPECT_TRUE(empty.IsEOF());
}

TEST_F(SQLite3ConnTest, MoveNextStopsAtTheEndAndRequeryStartsAgain)
{
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(m_conn.Execute("INSERT INTO T (Num) VALUES (?);", {i}));
    CSQLite3Recordset rs;
    ASSERT_TRUE(m_conn.Query("SELECT Num FROM T ORDER BY Num;", rs));
    std::vector<int> seen;
    // Query already stands on the first row, so the loop reads before it moves. Calling MoveNext
    // first would lose the value 1.
    while (!rs.IsEOF()) {
        seen.push_back(rs.GetIntField(0));
        rs.MoveNext();
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(rs.MoveNext());
    // SQLite can start a finished statement over when it is stepped again. The repeated call
    // checks that the recordset stays at its end instead of returning to the first row.
    EXPECT_FALSE(rs.MoveNext());
    EXPECT_TRUE(rs.IsEOF());
    // Requery runs the same statement again and stands on its first row, as Query does, so a value
    // can be read without a MoveNext.
    EXPECT_TRUE(rs.Requery());
    EXPECT_EQ(rs.GetIntField(0), 1);
    rs.Close();
    EXPECT_FALSE(rs.IsValid());
}

TEST_F(SQLite3ConnTest, AFailingStepIsAnErrorNotTheEndOfRows)
{
    // The second row overflows abs(): the rows read so far must not pass for all of them.
    ASSERT_TRUE(m_conn.Execute("INSERT INTO T (Num, Big) VALUES (1, 5), (2, -9223372036854775807 - 1);"));
    CSQLite3Recordset rs;
    // Rows are computed one step at a time. Query succeeds because it needs only abs(5); the
    // second row is -9223372036854775808, whose absolute value has no 64-bit form, so SQLite fails
    // when MoveNext reaches it.
    ASSERT_TRUE(m_conn.Query("SELECT abs(Big) FROM T;", rs));
    EXPECT_EQ(rs.GetInt64Field(0), 5);
    EXPECT_THROW(rs.MoveNext(), CSQlite3Error);
}

TEST_F(SQLite3ConnTest, DateTimeAndTimeFields)
{
    // The four stamps are a full date and time, a date alone, a time alone and a short time. Num
    // fixes the order in which they are read back.
    ASSERT_TRUE(
        m_conn.Execute("INSERT INTO T (Num, Stamp) VALUES (1, '2012-03-04 05:06:07'), (2, '2012-03-04'), "
                       "(3, '08:30:00'), (4, '8:30');"));
    CSQLite3Recordset rs;
    ASSERT_TRUE(m_conn.Query("SELECT Stamp FROM T ORDER BY Num;", rs));
    EXPECT_EQ(rs.GetDateTimeField(0), LocalTime(2012, 3, 4, 5, 6, 7));
    rs.MoveNext();
    // A date without a time is not taken as midnight: the result is 0, the value for text that
    // does not parse.
    EXPECT_EQ(rs.GetDateTimeField("Stamp"), 0);
    rs.MoveNext();
    // The text holds no date, so the time is placed on 4 January 1970, local time. Only
    // differences between such values or their clock part mean anything.
    EXPECT_EQ(rs.GetTimeField(0), LocalTime(1970, 1, 4, 8, 30, 0));
    rs.MoveNext();
    // The text 8:30 has a one-digit hour and no seconds, and gives 0 rather than a guess at the
    // missing parts.
    EXPECT_EQ(rs.GetTimeField(0), 0);
}

TEST_F(SQLite3ConnTest, TransactionsAndClosedConnection)
{
    EXPECT_FALSE(m_conn.Commit());  // none open, and no throw
    EXPECT_TRUE(m_conn.BeginTransaction());
    ASSERT_TRUE(m_conn.Execute("INSERT INTO T (Num) VALUES (1);"));
    EXPECT_TRUE(m_conn.Rollback());
    {
        // This block ends without a Commit, so the destructor has to roll the insert of 2 back.
        CSQLite3Transaction transaction(&m_conn);
        ASSERT_TRUE(m_conn.Execute("INSERT INTO T (Num) VALUES (2);"));
    }
    {
        // The same block with a Commit: the destructor must then leave the committed row alone.
        CSQLite3Transaction transaction(&m_conn);
        ASSERT_TRUE(m_conn.Execute("INSERT INTO T (Num) VALUES (3);"));
        transaction.Commit();
    }
    CSQLite3Recordset rs;
    ASSERT_TRUE(m_conn.Query("SELECT group_concat(Num) FROM T;", rs));
    // Of the three inserted values only 3 is left: 1 was rolled back by the call and 2 by the
    // destructor.
    EXPECT_EQ(rs.GetStringField(0), "3");
    // Ends the statement that is still on a row, so that the connection is closed with none in
    // use; the other case has its own test below.
    rs.Close();

    m_conn.Close();
    EXPECT_FALSE(m_conn.IsOpen());
    // A closed connection answers with false, while a faulty statement on an open one throws.
    // Callers have to handle both.
    EXPECT_FALSE(m_conn.Execute("DELETE FROM T;"));
    EXPECT_FALSE(m_conn.Query("SELECT * FROM T;", rs));
    EXPECT_FALSE(rs.IsValid());
}

// ---- Kept statements ----------------------------------------------------------------------

TEST_F(SQLite3ConnTest, KeptStatementsRunAgainWithTheirNewValues)
{
    const std::string insert = "INSERT INTO T (Name, Num) VALUES (?, ?);";
    // Leaves the rows n1 to n3 with Num 10, 20 and 30, which the expected strings below rely on.
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(m_conn.Execute(insert, {"n" + std::to_string(i), i * 10}));
    // Three runs of one text leave one kept statement. The CREATE TABLE from SetUp, which ran
    // without values, is not in the count.
    EXPECT_EQ(m_conn.GetCachedStatementCount(), 1u);

    const std::string select = "SELECT Name FROM T WHERE Num >= ? ORDER BY Num;";
    // The recordset is local, so each call gives its statement back before the next one starts.
    auto names = [&](int from) {
        std::string joined;
        CSQLite3Recordset rs;
        EXPECT_TRUE(m_conn.Query(select, {from}, rs));
        for (; !rs.IsEOF(); rs.MoveNext())
            joined += rs.GetStringField(0) + ";";
        return joined;
    };
    EXPECT_EQ(names(20), "n2;n3;");
    EXPECT_EQ(names(0), "n1;n2;n3;");
    // A recordset left on a row gives its statement back whole: the next run starts afresh.
    {
        // It is destroyed while on row n3 with 30 still bound. If position or value survived, the
        // run from 10 below would miss n1 and n2.
        CSQLite3Recordset rs;
        ASSERT_TRUE(m_conn.Query(select, {30}, rs));
        EXPECT_EQ(rs.GetStringField(0), "n3");
    }
    EXPECT_EQ(names(10), "n1;n2;n3;");
    EXPECT_EQ(m_conn.GetCachedStatementCount(), 2u);

    // Two runs of one text at once each get a statement of their own.
    CSQLite3Recordset outer;
    // The outer recordset holds the statement of this text while names(30) runs the same text in
    // the loop. With one shared statement the inner run would reset the outer one and the loop
    // would lose its place.
    ASSERT_TRUE(m_conn.Query(select, {0}, outer));
    std::string pairs;
    for (; !outer.IsEOF(); outer.MoveNext())
        pairs += outer.GetStringField(0) + ":" + names(30) + " ";
    EXPECT_EQ(pairs, "n1:n3; n2:n3; n3:n3; ");

    // A failing run gives its statement back too, and the next run is sound.
    ASSERT_TRUE(m_conn.Execute("CREATE UNIQUE INDEX IX_T_Num ON T (Num);"));
    // Num 10 already belongs to n1, so the new unique index makes this step fail after the values
    // were bound.
    EXPECT_THROW(m_conn.Execute(insert, {"dup", 10}), CSQlite3Error);
    ASSERT_TRUE(m_conn.Execute(insert, {"n4", 40}));
    EXPECT_EQ(names(40), "n4;");
}

TEST_F(SQLite3ConnTest, KeptStatementsFollowTheSchema)
{
    ASSERT_TRUE(m_conn.Execute("INSERT INTO T (Name) VALUES (?);", {"a"}));
    const std::string select = "SELECT * FROM T WHERE Name = ?;";
    {
        CSQLite3Recordset rs;
        ASSERT_TRUE(m_conn.Query(select, {"a"}, rs));
        std::vector<std::string> names;
        ASSERT_TRUE(rs.GetFieldNames(names));
        EXPECT_EQ(names.size(), 6u);
    }
    // SELECT * is expanded when a statement is compiled. SQLite compiles it again at its next run
    // after a schema change, so column names and count must be taken after that run, not from
    // before.
    ASSERT_TRUE(m_conn.Execute("ALTER TABLE T ADD COLUMN Extra TEXT DEFAULT 'x';"));
    CSQLite3Recordset rs;
    ASSERT_TRUE(m_conn.Query(select, {"a"}, rs));
    std::vector<std::string> names;
    ASSERT_TRUE(rs.GetFieldNames(names));
    ASSERT_EQ(names.size(), 7u);
    // The row was inserted before the column existed and so shows the column's default. Finding it
    // by name also proves that the name list is the new one.
    EXPECT_EQ(rs.GetStringField("Extra"), "x");
}

TEST(SQLite3OpenTest, ClosingDropsKeptStatementsAlsoWhileOneIsInUse)
{
    TestDatabases first;
    QTemporaryDir otherDir;
    ASSERT_TRUE(otherDir.isValid());
    const QString otherPath = otherDir.filePath(QStringLiteral("ResourceSys.db"));
    std::string error;
    ASSERT_TRUE(TestDatabases::CreateFromSchema(otherPath, TestDatabases::GetSchemaPath("ResourceSys.sql"), &error))
        << error;

    const std::string select = "SELECT Name FROM TInfo_Decoder WHERE LSH = ?;";
    CSQLite3Conn conn;
    conn.Open(first.GetResourceSysPath().toStdString());
    ASSERT_TRUE(conn.Execute("INSERT INTO TInfo_Decoder (LSH, Name) VALUES (?, ?);", {1, "first file"}));
    // Held by pointer so that the test can choose when it dies: after its connection was closed
    // and opened on another file.
    auto held = std::make_unique<CSQLite3Recordset>();
    ASSERT_TRUE(conn.Query(select, {1}, *held));
    {
        CSQLite3Recordset rs;
        ASSERT_TRUE(conn.Query("SELECT COUNT(*) FROM TInfo_Decoder WHERE LSH >= ?;", {0}, rs));
    }
    // Three texts with values have run, but the held one is in use and not counted. The two are
    // the INSERT and the COUNT.
    EXPECT_EQ(conn.GetCachedStatementCount(), 2u);
    conn.Close();
    // Close drops the idle statements at once; the held one is still out and has to be dealt with
    // when it comes back.
    EXPECT_EQ(conn.GetCachedStatementCount(), 0u);

    // The same text on another file reads that file.
    conn.Open(otherPath.toStdString());
    ASSERT_TRUE(conn.Execute("INSERT INTO TInfo_Decoder (LSH, Name) VALUES (?, ?);", {1, "other file"}));
    CSQLite3Recordset rs;
    // A statement kept from before the close would still belong to the first file and return its
    // name, so the text has to be compiled anew.
    ASSERT_TRUE(conn.Query(select, {1}, rs));
    EXPECT_EQ(rs.GetStringField(0), "other file");
    // The statement of the closed handle comes back, and is not kept for the new one.
    const size_t kept = conn.GetCachedStatementCount();
    // The connection is open again, so being open is not enough reason to keep a returned
    // statement: it must belong to the present handle. Were it accepted, the count would rise by
    // one.
    held.reset();
    EXPECT_EQ(conn.GetCachedStatementCount(), kept);
    rs.Close();
    conn.Close();
}

TEST(DatabasesTest, KeptStatementsDoNotCrossToANewDataDirectory)
{
    TestDatabases first;
    TestDatabases::ExecResourceSys("INSERT INTO TInfo_Decoder (LSH, Name) VALUES (1, 'first');");
    const std::string select = "SELECT Name FROM TInfo_Decoder WHERE LSH = ?;";
    // Asks for the connection on every call instead of holding the pointer, so that each read
    // follows the data directory set at that moment.
    auto name = [&] {
        CSQLite3Recordset rs;
        EXPECT_TRUE(GetResourceSysDB()->Query(select, {1}, rs));
        return rs.IsEOF() ? std::string("<none>") : rs.GetStringField(0);
    };
    EXPECT_EQ(name(), "first");
    {
        // Creating the second set of databases also moves the data directory to it. Its table is
        // empty, so a statement left from the first file would wrongly find a name.
        TestDatabases second;
        EXPECT_EQ(name(), "<none>");
        TestDatabases::ExecResourceSys("INSERT INTO TInfo_Decoder (LSH, Name) VALUES (1, 'second');");
        EXPECT_EQ(name(), "second");
    }
    // The first directory has to be set again by hand; its file still holds its row.
    SetDataDir(first.GetDir());
    EXPECT_EQ(name(), "first");
}

// ---- Read scopes --------------------------------------------------------------------------

TEST_F(SQLite3ConnTest, ReadScopeHoldsOneTransactionAndKeepsWhatIsWrittenInside)
{
    // A second connection to the same file sees only what is committed, and so tells a real commit
    // from a change visible just to m_conn.
    CSQLite3Conn other;
    other.Open(m_databases.GetResourceSysPath().toStdString());
    auto count = [](CSQLite3Conn& conn) {
        CSQLite3Recordset rs;
        EXPECT_TRUE(conn.Query("SELECT COUNT(*) FROM T;", rs));
        return rs.GetIntField(0);
    };
    {
        CSQLite3ReadScope scope(&m_conn);
        EXPECT_TRUE(scope.IsActive());
        EXPECT_TRUE(m_conn.IsInTransaction());
        EXPECT_EQ(count(m_conn), 0);
        // A scope inside an open transaction leaves it alone.
        {
            CSQLite3ReadScope inner(&m_conn);
            // An inactive scope did not start the transaction, so its end must not close it: the
            // outer scope still needs it.
            EXPECT_FALSE(inner.IsActive());
        }
        EXPECT_TRUE(m_conn.IsInTransaction());
        // A write commits on its own; the next read is in a read transaction again.
        ASSERT_TRUE(m_conn.Execute("INSERT INTO T (Num) VALUES (?);", {1}));
        // The commit of the write also ends the scope's read transaction. What was read before and
        // after the write is therefore not one snapshot.
        EXPECT_FALSE(m_conn.IsInTransaction());
        EXPECT_EQ(count(other), 1);
        EXPECT_EQ(count(m_conn), 1);
        EXPECT_TRUE(m_conn.IsInTransaction());
    }
    EXPECT_FALSE(m_conn.IsInTransaction());
    EXPECT_EQ(count(other), 1);

    // A transaction of its own inside (begin immediate ends the read one, commit ends it).
    {
        CSQLite3ReadScope scope(&m_conn);
        // Succeeds although the scope is active; SQLite itself does not allow a BEGIN within an
        // open transaction, so the read one has to end first.
        EXPECT_TRUE(m_conn.BeginTransaction());
        ASSERT_TRUE(m_conn.Execute("INSERT INTO T (Num) VALUES (?);", {2}));
        EXPECT_TRUE(m_conn.Commit());
    }
    EXPECT_FALSE(m_conn.IsInTransaction());
    EXPECT_EQ(count(other), 2);

    // A closed connection and a null pointer both give a scope that does nothing, so callers need
    // not test for them first.
    CSQLite3Conn closed;
    CSQLite3ReadScope none(&closed);
    EXPECT_FALSE(none.IsActive());
    CSQLite3ReadScope null(nullptr);
    EXPECT_FALSE(null.IsActive());
}

// Another reader of the file may keep the scope's commit from happening: a write inside must not
// wait for the scope's end, and so be lost, nor be taken when it cannot be committed.
TEST_F(SQLite3ConnTest, ReadScopeWriteIsCommittedOrRefusedAtOnce)
{
    CSQLite3Conn other;
    other.Open(m_databases.GetResourceSysPath().toStdString());
    auto count = [](CSQLite3Conn& conn) {
        CSQLite3Recordset rs;
        EXPECT_TRUE(conn.Query("SELECT COUNT(*) FROM T;", rs));
        return rs.GetIntField(0);
    };
    {
        CSQLite3ReadScope scope(&m_conn);
        EXPECT_EQ(count(m_conn), 0);
        ASSERT_TRUE(m_conn.Execute("INSERT INTO T (Num) VALUES (?);", {1}));
        // The other reader holds its lock across the scope's end.
        ASSERT_TRUE(other.Execute("BEGIN;"));
        // A plain BEGIN takes no lock yet. This first read takes the shared lock, and the open
        // transaction keeps it until the commit below.
        EXPECT_EQ(count(other), 1);

        // A write while it reads cannot be committed, and says so.
        EXPECT_THROW(m_conn.Execute("INSERT INTO T (Num) VALUES (?);", {2}), CSQlite3Error);
        // The refused row is not visible even to the connection that tried to write it, so nothing
        // is left pending for the scope's end.
        EXPECT_EQ(count(m_conn), 1);
    }
    EXPECT_FALSE(m_conn.IsInTransaction());
    EXPECT_TRUE(other.Commit());
    // The lock is gone now, and the count is still 1: the refused write was not carried out late.
    EXPECT_EQ(count(other), 1);
    EXPECT_EQ(count(m_conn), 1);
}

TEST(SQLite3OpenTest, MissingFileIsNotCreated)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("Nothing.db")).toStdString();
    CSQLite3Conn conn;
    try {
        conn.Open(path);
        FAIL() << "opened a missing file";
    } catch (const CSQlite3Error& e) {
        // SQLite's plain open call would create the file, and a wrong path would then pass for an
        // empty database. The connection has to report it instead.
        EXPECT_EQ(e.GetErrorCode(), SQLITE_CANTOPEN);
    }
    EXPECT_FALSE(conn.IsOpen());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

TEST(DatabasesTest, MissingDatabaseRaisesErrorOnceAndCreatesNoFile)
{
    // Only the other database is present, so the first request for this one must fail.
    TestDatabases databases(TestDatabases::ArdelFile);
    try {
        GetResourceSysDB();
        FAIL() << "opened a missing file";
    } catch (const CError& e) {
        EXPECT_EQ(e.GetCode(), ERROR_DATABASE);
        // The error arrives here as a CError: the general code says that it is the database, the
        // sub code keeps SQLite's own reason.
        EXPECT_EQ(e.GetSubCode(), SQLITE_CANTOPEN);
    }
    EXPECT_FALSE(QFile::exists(databases.GetResourceSysPath()));
    // No second try; the closed connection refuses its statements.
    CSQLite3Conn* conn = nullptr;
    // After the first failure the caller gets a pointer to a closed connection, neither null nor
    // another exception. Code that runs later has to look at IsOpen or at the results of its
    // calls.
    EXPECT_NO_THROW(conn = GetResourceSysDB());
    ASSERT_NE(conn, nullptr);
    EXPECT_FALSE(conn->IsOpen());
    EXPECT_FALSE(IsResourceSysDBOpen());
    // The other file opens on its own.
    EXPECT_TRUE(GetArdelDB()->IsOpen());
}

TEST(DatabasesTest, OpenLazilyAndFollowANewDataDirectory)
{
    TestDatabases first;
    CSQLite3Conn* conn = GetResourceSysDB();
    ASSERT_TRUE(conn->IsOpen());
    // Repeated calls give the same connection as long as the data directory stays the same.
    EXPECT_EQ(GetResourceSysDB(), conn);
    ASSERT_TRUE(conn->Execute("INSERT INTO TInfo_TVWall (CurOutputCfg) VALUES (5);"));
    {
        TestDatabases second;
        EXPECT_EQ(GetDataDir(), second.GetDir());
        EXPECT_EQ(TestDatabases::QueryResourceSysInt("SELECT COUNT(*) FROM TInfo_TVWall;"), 0);
    }
    Korvane::SetDataDir(first.GetDir());
    EXPECT_EQ(TestDatabases::QueryResourceSysInt("SELECT COUNT(*) FROM TInfo_TVWall;"), 1);
}

TEST(DatabasesTest, ReadOnlyFileRefusesWrites)
{
    // Root may write whatever the file mode says, so the refusal could not be seen.
    if (geteuid() == 0) GTEST_SKIP() << "file modes do not bind root";
    TestDatabases databases;
    // Has to come before the first GetResourceSysDB, because the right to write is settled when
    // the file is opened.
    ASSERT_TRUE(QFile::setPermissions(databases.GetResourceSysPath(), QFile::ReadOwner));
    CSQLite3Conn* conn = GetResourceSysDB();
    // A file that cannot be written still opens and can be read; the error comes only with the
    // first write.
    ASSERT_TRUE(conn->IsOpen());
    try {
        conn->Execute("INSERT INTO TInfo_TVWall (CurOutputCfg) VALUES (?);", {1});
        FAIL() << "wrote to a read-only file";
    } catch (const CSQlite3Error& e) {
        EXPECT_EQ(e.GetErrorCode(), SQLITE_READONLY);
    }
}

TEST(DatabasesTest, ResourceSysTransactions)
{
    TestDatabases databases;
    BeginResourceSysTransaction();
    TestDatabases::ExecResourceSys("INSERT INTO TInfo_TVWall (CurOutputCfg) VALUES (1);");
    EXPECT_TRUE(RollbackResourceSysTransaction());
    BeginResourceSysTransaction();
    TestDatabases::ExecResourceSys("INSERT INTO TInfo_TVWall (CurOutputCfg) VALUES (2);");
    EXPECT_TRUE(CommitResourceSysTransaction());
    // The transaction ended with the commit before, so this one finds none and returns false
    // without throwing.
    EXPECT_FALSE(CommitResourceSysTransaction());
    EXPECT_EQ(TestDatabases::QueryResourceSysText("SELECT group_concat(CurOutputCfg) FROM TInfo_TVWall;"), "2");
}

TEST(SchemaTest, ArdelHoldsTheTemplatesAndTheirDays)
{
    TestDatabases databases;
    EXPECT_EQ(TestDatabases::QueryArdelInt("SELECT COUNT(*) FROM TCfg_RecordScheduleTemplate;"), 66);
    // Packs both bounds into one number: 1 * 1000 + 66 = 1066, so a wrong lowest or highest number
    // shows up.
    EXPECT_EQ(TestDatabases::QueryArdelInt("SELECT MIN(\"No\") * 1000 + MAX(\"No\") FROM TCfg_RecordScheduleTemplate;"),
              1066);
    // Eight days 0..7 for every template.
    EXPECT_EQ(TestDatabases::QueryArdelInt("SELECT COUNT(*) FROM (SELECT TemplateNo FROM TCfg_RecordSchedule GROUP BY "
                                           "TemplateNo HAVING COUNT(*) = 8 AND MIN(DayOfWeek) = 0 AND "
                                           "MAX(DayOfWeek) = 7 AND COUNT(DISTINCT DayOfWeek) = 8);"),
              66);
    // Eight characters fit a time such as 08:30:00. Shorter forms like 8:30 would read as 0, as
    // the time field test shows.
    EXPECT_EQ(TestDatabases::QueryArdelInt("SELECT COUNT(*) FROM TCfg_RecordingTime WHERE length(BeginTime) <> 8 OR "
                                           "length(EndTime) <> 8;"),
              0);
}

TEST(SchemaTest, DeletedKeysAreNeverHandedOutAgain)
{
    TestDatabases databases;
    TestDatabases::ExecResourceSys("INSERT INTO TInfo_Decoder (Name) VALUES ('a'), ('b');");
    TestDatabases::ExecResourceSys("DELETE FROM TInfo_Decoder WHERE LSH = 2;");
    TestDatabases::ExecResourceSys("INSERT INTO TInfo_Decoder (Name) VALUES ('c');");
    // The rows a and b had the keys 1 and 2. A plain integer key would give the freed highest key
    // 2 again, and old references to it would then point at c.
    EXPECT_EQ(TestDatabases::QueryResourceSysInt("SELECT LSH FROM TInfo_Decoder WHERE Name = 'c';"), 3);
}

}  // namespace
