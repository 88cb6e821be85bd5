#pragma once

#include "foundation/CNoncopyable.h"
#include "foundation/KorvaneExport.h"

namespace Korvane {

class CSQLite3Conn;

// One transaction (a savepoint, so that it may sit inside another) that is rolled back
// unless it was committed. Begin and commit failures throw CSQlite3Error.
class KORVANE_API CSQLite3Transaction : public CNoncopyable {
public:
    explicit CSQLite3Transaction(CSQLite3Conn* conn);
    ~CSQLite3Transaction();

    void Commit();

private:
    CSQLite3Conn* m_pConn;
    bool m_bOpen;
};

}  // namespace Korvane
