/*
 * Offers a search the device's whole channel range, 1 to its channel count, after a refresh has
 * brought the join states up to date.
 */
#include "devices/DECRCCDecoder_HostTamo_HD.h"

#include "devices/DECRCError.h"

uint8_t DECRCCDecoder_HostTamo_HD::GetDecoderType() const
{
    return 28;
}

bool DECRCCDecoder_HostTamo_HD::GetOutputRc(int outputNo, int needed, std::vector<tagDecRcInfo>& out,
                                            tagDecJoinStatus& blocking)
{
    DECRCSetLastError(DECRC_ERROR_NONE);
    out.clear();
    if (!RefreshRcFrmDevice()) return false;
    return AllocRc(1, m_pDecoderRc->GetChanNum(), outputNo, needed, out, blocking);
}
