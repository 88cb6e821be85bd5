/*
 * Refreshes the records from the device, then offers all positions to AllocRc, which refuses a
 * decoder without channels because its range would be 1 to 0.
 */
#include "devices/DECRCCDecoder_HostOltan_D.h"

#include "devices/DECRCError.h"

uint8_t DECRCCDecoder_HostOltan_D::GetDecoderType() const
{
    return 29;
}

bool DECRCCDecoder_HostOltan_D::GetOutputRc(int outputNo, int needed, std::vector<tagDecRcInfo>& out,
                                            tagDecJoinStatus& blocking)
{
    DECRCSetLastError(DECRC_ERROR_NONE);
    out.clear();
    if (!RefreshRcFrmDevice()) return false;
    return AllocRc(1, m_pDecoderRc->GetChanNum(), outputNo, needed, out, blocking);
}
