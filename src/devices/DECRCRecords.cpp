/*
 * Turns a stored matrix into the fixed-size resource record, cutting each text to fit.
 */
#include "devices/DECRCRecords.h"

namespace {

// At most 64 characters of a field that need not be terminated.
template <size_t N, size_t M>
void CopyCut(char (&dest)[N], const char (&src)[M])
{
    static_assert(N == 65, "resource record texts hold 64 characters");
    // Reads no further than the source array: an unterminated 32-byte field gives 32 characters, a
    // 100-byte one is cut at 64, leaving room for the terminator.
    const size_t len = strnlen(src, M < N - 1 ? M : N - 1);
    std::memcpy(dest, src, len);
    dest[len] = '\0';
}

}  // namespace

tagDecRcMatrixData MakeDecRcMatrixData(const _tagMatrix& struMatrix)
{
    tagDecRcMatrixData data;
    data.uLsh = struMatrix.uLsh;
    CopyCut(data.szDeviceIP, struMatrix.szDeviceIP);
    CopyCut(data.szUserName, struMatrix.szUserName);
    CopyCut(data.szUserPwd, struMatrix.szUserPwd);
    data.wPort = struMatrix.wPort;
    return data;
}
