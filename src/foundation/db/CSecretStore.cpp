/*
 * Encrypts passwords for storage and decrypts them again, using AES-256-GCM and a 32-byte key from
 * a file in the data directory. Protect loads or creates the key and returns marked Base64 text;
 * Reveal returns unmarked text as it is and decrypts marked text, but does not create a key.
 * RevealRow adds the table and row to a failure and can collect it instead of throwing. One lock
 * guards the key, its path, the decryption context and the record of unreadable values; LoadKey
 * relies on its caller to hold it.
 */
#include "foundation/db/CSecretStore.h"

#include "foundation/CError.h"
#include "foundation/db/Databases.h"
#include "foundation/db/tagUnreadablePassword.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

KORVANE_SINGLETON_INSTANTIATE(Korvane::CSecretStore)

namespace Korvane {

namespace {

const char kMark[] = "enc1:";
// Leaves out the terminating NUL: the array has 6 bytes, the mark 5.
const size_t kMarkLength = sizeof(kMark) - 1;
const int kKeySize = 32;
const int kNonceSize = 12;
const int kTagSize = 16;
// Ties every value to this use of the key.
const char kContext[] = "Korvane stored password v1";

// Fetched once: an implicit fetch on every value costs more than the value's decryption.
const EVP_CIPHER* Cipher()
{
    // Initialised once even when several threads arrive together, and kept for the life of the
    // process. If the fetch fails, the library's own cipher object is used instead.
    static EVP_CIPHER* const s_pCipher = EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr);
    return s_pCipher ? s_pCipher : EVP_aes_256_gcm();
}

// Frees the context on every way out, exceptions included.
struct CipherDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
typedef std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter> CipherPtr;

[[noreturn]] void ThrowKeyFileError(const std::string& what, const std::string& path, int err)
{
    throw CError(ERROR_DATABASE, what + " " + path + ": " + std::strerror(err), SQLITE_CANTOPEN);
}

[[noreturn]] void ThrowUndecryptable(const std::string& keyPath)
{
    throw CError(ERROR_ABNORMAL_DATA,
                 "A stored password cannot be decrypted with the key file " + keyPath +
                     ": the key file does not belong to this data or the value was altered",
                 0);
}

// A key file that group or others may reach, or that another user owns, is refused, as ssh
// refuses such keys.
const int KEY_FILE_TOO_OPEN = -1;
// Negative, so that neither code can be mistaken for an errno value, which is positive.
const int KEY_FILE_NOT_OWNED = -2;

[[noreturn]] void ThrowTooOpen(const std::string& path, mode_t mode)
{
    char octal[8];
    // The mask drops the file type bits: mode 0100644 prints as "0644". Four octal digits and the
    // NUL fit the buffer.
    std::snprintf(octal, sizeof(octal), "%04o", static_cast<unsigned>(mode & 07777));
    throw CError(ERROR_DATABASE,
                 std::string("Permissions ") + octal + " for the key file " + path +
                     " are too open: it must not be accessible by group or others (mode 0600)",
                 SQLITE_PERM);
}

[[noreturn]] void ThrowNotOwned(const std::string& path, uid_t owner)
{
    const QString text = QCoreApplication::translate("Korvane::CSecretStore",
                                                     "The key file %1 belongs to user %2, not to the user "
                                                     "running the module (%3)")
                             .arg(QString::fromStdString(path))
                             .arg(static_cast<qulonglong>(owner))
                             .arg(static_cast<qulonglong>(geteuid()));
    throw CError(ERROR_DATABASE, text.toStdString(), SQLITE_PERM);
}

bool ReadAll(int fd, unsigned char* data, size_t size)
{
    size_t done = 0;
    // One read may deliver fewer bytes than asked for, so the loop goes on until the buffer is
    // full. An interrupted call is repeated; end of file before that point is a failure.
    while (done < size) {
        const ssize_t n = read(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool WriteAll(int fd, const unsigned char* data, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes counts as a failure, so that the loop cannot spin.
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// 0 with the key read, ENOENT when there is no file, KEY_FILE_NOT_OWNED (with the owner in
// *owner) when another user owns it, KEY_FILE_TOO_OPEN (with the file's mode) when group or
// others may reach it, another errno on failure.
int ReadKeyFile(const std::string& path, unsigned char* key, mode_t* mode, uid_t* owner)
{
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link. The checks
    // below use the open descriptor, so they concern the same file that is then read, even if the
    // name is changed meanwhile.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return errno;
    struct stat info;
    int result = 0;
    if (fstat(fd, &info) != 0) {
        result = errno;
    } else if (S_ISREG(info.st_mode) && info.st_uid != geteuid()) {
        *owner = info.st_uid;
        result = KEY_FILE_NOT_OWNED;
    } else if (S_ISREG(info.st_mode) && (info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        *mode = info.st_mode;
        result = KEY_FILE_TOO_OPEN;
    } else if (!S_ISREG(info.st_mode) || info.st_size != kKeySize || !ReadAll(fd, key, kKeySize)) {
        // EILSEQ stands for a file of the wrong kind or size, or one that could not be read in
        // full; LoadKey reports it as damaged.
        result = EILSEQ;
    }
    close(fd);
    return result;
}

// Writes a new key under a temporary name and links it in place, so that no reader
// ever sees a partial key and two writers cannot both win.
int CreateKeyFile(const std::string& path, unsigned char* key)
{
    if (RAND_bytes(key, kKeySize) != 1) return EIO;
    const std::string temp = path + ".new." + std::to_string(getpid());
    // Removes what an earlier process with the same id may have left, since O_EXCL fails on an
    // existing file.
    unlink(temp.c_str());
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) return errno;
    int result = 0;
    // The umask can take bits away from the mode given to open, so fchmod sets exactly 0600. The
    // key is synced before it gets its final name, so that the name does not appear ahead of the
    // contents.
    if (fchmod(fd, S_IRUSR | S_IWUSR) != 0 || !WriteAll(fd, key, kKeySize) || fsync(fd) != 0)
        result = errno ? errno : EIO;
    close(fd);
    // Unlike a rename, link fails with EEXIST when the name is taken, so an existing key is not
    // replaced. LoadKey relies on that error to read the other writer's key.
    if (result == 0 && link(temp.c_str(), path.c_str()) != 0) result = errno;
    unlink(temp.c_str());
    return result;
}

}  // namespace

CSecretStore::CSecretStore() : m_bHaveKey(false), m_pDecryptContext(nullptr)
{
    std::memset(m_key, 0, sizeof(m_key));
}

CSecretStore::~CSecretStore()
{
    EVP_CIPHER_CTX_free(m_pDecryptContext);
    // A plain memset just before the object ends could be optimised away; this call is not.
    OPENSSL_cleanse(m_key, sizeof(m_key));
}

const char* CSecretStore::GetKeyFileName()
{
    return "Korvane.key";
}

bool CSecretStore::IsProtected(const std::string& storedText)
{
    // A text shorter than the mark compares unequal, so "enc1" and an empty string count as
    // unprotected.
    return storedText.compare(0, kMarkLength, kMark) == 0;
}

bool CSecretStore::LoadKey(bool create)
{
    const std::string path = GetDataDir() + GetKeyFileName();
    // Once loaded, the key serves until the data directory changes; the file at the same path is
    // not read again.
    if (m_bHaveKey && path == m_strKeyPath) return true;
    OPENSSL_cleanse(m_key, sizeof(m_key));
    m_bHaveKey = false;

    mode_t mode = 0;
    uid_t owner = 0;
    int err = ReadKeyFile(path, m_key, &mode, &owner);
    // Only Protect asks for a new key. For Reveal a fresh key would be useless, as it could not
    // decrypt values that already exist.
    if (err == ENOENT && create) {
        err = CreateKeyFile(path, m_key);
        // Someone else was first: use theirs.
        if (err == EEXIST) err = ReadKeyFile(path, m_key, &mode, &owner);
        // The codes left out here get their own messages below. ENOENT from the creation, such as
        // a missing directory, throws here, so the return of false below is reached only when
        // create is false.
        if (err != 0 && err != EILSEQ && err != KEY_FILE_TOO_OPEN && err != KEY_FILE_NOT_OWNED)
            ThrowKeyFileError("Cannot create the key file", path, err);
    }
    if (err == ENOENT) return false;
    if (err == KEY_FILE_NOT_OWNED) {
        // The buffer may hold the key generated by CreateKeyFile that lost to another writer.
        OPENSSL_cleanse(m_key, sizeof(m_key));
        ThrowNotOwned(path, owner);
    }
    if (err == KEY_FILE_TOO_OPEN) {
        OPENSSL_cleanse(m_key, sizeof(m_key));
        ThrowTooOpen(path, mode);
    }
    if (err == EILSEQ) {
        OPENSSL_cleanse(m_key, sizeof(m_key));
        throw CError(ERROR_ABNORMAL_DATA, "The key file " + path + " is damaged", 0);
    }
    if (err != 0) ThrowKeyFileError("Cannot read the key file", path, err);
    // Path and flag are set only after success, so a failed load is tried again on the next call.
    m_strKeyPath = path;
    m_bHaveKey = true;
    return true;
}

std::string CSecretStore::Protect(const std::string& clearText)
{
    // Empty stays empty and needs no key; without the mark, Reveal returns it unchanged.
    if (clearText.empty()) return std::string();
    Vekt_Guard guard(&m_lock);
    LoadKey(true);

    // GCM must not see the same nonce twice under one key, so each value gets a random one. Equal
    // passwords therefore also give different stored texts.
    unsigned char nonce[kNonceSize];
    if (RAND_bytes(nonce, kNonceSize) != 1) throw CError(ERROR_DATABASE, "No random data for a nonce", 0);

    // Layout: nonce, encrypted text, tag. A password of 8 bytes takes 12 + 8 + 16 = 36 bytes,
    // which become 48 Base64 characters, or 53 with the mark.
    QByteArray sealed(kNonceSize + static_cast<int>(clearText.size()) + kTagSize, '\0');
    unsigned char* out = reinterpret_cast<unsigned char*>(sealed.data());
    std::memcpy(out, nonce, kNonceSize);

    CipherPtr ctx(EVP_CIPHER_CTX_new());
    int length = 0;
    int finalLength = 0;
    // The order matters: the nonce length is set before key and nonce, and the context goes in
    // before the text, with a null output because it is authenticated but not stored. GCM output
    // is as long as its input, so the tag lies right after the encrypted text; it can be read only
    // after the final call. The first failing step ends the chain.
    const bool ok =
        ctx && EVP_EncryptInit_ex(ctx.get(), Cipher(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, m_key, nonce) == 1 &&
        EVP_EncryptUpdate(ctx.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(kContext),
                          static_cast<int>(sizeof(kContext) - 1)) == 1 &&
        EVP_EncryptUpdate(ctx.get(), out + kNonceSize, &length,
                          reinterpret_cast<const unsigned char*>(clearText.data()),
                          static_cast<int>(clearText.size())) == 1 &&
        EVP_EncryptFinal_ex(ctx.get(), out + kNonceSize + length, &finalLength) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, out + kNonceSize + clearText.size()) == 1;
    if (!ok) {
        OPENSSL_cleanse(sealed.data(), sealed.size());
        throw CError(ERROR_DATABASE, "A password cannot be encrypted", 0);
    }
    const QByteArray text = sealed.toBase64();
    return std::string(kMark) + std::string(text.constData(), text.size());
}

std::string CSecretStore::Reveal(const std::string& storedText)
{
    if (!IsProtected(storedText)) return storedText;

    // Refers to the characters of storedText without copying them, which holds because storedText
    // outlives this call's use of them.
    const QByteArray encoded =
        QByteArray::fromRawData(storedText.data() + kMarkLength, static_cast<int>(storedText.size() - kMarkLength));
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    // Nonce and tag alone take 28 bytes, so anything shorter cannot be a value; this also keeps
    // cipherLength from going negative. The path is built anew because m_strKeyPath may be read
    // only under the lock, taken below.
    if (!decoded || decoded.decoded.size() < kNonceSize + kTagSize) ThrowUndecryptable(GetDataDir() + GetKeyFileName());
    const QByteArray& sealed = decoded.decoded;
    const unsigned char* in = reinterpret_cast<const unsigned char*>(sealed.constData());
    const int cipherLength = static_cast<int>(sealed.size()) - kNonceSize - kTagSize;

    Vekt_Guard guard(&m_lock);
    if (!LoadKey(false)) {
        throw CError(
            ERROR_ABNORMAL_DATA,
            "A stored password is protected, but the key file " + GetDataDir() + GetKeyFileName() + " is missing", 0);
    }

    std::string clearText(static_cast<size_t>(cipherLength), '\0');
    unsigned char tag[kTagSize];
    std::memcpy(tag, in + kNonceSize + cipherLength, kTagSize);
    // The context is kept between calls with cipher and nonce length already set. It is handed
    // over only when both steps succeed; otherwise it stays null and the decryption below fails.
    if (!m_pDecryptContext) {
        CipherPtr made(EVP_CIPHER_CTX_new());
        if (made && EVP_DecryptInit_ex(made.get(), Cipher(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(made.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1)
            m_pDecryptContext = made.release();
    }
    EVP_CIPHER_CTX* ctx = m_pDecryptContext;
    // The update with the context string also writes its size here. With no encrypted text the
    // second update is skipped and that size remains, which is why the final call then uses offset
    // 0.
    int length = 0;
    int finalLength = 0;
    unsigned char* out = reinterpret_cast<unsigned char*>(&clearText[0]);
    // Key and nonce start each value afresh.
    const bool ok = ctx && EVP_DecryptInit_ex(ctx, nullptr, nullptr, m_key, in) == 1 &&
                    EVP_DecryptUpdate(ctx, nullptr, &length, reinterpret_cast<const unsigned char*>(kContext),
                                      static_cast<int>(sizeof(kContext) - 1)) == 1 &&
                    (cipherLength == 0 || EVP_DecryptUpdate(ctx, out, &length, in + kNonceSize, cipherLength) == 1) &&
                    EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1 &&
                    EVP_DecryptFinal_ex(ctx, out + (cipherLength == 0 ? 0 : length), &finalLength) == 1;
    if (!ok) {
        // A context left half-way is not used again.
        EVP_CIPHER_CTX_free(m_pDecryptContext);
        m_pDecryptContext = nullptr;
        // Decrypted bytes are written before the final call checks the tag, so on a mismatch the
        // buffer holds unverified text, which is wiped.
        OPENSSL_cleanse(&clearText[0], clearText.size());
        ThrowUndecryptable(m_strKeyPath);
    }
    return clearText;
}

// Here key is the row's number, not the encryption key. With a list given, a failure is added to
// it and an empty string returned, so the caller tells it from an empty password by the list.
std::string CSecretStore::RevealRow(const std::string& storedText, const char* table, int32_t key,
                                    std::vector<tagUnreadablePassword>* unreadable)
{
    try {
        return Reveal(storedText);
    } catch (const CError& e) {
        CError error(e.GetCode(),
                     std::string("The stored password of ") + table + " row " + std::to_string(key) +
                         " cannot be read: " + e.GetMessage(),
                     e.GetSubCode());
        // Without a list the failure goes to the caller and is not recorded as reported.
        if (!unreadable) throw error;
        unreadable->push_back({key, error});
        // Reveal's own guard was released when the exception left it, so the lock is not taken
        // twice.
        Vekt_Guard guard(&m_lock);
        m_reportedUnreadable.emplace(table, key, storedText);
        return std::string();
    }
}

bool CSecretStore::WasReportedUnreadable(const char* table, int32_t key, const std::string& storedText)
{
    Vekt_Guard guard(&m_lock);
    // The stored text is part of the entry: once the row holds another value, the answer is false
    // until that value fails as well.
    return m_reportedUnreadable.count(std::make_tuple(std::string(table), key, storedText)) != 0;
}

}  // namespace Korvane
