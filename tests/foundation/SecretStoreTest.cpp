// Passwords kept in the databases: encrypted under the installation's key file.
#include "TestDatabases.h"
#include "TestErrors.h"

#include "foundation/CError.h"
#include "foundation/db/CSecretStore.h"
#include "foundation/db/Databases.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <iterator>
#include <string>
#include <vector>

using namespace Korvane;

namespace {

class SecretStoreTest : public ::testing::Test {
protected:
    // The key file lies in the data directory, so each test gets a fresh directory and starts
    // without a key.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        SetDataDir(Dir(m_dir));
    }
    // The data directory is shared by the whole process. It is reset here, before m_dir is
    // destroyed, so that it does not go on naming a removed folder.
    void TearDown() override { SetDataDir(std::string()); }

    // QTemporaryDir gives its path without a slash at the end, so one is added for the data
    // directory.
    static std::string Dir(const QTemporaryDir& dir) { return QFile::encodeName(dir.path()).toStdString() + "/"; }
    QString KeyPath() const { return m_dir.filePath(QString::fromLatin1(CSecretStore::GetKeyFileName())); }

    // Gives the code of the CError that Reveal throws, or 0 when it throws none. Other exceptions
    // pass through and fail the test.
    int ErrorCodeOfReveal(const std::string& stored)
    {
        try {
            m_store.Reveal(stored);
        } catch (const CError& e) {
            return e.GetCode();
        }
        return 0;
    }

    QTemporaryDir m_dir;
    CSecretStore m_store;
};

TEST_F(SecretStoreTest, ProtectedValueHidesThePasswordAndRevealsIt)
{
    const std::string password = "S3cret'; --";
    const std::string stored = m_store.Protect(password);
    EXPECT_TRUE(CSecretStore::IsProtected(stored));
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(stored.rfind("enc1:", 0), 0u);
    EXPECT_EQ(stored.find(password), std::string::npos);
    EXPECT_EQ(stored.find("S3cret"), std::string::npos);
    EXPECT_EQ(m_store.Reveal(stored), password);
    // A fresh nonce per value.
    EXPECT_NE(m_store.Protect(password), stored);
}

TEST_F(SecretStoreTest, EmptyAndClearValues)
{
    EXPECT_EQ(m_store.Protect(""), "");
    EXPECT_EQ(m_store.Reveal(""), "");
    // Older clear text comes back unchanged; no key is needed for it.
    EXPECT_EQ(m_store.Reveal("12345"), "12345");
    // None of the calls above had anything to encrypt or decrypt, so none of them may have created
    // the key.
    EXPECT_FALSE(QFile::exists(KeyPath()));
}

TEST_F(SecretStoreTest, KeyFileIsOwnerOnlyAndKept)
{
    const std::string stored = m_store.Protect("abc");
    struct stat info;
    ASSERT_EQ(stat(QFile::encodeName(KeyPath()).constData(), &info), 0);
    // The mask leaves out the file type bits that st_mode also carries.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, 32);
    // Another store of the same directory reads the same key.
    CSecretStore other;
    // The new store has no key in memory, so it can succeed only by reading the file.
    EXPECT_EQ(other.Reveal(stored), "abc");
}

TEST_F(SecretStoreTest, KeyFileOpenToGroupOrOthersIsRefused)
{
    const std::string stored = m_store.Protect("abc");
    const QByteArray path = QFile::encodeName(KeyPath());
    QFile key(KeyPath());
    ASSERT_TRUE(key.open(QIODevice::ReadOnly));
    const QByteArray keyBytes = key.readAll();
    key.close();

    // One bit for group or others is enough to be refused, even the execute bit in 0610. The owner
    // may do without the write bit, as 0400 shows.
    const struct {
        mode_t mode;
        const char* text;  // as the error shows it; null: accepted
    } cases[] = {{0640, "0640"}, {0604, "0604"},  {0660, "0660"}, {0644, "0644"},
                 {0610, "0610"}, {0600, nullptr}, {0400, nullptr}};
    for (const auto& c : cases) {
        ASSERT_EQ(chmod(path.constData(), c.mode), 0);
        // Fresh stores, so that no key is held from before.
        CSecretStore reader;
        CSecretStore writer;
        if (!c.text) {
            EXPECT_EQ(reader.Reveal(stored), "abc") << std::oct << c.mode;
            EXPECT_TRUE(CSecretStore::IsProtected(writer.Protect("def")));
            continue;
        }
        // Reading and writing must both refuse: a Protect that went on would encrypt new values
        // under a key that others can read.
        for (const CError& error : {ErrorOf([&] { reader.Reveal(stored); }), ErrorOf([&] { writer.Protect("x"); })}) {
            EXPECT_EQ(error.GetCode(), ERROR_DATABASE) << c.text;
            EXPECT_NE(error.GetMessage().find(path.toStdString()), std::string::npos) << error.GetMessage();
            EXPECT_NE(error.GetMessage().find(std::string("Permissions ") + c.text), std::string::npos)
                << error.GetMessage();
        }
        // The file is refused, not changed.
        struct stat info;
        ASSERT_EQ(stat(path.constData(), &info), 0);
        // The wider mask also covers the set-id and sticky bits. The store must not quietly repair
        // the mode, since the key may already have been read.
        EXPECT_EQ(info.st_mode & 07777, c.mode);
        ASSERT_TRUE(key.open(QIODevice::ReadOnly));
        EXPECT_EQ(key.readAll(), keyBytes);
        key.close();
    }
}

TEST_F(SecretStoreTest, AlteredValuesAreRefused)
{
    const std::string stored = m_store.Protect("abcdefgh");
    // Skips the five characters of the prefix; the rest is base64 of the nonce, the cipher text
    // and the tag.
    QByteArray sealed = QByteArray::fromBase64(QByteArray::fromStdString(stored.substr(5)));
    const struct {
        const char* what;
        int position;  // byte to flip: nonce, cipher text, tag
    } cases[] = {{"nonce", 0}, {"cipher text", 14}, {"tag", static_cast<int>(sealed.size()) - 1}};
    for (const auto& c : cases) {
        // Each case starts from an intact copy, so exactly one bit differs from the valid value.
        QByteArray changed = sealed;
        changed[c.position] = static_cast<char>(changed[c.position] ^ 0x01);
        EXPECT_EQ(ErrorCodeOfReveal("enc1:" + changed.toBase64().toStdString()), ERROR_ABNORMAL_DATA) << c.what;
    }
    // Cutting the value to 20 bytes takes away its end, where the tag lies.
    EXPECT_EQ(ErrorCodeOfReveal("enc1:" + sealed.left(20).toBase64().toStdString()), ERROR_ABNORMAL_DATA);
    EXPECT_EQ(ErrorCodeOfReveal("enc1:not base64!"), ERROR_ABNORMAL_DATA);
    // The refusals leave the store usable: the untouched value still opens.
    EXPECT_EQ(m_store.Reveal(stored), "abcdefgh");
}

// One value after another, of other lengths, with refused ones and another key's between them:
// each reveals its own password and nothing of the one before.
TEST_F(SecretStoreTest, ValuesInTurnRevealEachTheirOwn)
{
    // The lengths 15, 16 and 17 lie around a 16-byte boundary, with a very short and a long
    // password beside them. Remains of a longer value would show in a shorter one.
    const std::string passwords[] = {"a", "exactly-15-char", "exactly-16-chars", "exactly-17-chars!",
                                     std::string(64, 'x')};
    std::vector<std::string> stored;
    for (const std::string& password : passwords)
        stored.push_back(m_store.Protect(password));
    QTemporaryDir other;
    // The same store object goes on with another directory, so it has to follow the change and not
    // use the key it loaded before.
    SetDataDir(Dir(other));
    const std::string otherStored = m_store.Protect("under the other key");
    SetDataDir(Dir(m_dir));
    QByteArray forged = QByteArray::fromBase64(QByteArray::fromStdString(stored[3].substr(5)));
    forged[forged.size() - 1] = static_cast<char>(forged[forged.size() - 1] ^ 0x01);
    for (int round = 0; round < 2; ++round) {
        // The index is compared before it is lowered, so the body sees 4 down to 0 and the
        // unsigned value does not wrap inside it. Going backwards, the longest password comes
        // before the shorter ones.
        for (size_t i = std::size(passwords); i-- > 0;) {
            EXPECT_EQ(m_store.Reveal(stored[i]), passwords[i]) << i;
            // A refused value stands between two good ones, to show that a failed decryption
            // leaves nothing behind for the next.
            EXPECT_EQ(ErrorCodeOfReveal("enc1:" + forged.toBase64().toStdString()), ERROR_ABNORMAL_DATA) << i;
        }
        SetDataDir(Dir(other));
        EXPECT_EQ(m_store.Reveal(otherStored), "under the other key");
        SetDataDir(Dir(m_dir));
    }
}

TEST_F(SecretStoreTest, ValueUnderAnotherKeyIsRefused)
{
    const std::string stored = m_store.Protect("abc");
    QTemporaryDir other;
    SetDataDir(Dir(other));
    // Creates a key in the other directory. Without it the next line would meet a missing key,
    // which gives the same error code, and would not test a wrong one.
    m_store.Protect("creates the other key");
    EXPECT_EQ(ErrorCodeOfReveal(stored), ERROR_ABNORMAL_DATA);
    SetDataDir(Dir(m_dir));
    EXPECT_EQ(m_store.Reveal(stored), "abc");
}

// As ssh does: a key file that another user owns is refused, whatever its mode.
TEST_F(SecretStoreTest, KeyFileOwnedByAnotherUserIsRefused)
{
    const std::string stored = m_store.Protect("abc");
    const QByteArray path = QFile::encodeName(KeyPath());
    // The new owner must differ from the user running the test, so the second id is used when that
    // user is 65534 itself.
    const uid_t other = geteuid() == 65534 ? 65533 : 65534;
    // Giving a file away usually needs root, so other users skip the test. The group value -1
    // leaves the group as it is.
    if (chown(path.constData(), other, static_cast<gid_t>(-1)) != 0) GTEST_SKIP() << "cannot give the file away";
    CSecretStore reader;
    CSecretStore writer;
    for (const CError& error : {ErrorOf([&] { reader.Reveal(stored); }), ErrorOf([&] { writer.Protect("x"); })}) {
        EXPECT_EQ(error.GetCode(), ERROR_DATABASE);
        EXPECT_NE(error.GetMessage().find(path.toStdString()), std::string::npos) << error.GetMessage();
        EXPECT_NE(error.GetMessage().find("belongs to user " + std::to_string(other)), std::string::npos)
            << error.GetMessage();
    }
    // Given back, it is the key again.
    ASSERT_EQ(chown(path.constData(), geteuid(), static_cast<gid_t>(-1)), 0);
    CSecretStore owner;
    EXPECT_EQ(owner.Reveal(stored), "abc");
}

TEST_F(SecretStoreTest, MissingOrDamagedKeyFileIsAnError)
{
    const std::string stored = m_store.Protect("abc");
    // A store that has not loaded the key yet; m_store may still hold it in memory and could then
    // reveal the value without the file.
    CSecretStore fresh;
    ASSERT_TRUE(QFile::remove(KeyPath()));
    EXPECT_EQ(
        [&] {
            try {
                fresh.Reveal(stored);
            } catch (const CError& e) {
                return e.GetCode();
            }
            return 0;
        }(),
        ERROR_ABNORMAL_DATA);
    EXPECT_FALSE(QFile::exists(KeyPath())) << "a read must not make a new key";

    QFile damaged(KeyPath());
    // Creates the file anew with 5 bytes in place of the 32 of a real key.
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("short");
    damaged.close();
    CSecretStore another;
    // Protect may make a key when there is none, but a file that is there and unusable must stop
    // it.
    EXPECT_THROW(another.Protect("abc"), CError);
}

}  // namespace
