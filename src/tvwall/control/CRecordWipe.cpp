/*
 * Clears through a volatile pointer so the writes survive optimisation; null is skipped.
 */
#include "tvwall/control/CRecordWipe.h"

void CRecordWipe::Wipe(void* pRecord, size_t uSize)
{
    if (!pRecord) return;
    volatile unsigned char* p = static_cast<volatile unsigned char*>(pRecord);
    for (size_t i = 0; i < uSize; ++i)
        p[i] = 0;
}
