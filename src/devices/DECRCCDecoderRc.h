// The join records of one decoder's decode channels: which channel is joined to which window of which
// output, on which slot.
#pragma once

#include "devices/DECRCRecords.h"

#include <Brontel.h>

#include <cstdint>
#include <vector>

struct tagDecRcData {
    int32_t uLsh;         // decoder key, 0 until initialised
    int32_t uDecChanNum;  // -1 until initialised
    int32_t uSlotNo;      // -1 until initialised
    uint8_t byTrunkFlag;
    uint8_t byBigScreenFlag;
    std::vector<tagDecJoinStatus> m_vecDecJoinStatus;  // one record per channel, in channel order

    tagDecRcData() : uLsh(0), uDecChanNum(-1), uSlotNo(-1), byTrunkFlag(0), byBigScreenFlag(0) {}
};

class DECRCCDecoderRc {
public:
    DECRCCDecoderRc() = default;
    virtual ~DECRCCDecoderRc() = default;

    // One free record for each channel from startChan on; both flags cleared.
    void Init(int key, int slotNo, int startChan, int chanNum);
    void GetRcData(tagDecRcData& data) const { data = m_struDecRcData; }
    const tagDecRcData& GetRcData() const { return m_struDecRcData; }

    int GetKey() const { return m_struDecRcData.uLsh; }
    int GetSlotNo() const { return m_struDecRcData.uSlotNo; }
    int GetChanNum() const { return static_cast<int>(m_struDecRcData.m_vecDecJoinStatus.size()); }
    bool IsTrunk() const { return m_struDecRcData.byTrunkFlag == 1; }
    bool IsBigScreen() const { return m_struDecRcData.byBigScreenFlag == 1; }

    // Marks every channel shown in one of the output's first windows joined there (state 1, own slot, the
    // output, the first such window from 1).
    void MarkJoins(int outputNo, const BRONTEL_OUTPUT_DISPLAY_CFG& struCfg);
    // Flags and the join records of a matrix board (at most 4).
    void SetJoinInfo(const BRONTEL_SUBDEC_ENTRY& struEntry);
    // Every record joined on that slot to that output becomes free.
    void ClearOutputJoins(int slotNo, int outputNo);
    void FreeChannel(int channel);
    void ClearAllJoins();

private:
    static void MakeFree(tagDecJoinStatus& status);

    tagDecRcData m_struDecRcData;
};
