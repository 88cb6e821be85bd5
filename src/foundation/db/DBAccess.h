// Statement helpers of the table accessors.
#pragma once

#include "foundation/CError.h"
#include "foundation/Functional.h"
#include "foundation/KorvaneExport.h"
#include "foundation/db/CSQLite3Value.h"
#include "foundation/db/CSQlite3Error.h"
#include "foundation/db/tagUnreadablePassword.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace Korvane {

class CSQLite3Conn;
class CSQLite3Recordset;

// Execute and Query that also fail, with CSQlite3Error, on a connection that is not open.
KORVANE_API void DBExecute(CSQLite3Conn* conn, const std::string& sql, const CSQLite3Params& params = CSQLite3Params());
KORVANE_API void DBQuery(CSQLite3Conn* conn, const std::string& sql, const CSQLite3Params& params,
                         CSQLite3Recordset& recordset);
// Runs the insert, then the table's maximum-key query; returns the new key.
// The caller holds the table's insert lock across both.
KORVANE_API int32_t DBInsert(CSQLite3Conn* conn, const std::string& insertSql, const CSQLite3Params& params,
                             const std::string& maxKeySql);
// How many rows the table holds, to make room before reading all of them; 0 when they cannot be
// counted (the read itself reports why).
KORVANE_API size_t DBRowCount(CSQLite3Conn* conn, const char* table);

// The value an update stores as a row's password, from the record's clear text: its protected
// form. An empty text keeps the row's stored value when that one cannot be read, or could not
// when a reader reported it, so that a row loaded with its password marked unreadable and
// written back does not lose it; else "".
KORVANE_API std::string DBPasswordToStore(CSQLite3Conn* conn, const char* table, const char* keyColumn,
                                          const char* passwordColumn, int32_t key, const std::string& clearText);

// Whether the column's value is a 32-bit integer (or a whole number stored as a fraction) that a
// bound 32-bit key finds and that GetIntField gives unchanged; not for NULL, texts or wider numbers.
KORVANE_API bool IsInt32Field(const CSQLite3Recordset& recordset, int index);
// GetIntField of a key column; while *plainKeys holds it is cleared unless IsInt32Field holds,
// with fewer calls into SQLite than both.
KORVANE_API int32_t GetKeyField(const CSQLite3Recordset& recordset, int index, bool* plainKeys);

// The row's stored port in the column, or 0 when it is outside 1-65535 (never cut down to
// another port); such a row is reported in `badPorts`, when given, with CError code 4 naming
// the table, the row and the value.
KORVANE_API uint16_t DBStoredPort(const CSQLite3Recordset& recordset, int index, const char* table, int32_t key,
                                  std::vector<tagUnreadablePassword>* badPorts);

// FieldText: see Functional.h.
using ::FieldText;

// Runs an accessor's body; a SQLite failure leaves it as CError code 3 with the SQLite result code.
template <typename Body>
auto DBGuarded(Body&& body) -> decltype(body())
{
    try {
        return body();
    } catch (const CSQlite3Error& e) {
        throw CError(ERROR_DATABASE, e.GetErrorMessage(), e.GetErrorCode());
    }
}

}  // namespace Korvane
