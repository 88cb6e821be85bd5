// Decode resources of a decoder board inside a matrix (device types 102, 131, 132, 133): its channel
// records belong to the matrix's list of boards, and its searches are the matrix's.
#pragma once

#include "devices/DECRCCDecoder.h"

class DECRCCDecoder_Matrix : public DECRCCDecoder {
public:
    DECRCCDecoder_Matrix() = default;
    explicit DECRCCDecoder_Matrix(const Korvane::tagDecoderData& data) : DECRCCDecoder(data) {}

    uint8_t GetDecoderType() const override;
    // The matrix's search for this board, walking the other boards from the last to the first.
    bool GetOutputRc(int outputNo, int needed, std::vector<tagDecRcInfo>& out, tagDecJoinStatus& blocking) override;
    // At most four channels; the records join the list of the board's matrix when it is registered.
    bool SetDecChanInfo(uint8_t startChan, uint8_t chanNum) override;
    // The board's matrix refreshes from the device.
    bool RefreshMatrixRc();

    int GetMatrixKey() const { return m_struDecRcDecoderData.struDecoder.uLshMatrix; }
};
