/*
 * Stores the division types of an output as one row each and reads them back by output key. Adding
 * several types is all or nothing, with the transaction owned either by this code or by the
 * caller.
 */
#include "data/DecoderOutputWndDivideDataProcess.h"

#include "foundation/db/CSQLite3Conn.h"
#include "foundation/db/CSQLite3Recordset.h"
#include "foundation/db/DBAccess.h"
#include "foundation/db/Databases.h"

#include <cassert>

using namespace Korvane;

namespace DecoderOutputWndDivideDataProcess {

void GetDivideTypes(std::vector<tagDecoderOutputData::DivideType>& divideTypes, int32_t outputLsh)
{
    DBGuarded([&] {
        divideTypes.clear();
        CSQLite3Recordset rs;
        DBQuery(GetResourceSysDB(),
                "SELECT WndDivideType FROM TInfo_DecoderOutputWndDivide WHERE DecoderOutputLSH = ? "
                "ORDER BY DecoderOutputLSH;",
                {outputLsh}, rs);
        while (!rs.IsEOF()) {
            // The stored number is cast unchecked, so one without an enumerator passes through.
            divideTypes.push_back(static_cast<tagDecoderOutputData::DivideType>(rs.GetIntField(0)));
            rs.MoveNext();
        }
    });
}

bool AddDivideTypes(const std::vector<tagDecoderOutputData::DivideType>& vsOutputDivideTypes, int32_t outputLsh)
{
    assert(!vsOutputDivideTypes.empty());
    if (vsOutputDivideTypes.empty()) return true;
    // Inside a transaction of the caller's the inserts join it: the caller keeps or undoes them.
    const bool transaction = vsOutputDivideTypes.size() > 1 && !GetResourceSysDB()->IsInTransaction();
    if (transaction) BeginResourceSysTransaction();
    try {
        DBGuarded([&] {
            for (tagDecoderOutputData::DivideType type : vsOutputDivideTypes) {
                DBExecute(GetResourceSysDB(),
                          "INSERT INTO TInfo_DecoderOutputWndDivide (WndDivideType, DecoderOutputLSH) VALUES (?, ?);",
                          {static_cast<int32_t>(type), outputLsh});
            }
        });
    } catch (...) {
        // Only a transaction begun here is undone; the rethrow lets the caller deal with its own.
        if (transaction) RollbackResourceSysTransaction();
        throw;
    }
    // SQLite can leave a transaction open after a failed COMMIT, so it is rolled back before
    // returning false.
    if (transaction && !CommitResourceSysTransaction()) {
        RollbackResourceSysTransaction();
        return false;
    }
    return true;
}

}  // namespace DecoderOutputWndDivideDataProcess
