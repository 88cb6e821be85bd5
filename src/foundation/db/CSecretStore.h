#pragma once

#include "foundation/CSingleton.h"
#include "foundation/KorvaneExport.h"

#include <Vekt.h>

#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <vector>

struct evp_cipher_ctx_st;

namespace Korvane {

struct tagUnreadablePassword;

// Protects the passwords kept in the databases: AES-256-GCM with a fresh nonce per value,
// under a key of this installation kept in a key file beside the databases (mode 0600),
// created on first use and refused when another user owns it. A protected value reads "enc1:"
// followed by base64 text.
class KORVANE_API CSecretStore : public CSingleton<CSecretStore> {
public:
    CSecretStore();
    ~CSecretStore();

    // The stored form of a password; an empty password stays empty.
    std::string Protect(const std::string& clearText);
    // The clear password. A value without the mark is older clear data and comes back unchanged;
    // a protected value that fails to decrypt raises CError code 4.
    std::string Reveal(const std::string& storedText);
    // Reveal for a table reader, of the value of row `key` of `table`. When it cannot be read, the
    // error names the table, the row and the key file: with `unreadable` given it is added there
    // with the key and "" comes back, without it is raised.
    std::string RevealRow(const std::string& storedText, const char* table, int32_t key,
                          std::vector<tagUnreadablePassword>* unreadable);

    // Whether RevealRow gave "" for that stored value of that row, so that a record loaded then
    // holds an empty password in its place, whether or not the value reads now.
    bool WasReportedUnreadable(const char* table, int32_t key, const std::string& storedText);

    static bool IsProtected(const std::string& storedText);
    // The key file's name inside the data directory.
    static const char* GetKeyFileName();

private:
    // Loads the key of the current data directory, creating it when asked; false when it is missing.
    bool LoadKey(bool create);

    Vekt_Mutex m_lock;
    std::string m_strKeyPath;
    unsigned char m_key[32];
    bool m_bHaveKey;
    // Kept for the next value: setting a context up costs more than a value's decryption.
    evp_cipher_ctx_st* m_pDecryptContext;
    // The values RevealRow gave "" for: table, row key, stored value.
    std::set<std::tuple<std::string, int32_t, std::string>> m_reportedUnreadable;
};

}  // namespace Korvane

KORVANE_SINGLETON_EXTERN(Korvane::CSecretStore)
