#pragma once

#include "foundation/KorvaneExport.h"

#include <cstddef>

namespace Korvane {

class CSQLite3Conn;

// Brings the passwords of older data into the protected form of CSecretStore.
class KORVANE_API CStoredPasswordUpgrade {
public:
    // A column of stored passwords and the key column of its table.
    struct Column {
        const char* table;
        const char* keyColumn;
        const char* passwordColumn;
    };

    // Protects every clear-text password (not empty, not yet protected) of the columns, all in
    // one transaction, and returns how many there were. A table or column the file lacks is
    // skipped; a read-only file, or one without clear values, is not written at all. A file whose
    // protected values the key cannot read (its key file is missing or another one) keeps its clear
    // values, and no key file is made for them. A failure (CError) leaves every value as it was.
    static int ProtectClearPasswords(CSQLite3Conn* conn, const Column* columns, size_t count);
};

}  // namespace Korvane
