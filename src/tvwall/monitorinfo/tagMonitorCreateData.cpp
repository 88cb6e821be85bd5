/*
 * Starts a creation record as unset: with the union's words at -1, the join and rove checks fail.
 */
#include "tvwall/monitorinfo/tagMonitorCreateData.h"

#include <cstring>

tagMonitorCreateData::tagMonitorCreateData()
    : iScreenLsh(0),
      enumInfoType(nameMonitorInfoData::enumNormalMonitor),
      rectMonitor(0, 0, 0, 0),
      rectBase(0, 0, 0, 0),
      iRowIndex(-1),
      iColumnIndex(-1)
{
    std::memset(szName, 0, sizeof(szName));
    for (int32_t& word : aiKindWords)
        word = -1;
}
