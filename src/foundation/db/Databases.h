// The module's two database files, opened on first use from the data directory.
#pragma once

#include "foundation/KorvaneExport.h"

#include <string>

namespace Korvane {

class CSQLite3Conn;

// The directory of both files, ending in "/". Setting another directory closes
// connections open under the old one; the next use opens the file under the new one.
KORVANE_API void SetDataDir(const std::string& dir);
KORVANE_API std::string GetDataDir();

// The connection to "ResourceSys.db" / "Ardel.db", opened on first use. A file that
// cannot be opened, is damaged, or holds a table whose columns are not those of the shipped
// schema in their order raises CError code 3 with the SQLite result code, once: later calls
// return the closed connection, whose statements raise CError code 3 as well.
KORVANE_API CSQLite3Conn* GetResourceSysDB();
KORVANE_API CSQLite3Conn* GetArdelDB();

KORVANE_API bool IsResourceSysDBOpen();
KORVANE_API void BeginResourceSysTransaction();
KORVANE_API bool CommitResourceSysTransaction();
KORVANE_API bool RollbackResourceSysTransaction();

}  // namespace Korvane
