// Device rows whose stored password cannot be read: the readers that report them load the row
// with an empty password, the others raise an error naming the row and the key file, and no
// update writes over the stored value unless it is given a new password.
#include "DatabaseTest.h"
#include "TestErrors.h"

#include "data/DecoderDataProcess.h"
#include "data/MatrixDataProcess.h"
#include "data/ScreenServerDataProcess.h"
#include "foundation/CError.h"
#include "foundation/Functional.h"
#include "foundation/db/CSecretStore.h"
#include "foundation/db/Databases.h"
#include "foundation/db/tagUnreadablePassword.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace Korvane;

namespace {

// One device table, reached through its accessors. Rows carry a name and a password.
struct DeviceTable {
    // Pasted into the SQL of Stored, Name and Tamper, together with the two column names below.
    // The password column needs no entry, as it is called UserPwd in all three tables.
    const char* table;
    // Differs in case between the tables: "LSH" for two of them, "Lsh" for the matrices.
    const char* keyColumn;
    const char* nameColumn;
    // Returns the key of the new row, taken from the record after the accessor has filled it in.
    std::function<int32_t(const char* name, const char* password)> add;
    // Reads every row through the reporting reader: key -> (name, password).
    std::function<std::vector<std::pair<int32_t, std::string>>(std::vector<tagUnreadablePassword>&)> readReporting;
    // Uses the overload without a report list, which throws at an unreadable password. The records
    // are dropped, as the tests look at the error alone.
    std::function<void()> readRaising;
    // Reads the row, sets its name and password (as loaded when null) and writes it back.
    std::function<void(int32_t key, const char* name, const char* password)> update;
    // Reads every row through the reporting reader; what it returns writes them back as loaded.
    std::function<std::function<void()>(std::vector<tagUnreadablePassword>&)> load;
};

// Reduces any record with uLsh and szUserPwd to a pair, so the tests can compare the three record
// types in the same way. The order of the records is kept, and the tests rely on it when they
// index the rows.
template <typename Record>
std::vector<std::pair<int32_t, std::string>> Passwords(const std::vector<Record>& records)
{
    std::vector<std::pair<int32_t, std::string>> result;
    for (const Record& record : records)
        result.emplace_back(record.uLsh, FieldText(record.szUserPwd));
    return result;
}

// The decoders have a reader for a single row, so their update loads by key instead of searching a
// list.
const DeviceTable kDecoders = {
    "TInfo_Decoder",
    "LSH",
    "Name",
    [](const char* name, const char* password) {
        tagDecoderData decoder;
        CopyToField(decoder.szName, name);
        CopyToField(decoder.szUserPwd, password);
        DecoderDataProcess::AddDecoder(decoder);
        return decoder.uLsh;
    },
    [](std::vector<tagUnreadablePassword>& unreadable) {
        std::vector<tagDecoderData> decoders;
        DecoderDataProcess::GetAllDecoders(decoders, unreadable);
        return Passwords(decoders);
    },
    [] {
        std::vector<tagDecoderData> decoders;
        DecoderDataProcess::GetAllDecoders(decoders);
    },
    [](int32_t key, const char* name, const char* password) {
        std::vector<tagUnreadablePassword> unreadable;
        tagDecoderData decoder;
        // The reporting overload is needed here: the raising one would throw on the very rows this
        // update is meant for. The report itself is ignored.
        DecoderDataProcess::GetDecoder(key, decoder, unreadable);
        // Confirms that the row was found before anything is written. A failed ASSERT leaves just
        // this lambda; the test that called it goes on.
        ASSERT_EQ(decoder.uLsh, key);
        CopyToField(decoder.szName, name);
        // Null keeps what was loaded, which is "" for an unreadable row, whereas an explicit ""
        // sets an empty password.
        if (password) CopyToField(decoder.szUserPwd, password);
        DecoderDataProcess::UpdateDecoder(decoder);
    },
    [](std::vector<tagUnreadablePassword>& unreadable) -> std::function<void()> {
        std::vector<tagDecoderData> decoders;
        DecoderDataProcess::GetAllDecoders(decoders, unreadable);
        // Captures the records by value, because the returned function runs after this one has
        // ended. They must keep the passwords as they were at load time.
        return [decoders] {
            for (const tagDecoderData& decoder : decoders)
                DecoderDataProcess::UpdateDecoder(decoder);
        };
    },
};

// Loads through the reporting reader and drops the report, so that update can pick any server,
// including one whose password cannot be read.
std::vector<tagScreenServerData> AllServers()
{
    std::vector<tagScreenServerData> servers;
    std::vector<tagUnreadablePassword> unreadable;
    ScreenServerDataProcess::GetAllScreenServers(servers, unreadable);
    return servers;
}

const DeviceTable kScreenServers = {
    "TInfo_ScreenServer",
    "LSH",
    "Name",
    [](const char* name, const char* password) {
        tagScreenServerData server;
        CopyToField(server.szName, name);
        CopyToField(server.szUserPwd, password);
        ScreenServerDataProcess::AddScreenServer(server);
        return server.uLsh;
    },
    [](std::vector<tagUnreadablePassword>& unreadable) {
        std::vector<tagScreenServerData> servers;
        ScreenServerDataProcess::GetAllScreenServers(servers, unreadable);
        return Passwords(servers);
    },
    [] {
        std::vector<tagScreenServerData> servers;
        ScreenServerDataProcess::GetAllScreenServers(servers);
    },
    [](int32_t key, const char* name, const char* password) {
        // The loop variable is a copy, so changing it does not alter the list. Servers are picked
        // out of the full list by key.
        for (tagScreenServerData server : AllServers()) {
            if (server.uLsh != key) continue;
            CopyToField(server.szName, name);
            if (password) CopyToField(server.szUserPwd, password);
            // Both writers of the row: the login fields first, then the whole row.
            ScreenServerDataProcess::UpdateScreenServerLogin(server);
            // Both calls get the same record, so an empty password from an unreadable row passes
            // through two writers, and neither may overwrite the stored value.
            ScreenServerDataProcess::UpdateScreenServer(server);
            return;
        }
        // Reached when no server has the key, since a match returns from inside the loop.
        FAIL() << "no server " << key;
    },
    [](std::vector<tagUnreadablePassword>& unreadable) -> std::function<void()> {
        std::vector<tagScreenServerData> servers;
        ScreenServerDataProcess::GetAllScreenServers(servers, unreadable);
        return [servers] {
            for (const tagScreenServerData& server : servers) {
                // Runs both writers again, as update does, so that the write-back covers each of
                // them.
                ScreenServerDataProcess::UpdateScreenServerLogin(server);
                ScreenServerDataProcess::UpdateScreenServer(server);
            }
        };
    },
};

const DeviceTable kMatrices = {
    "TMatrix",
    "Lsh",
    "MatrixName",
    [](const char* name, const char* password) {
        _tagMatrix matrix;
        // Also sets uLshDom to 0, the domain that the readers of this table ask for below.
        std::memset(&matrix, 0, sizeof(matrix));
        CopyToField(matrix.szMatrixName, name);
        CopyToField(matrix.szUserPwd, password);
        MatrixDataProcess::AddMatrix(matrix);
        return matrix.uLsh;
    },
    [](std::vector<tagUnreadablePassword>& unreadable) {
        std::vector<_tagMatrix> matrices;
        MatrixDataProcess::GetMatricesOfDomain(matrices, 0, unreadable);
        return Passwords(matrices);
    },
    [] {
        std::vector<_tagMatrix> matrices;
        MatrixDataProcess::GetMatricesOfDomain(matrices, 0);
    },
    [](int32_t key, const char* name, const char* password) {
        std::vector<tagUnreadablePassword> unreadable;
        _tagMatrix matrix;
        // GetMatrix must return true for a row with an unreadable password: the row exists, and
        // only its password is missing.
        ASSERT_TRUE(MatrixDataProcess::GetMatrix(matrix, key, unreadable));
        CopyToField(matrix.szMatrixName, name);
        if (password) CopyToField(matrix.szUserPwd, password);
        MatrixDataProcess::UpdateMatrix(matrix);
    },
    [](std::vector<tagUnreadablePassword>& unreadable) -> std::function<void()> {
        std::vector<_tagMatrix> matrices;
        MatrixDataProcess::GetMatricesOfDomain(matrices, 0, unreadable);
        // A copy of the records, for the same reason as with the decoders: the write happens
        // later.
        return [matrices] {
            for (const _tagMatrix& matrix : matrices)
                MatrixDataProcess::UpdateMatrix(matrix);
        };
    },
};

// Runs each TEST_P once for every DeviceTable. DatabaseTest supplies the databases, and
// WithParamInterface adds the parameter to a fixture that has none.
class UnreadablePasswordTest : public DatabaseTest, public ::testing::WithParamInterface<const DeviceTable*> {
protected:
    void SetUp() override
    {
        // Has to come first, because adding the rows needs the databases it sets up.
        DatabaseTest::SetUp();
        const DeviceTable& t = Table();
        // The row to be damaged goes in the middle, so the tests can tell that reading carries on
        // after it. The keys rise in the order of adding, which is also the order the tests expect
        // when reading.
        m_first = t.add("first", "pw-first");
        m_broken = t.add("broken", "pw-broken");
        m_last = t.add("last", "pw-last");
    }

    // The parameter points to one of the constants above, which live as long as the program.
    const DeviceTable& Table() const { return *GetParam(); }

    // Reads the column without the accessors, so the tests compare the stored text itself and not
    // the decrypted password.
    std::string Stored(int32_t key) const
    {
        return TestDatabases::QueryResourceSysText(std::string("SELECT UserPwd FROM ") + Table().table + " WHERE " +
                                                   Table().keyColumn + " = " + std::to_string(key) + ";");
    }
    // Shows whether an update reached the row even where the password was kept.
    std::string Name(int32_t key) const
    {
        return TestDatabases::QueryResourceSysText(std::string("SELECT ") + Table().nameColumn + " FROM " +
                                                   Table().table + " WHERE " + Table().keyColumn + " = " +
                                                   std::to_string(key) + ";");
    }
    // Flips one character of the row's protected value.
    std::string Tamper(int32_t key)
    {
        std::string value = Stored(key);
        // With a clear password the change below would just give another readable password, and
        // the tests would prove nothing.
        EXPECT_TRUE(CSecretStore::IsProtected(value));
        // The fourth character from the end, for example index 36 of 40. It is far from the start,
        // so the value still looks protected and fails only when it is decrypted.
        char& c = value[value.size() - 4];
        // Always makes a change: an 'A' becomes 'B', and anything else becomes 'A'.
        c = c == 'A' ? 'B' : 'A';
        // Written by SQL, because an accessor would protect the damaged text as if it were a new
        // password.
        TestDatabases::ExecResourceSys(std::string("UPDATE ") + Table().table + " SET UserPwd = '" + value +
                                       "' WHERE " + Table().keyColumn + " = " + std::to_string(key) + ";");
        return value;
    }
    // Joined without a separator, so the directory has to end in a slash, as the scratch directory
    // below also does.
    std::string KeyPath() const { return m_databases.GetDir() + CSecretStore::GetKeyFileName(); }

    // The three keys stay at -1 until SetUp has added the rows.
    int32_t m_first = -1;
    int32_t m_broken = -1;
    int32_t m_last = -1;
};

TEST_P(UnreadablePasswordTest, RowLoadsWithItsPasswordMarkedAndTheOthersRead)
{
    const std::string tampered = Tamper(m_broken);

    std::vector<tagUnreadablePassword> unreadable;
    const auto rows = Table().readReporting(unreadable);
    // All three rows must arrive; an unreadable password does not remove its row. The size is
    // asserted because the lines below index the list.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], std::make_pair(m_first, std::string("pw-first")));
    // The password is empty, not the damaged stored text.
    EXPECT_EQ(rows[1], std::make_pair(m_broken, std::string()));
    EXPECT_EQ(rows[2], std::make_pair(m_last, std::string("pw-last")));
    ASSERT_EQ(unreadable.size(), 1u);
    // The report ties the error to its row by key, so a caller can match it with the loaded
    // records.
    EXPECT_EQ(unreadable[0].uLsh, m_broken);
    EXPECT_EQ(unreadable[0].error.GetCode(), ERROR_ABNORMAL_DATA);
    // The text must name the table, the row and the key file, so that someone reading it knows
    // what to mend.
    const std::string message = unreadable[0].error.GetMessage();
    EXPECT_NE(message.find(Table().table), std::string::npos) << message;
    EXPECT_NE(message.find("row " + std::to_string(m_broken)), std::string::npos) << message;
    EXPECT_NE(message.find(KeyPath()), std::string::npos) << message;

    // The reader without a report names the row as well.
    const CError raised = ErrorOf(Table().readRaising);
    EXPECT_EQ(raised.GetCode(), ERROR_ABNORMAL_DATA);
    // Both readers must give the same text for the same row, so it makes no difference which one
    // met the problem.
    EXPECT_EQ(raised.GetMessage(), message);

    // Reading never rewrites the stored value.
    EXPECT_EQ(Stored(m_broken), tampered);
}

TEST_P(UnreadablePasswordTest, WritingTheLoadedRowBackKeepsTheStoredValue)
{
    const std::string tampered = Tamper(m_broken);
    // Kept from before the update, to show below that the value was not empty to begin with.
    const std::string readable = Stored(m_first);

    // As loaded (empty password): the other fields change, the stored value stays.
    Table().update(m_broken, "renamed", nullptr);
    // Proves that the update did run, so the unchanged password below is not due to a skipped
    // write.
    EXPECT_EQ(Name(m_broken), "renamed");
    EXPECT_EQ(Stored(m_broken), tampered);

    // An empty password on a readable row still clears it, as before.
    Table().update(m_first, "first", "");
    // An empty password is stored as plain "" and not in protected form. The row was readable when
    // it was loaded, so "" counts as a wish to clear it.
    EXPECT_EQ(Stored(m_first), "");
    EXPECT_NE(readable, "");

    // A new password replaces the unreadable one, and the row reads again.
    Table().update(m_broken, "renamed", "pw-new");
    // Anything other than an empty password is taken as new, even on a row that could not be read.
    EXPECT_NE(Stored(m_broken), tampered);
    EXPECT_TRUE(CSecretStore::IsProtected(Stored(m_broken)));
    std::vector<tagUnreadablePassword> unreadable;
    const auto rows = Table().readReporting(unreadable);
    EXPECT_TRUE(unreadable.empty());
    ASSERT_EQ(rows.size(), 3u);
    // Index 1 is the row that was damaged, now readable with the new password.
    EXPECT_EQ(rows[1].second, "pw-new");
}

// Damages the key file instead of a row, so all three passwords become unreadable at once. Each
// case puts the file back, which lets the next one start from a working key.
TEST_P(UnreadablePasswordTest, KeyFileGoneOrRefusedMarksEveryProtectedRow)
{
    const QString keyPath = QString::fromStdString(KeyPath());
    QFile key(keyPath);
    ASSERT_TRUE(key.open(QIODevice::ReadOnly));
    // The exact bytes are needed later: a new key could not decrypt the rows stored in SetUp.
    const QByteArray keyBytes = key.readAll();
    key.close();
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());

    // Each case pairs a change to the key file with a piece of text that the error must contain:
    // the mode in the first, the word "missing" in the second.
    const struct {
        const char* what;
        std::function<void()> change;
        const char* expected;  // in every message
    } cases[] = {
        {"open to the group", [&] { chmod(QFile::encodeName(keyPath).constData(), 0640); }, "0640"},
        {"missing", [&] { QFile::remove(keyPath); }, "missing"},
    };
    for (const auto& c : cases) {
        // The store holds the key it read last: make it read another one first.
        SetDataDir(QFile::encodeName(scratch.path()).toStdString() + "/");
        // The result is not wanted. The call makes the store take a key from the scratch
        // directory, so that it no longer holds the one for the test's rows.
        CSecretStore::GetInstance()->Protect("scratch");
        // Works on the full path of the test's own key file, although the data directory points to
        // scratch at this moment.
        c.change();
        // Back to the test's directory, so the next read has to go to the changed key file.
        SetDataDir(m_databases.GetDir());

        std::vector<tagUnreadablePassword> unreadable;
        const auto rows = Table().readReporting(unreadable);
        ASSERT_EQ(rows.size(), 3u) << c.what;
        // Every row is reported, not just one as with a damaged value, because all of them depend
        // on this file.
        EXPECT_EQ(unreadable.size(), 3u) << c.what;
        for (const tagUnreadablePassword& row : unreadable) {
            EXPECT_NE(row.error.GetMessage().find(KeyPath()), std::string::npos) << row.error.GetMessage();
            EXPECT_NE(row.error.GetMessage().find(c.expected), std::string::npos) << row.error.GetMessage();
        }
        for (const auto& row : rows)
            EXPECT_EQ(row.second, "") << c.what;
        // Reading under a failed key must not touch the stored values; they are still the
        // protected ones.
        EXPECT_TRUE(CSecretStore::IsProtected(Stored(m_first))) << c.what;

        // The key file comes back as it was.
        QFile::remove(keyPath);
        QFile restored(keyPath);
        ASSERT_TRUE(restored.open(QIODevice::WriteOnly));
        restored.write(keyBytes);
        restored.close();
        // A newly created file gets its mode from the umask, for example 0644 with 022, and a file
        // open to the group is refused as in the first case. Hence the explicit 0600.
        ASSERT_EQ(chmod(QFile::encodeName(keyPath).constData(), 0600), 0);
    }
    std::vector<tagUnreadablePassword> unreadable;
    // The data directory is not switched again here, so the store must pick up the restored key
    // file by itself.
    const auto rows = Table().readReporting(unreadable);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].second, "pw-first");
    EXPECT_TRUE(unreadable.empty());
}

// The key file is mended after the load (its mode) or put back (it was missing), as the error
// asks; the records loaded before still hold "" for the passwords and are written back.
TEST_P(UnreadablePasswordTest, RowsLoadedUnreadableKeepTheirValuesOnceTheKeyFileReadsAgain)
{
    const QString keyPath = QString::fromStdString(KeyPath());
    QFile key(keyPath);
    ASSERT_TRUE(key.open(QIODevice::ReadOnly));
    const QByteArray keyBytes = key.readAll();
    key.close();
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    // No row is damaged in this test. The three values are noted in the order in which they are
    // compared below.
    const std::vector<std::string> stored = {Stored(m_first), Stored(m_broken), Stored(m_last)};

    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"open to the group", [&] { chmod(QFile::encodeName(keyPath).constData(), 0640); }},
        {"missing", [&] { QFile::remove(keyPath); }},
    };
    for (const auto& c : cases) {
        // The store holds the key it read last: make it read another one first.
        SetDataDir(QFile::encodeName(scratch.path()).toStdString() + "/");
        CSecretStore::GetInstance()->Protect("scratch");
        c.change();
        SetDataDir(m_databases.GetDir());

        std::vector<tagUnreadablePassword> unreadable;
        // Holds the records as loaded now, with "" for each password, because the key cannot be
        // read at this point.
        const std::function<void()> writeBack = Table().load(unreadable);
        // If any password had been readable, writing it back later would not test the case in
        // question.
        ASSERT_EQ(unreadable.size(), 3u) << c.what;

        // The key file is restored between load and write-back. From here on the stored values can
        // be decrypted again, while the loaded records know nothing of it.
        QFile::remove(keyPath);
        QFile restored(keyPath);
        ASSERT_TRUE(restored.open(QIODevice::WriteOnly));
        restored.write(keyBytes);
        restored.close();
        ASSERT_EQ(chmod(QFile::encodeName(keyPath).constData(), 0600), 0);

        // The critical step: an update that only checked whether the stored value is readable now
        // would find that it is, take the "" for a cleared password and erase it. What counts is
        // that the value was unreadable when the record was loaded.
        writeBack();
        // Compares the stored text itself, so protecting the same password afresh would not do
        // unless it gave identical text.
        EXPECT_EQ(Stored(m_first), stored[0]) << c.what;
        EXPECT_EQ(Stored(m_broken), stored[1]) << c.what;
        EXPECT_EQ(Stored(m_last), stored[2]) << c.what;
    }
    std::vector<tagUnreadablePassword> unreadable;
    // A last read through the accessors confirms that the kept values still decrypt to the
    // original passwords.
    const auto rows = Table().readReporting(unreadable);
    EXPECT_TRUE(unreadable.empty());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].second, "pw-first");
    EXPECT_EQ(rows[1].second, "pw-broken");
}

// Passes addresses of the constants, so the name function can tell the tables apart by comparing
// pointers.
INSTANTIATE_TEST_SUITE_P(DeviceTables, UnreadablePasswordTest,
                         ::testing::Values(&kDecoders, &kScreenServers, &kMatrices),
                         [](const ::testing::TestParamInfo<const DeviceTable*>& info) {
                             // Gives the tests readable names in place of the default index.
                             // GoogleTest accepts just letters, digits and underscores here, and
                             // each name must be unique.
                             return std::string(info.param == &kDecoders        ? "Decoders"
                                                : info.param == &kScreenServers ? "ScreenServers"
                                                                                : "Matrices");
                         });

}  // namespace
