/*
 * Refreshes from the device, then searches the group of four channel positions that belongs to the
 * output; the first VGA output may use them all.
 */
#include "devices/DECRCCDecoder_HostSela_D.h"

#include "devices/DECRCError.h"

namespace {

const int kChannelsPerOutput = 4;

}  // namespace

uint8_t DECRCCDecoder_HostSela_D::GetDecoderType() const
{
    return 27;
}

bool DECRCCDecoder_HostSela_D::GetOutputRc(int outputNo, int needed, std::vector<tagDecRcInfo>& out,
                                           tagDecJoinStatus& blocking)
{
    DECRCSetLastError(DECRC_ERROR_NONE);
    out.clear();
    if (!RefreshRcFrmDevice()) return false;
    int kind = 0;
    int index = 0;
    if (!ClassifyOutput(outputNo, kind, index)) {
        DECRCSetLastError(DECRC_ERROR_DISP_CHANNEL);
        return false;
    }
    // Index 1 gives positions 5 to 8. AllocRc refuses a group that runs past the last record.
    int firstPos = index * kChannelsPerOutput + 1;
    int lastPos = firstPos + kChannelsPerOutput - 1;
    if (kind == enumBNC) {
        // Two neighbouring BNC outputs share a group: indexes 2 and 3 both give 5 to 8.
        firstPos = (index / 2) * kChannelsPerOutput + 1;
        lastPos = firstPos + kChannelsPerOutput - 1;
    } else if (kind == enumVGA && index == 0) {
        firstPos = 1;
        lastPos = m_pDecoderRc->GetChanNum();
    }
    return AllocRc(firstPos, lastPos, outputNo, needed, out, blocking);
}
