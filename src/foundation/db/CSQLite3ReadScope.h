#pragma once

#include "foundation/CNoncopyable.h"
#include "foundation/KorvaneExport.h"

namespace Korvane {

class CSQLite3Conn;

// One read transaction on a connection for the scope's life, so that a run of many small
// reads locks and checks the file once instead of once per statement. A write inside it
// ends the read transaction first and commits, or fails, on its own; the next read begins
// it again. Inside a transaction that is already open, or on a closed connection, it does nothing.
class KORVANE_API CSQLite3ReadScope : public CNoncopyable {
public:
    explicit CSQLite3ReadScope(CSQLite3Conn* conn);
    // Ends the read transaction (a commit, tried again for a while when the file is busy).
    ~CSQLite3ReadScope();

    // The scope began a transaction of its own.
    bool IsActive() const { return m_bBegun; }

private:
    CSQLite3Conn* m_pConn;
    bool m_bBegun;
};

}  // namespace Korvane
