/*
 * Holds one join record per decode channel: its state, slot, output and window. Init sizes the
 * list, after which joins come either from an output's display configuration through MarkJoins or
 * from a matrix board entry through SetJoinInfo. MarkJoins only adds joins, so callers clear the
 * old ones first. The clearing methods go through MakeFree, which leaves the channel number in
 * place.
 */
#include "devices/DECRCCDecoderRc.h"

#include "devices/DECRCBlockReader.h"

#include <algorithm>

// With startChan 250 and chanNum 10 just 6 records are made, for 250 to 255, as the next number
// would wrap to 0. A negative chanNum makes none.
void DECRCCDecoderRc::Init(int key, int slotNo, int startChan, int chanNum)
{
    m_struDecRcData.uLsh = key;
    m_struDecRcData.uSlotNo = slotNo;
    // Channel numbers are bytes on the device.
    const int count = std::max(0, std::min(chanNum, 256 - std::max(startChan, 0)));
    m_struDecRcData.uDecChanNum = count;
    m_struDecRcData.byTrunkFlag = 0;
    m_struDecRcData.byBigScreenFlag = 0;
    m_struDecRcData.m_vecDecJoinStatus.clear();
    for (int i = 0; i < count; ++i) {
        tagDecJoinStatus status = {};
        status.byDecChan = static_cast<uint8_t>(startChan + i);
        m_struDecRcData.m_vecDecJoinStatus.push_back(status);
    }
}

void DECRCCDecoderRc::MarkJoins(int outputNo, const BRONTEL_OUTPUT_DISPLAY_CFG& struCfg)
{
    const int windows = DECRCWindowCount(struCfg);
    // uDecChanNum is -1 before Init; raising it to 0 keeps it from turning into a huge size_t.
    const size_t count =
        std::min<size_t>(m_struDecRcData.m_vecDecJoinStatus.size(), std::max(m_struDecRcData.uDecChanNum, 0));
    for (size_t i = 0; i < count; ++i) {
        tagDecJoinStatus& status = m_struDecRcData.m_vecDecJoinStatus[i];
        // Channel 0 would match windows whose entry is 0, the value ReadDisplayCfg fills in before
        // reading.
        if (status.byDecChan == 0) continue;
        for (int w = 0; w < windows; ++w) {
            if (struCfg.byJoinedChannel[w] != status.byDecChan) continue;
            status.byState = tagDecJoinStatus::enumJoinedHere;
            status.bySlotNo = static_cast<uint8_t>(m_struDecRcData.uSlotNo);
            status.byDispChan = static_cast<uint8_t>(outputNo);
            status.bySubWnd = static_cast<uint8_t>(w + 1);
            // The first window wins: for channel 7 and windows showing 3, 7, 7, bySubWnd becomes
            // 2.
            break;
        }
    }
}

void DECRCCDecoderRc::SetJoinInfo(const BRONTEL_SUBDEC_ENTRY& struEntry)
{
    m_struDecRcData.byTrunkFlag = struEntry.byTrunk;
    m_struDecRcData.byBigScreenFlag = struEntry.byBigScreen;
    const size_t count = std::min<size_t>(m_struDecRcData.m_vecDecJoinStatus.size(), DECRC_JOIN_RECORDS);
    // Entries are matched by position, not by channel number. Records past DECRC_JOIN_RECORDS keep
    // their state.
    for (size_t i = 0; i < count; ++i) {
        const BRONTEL_SUBDEC_JOIN& join = struEntry.struJoins[i];
        tagDecJoinStatus& status = m_struDecRcData.m_vecDecJoinStatus[i];
        if (join.byJoined == 0)
            status.byState = tagDecJoinStatus::enumFree;
        else if (join.bySlot == static_cast<uint8_t>(m_struDecRcData.uSlotNo))
            status.byState = tagDecJoinStatus::enumJoinedHere;
        else
            status.byState = tagDecJoinStatus::enumJoinedOther;
        // Copied even for a free record, so these three fields mean nothing until the state has
        // been checked, as ClearOutputJoins does.
        status.bySlotNo = join.bySlot;
        status.byDispChan = join.byOutputNo;
        status.bySubWnd = join.byWindow;
    }
}

void DECRCCDecoderRc::ClearOutputJoins(int slotNo, int outputNo)
{
    for (tagDecJoinStatus& status : m_struDecRcData.m_vecDecJoinStatus)
        if (status.byState != tagDecJoinStatus::enumFree && status.bySlotNo == static_cast<uint8_t>(slotNo) &&
            status.byDispChan == outputNo)
            MakeFree(status);
}

void DECRCCDecoderRc::FreeChannel(int channel)
{
    for (tagDecJoinStatus& status : m_struDecRcData.m_vecDecJoinStatus)
        if (status.byDecChan == channel) MakeFree(status);
}

void DECRCCDecoderRc::ClearAllJoins()
{
    for (tagDecJoinStatus& status : m_struDecRcData.m_vecDecJoinStatus)
        MakeFree(status);
}

void DECRCCDecoderRc::MakeFree(tagDecJoinStatus& status)
{
    status.byState = tagDecJoinStatus::enumFree;
    status.bySlotNo = 0;
    status.byDispChan = 0;
    status.bySubWnd = 0;
}
