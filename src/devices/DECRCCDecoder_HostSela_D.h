// Decode resources of a decoder whose outputs each own four channels (device type 27): two BNC outputs
// share four, the first VGA output may use all.
#pragma once

#include "devices/DECRCCDecoder.h"

class DECRCCDecoder_HostSela_D : public DECRCCDecoder {
public:
    DECRCCDecoder_HostSela_D() = default;
    explicit DECRCCDecoder_HostSela_D(const Korvane::tagDecoderData& data) : DECRCCDecoder(data) {}

    uint8_t GetDecoderType() const override;
    bool GetOutputRc(int outputNo, int needed, std::vector<tagDecRcInfo>& out, tagDecJoinStatus& blocking) override;
};
