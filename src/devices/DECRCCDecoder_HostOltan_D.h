// Decode resources of a decoder whose outputs may use any of its channels.
#pragma once

#include "devices/DECRCCDecoder.h"

class DECRCCDecoder_HostOltan_D : public DECRCCDecoder {
public:
    DECRCCDecoder_HostOltan_D() = default;
    explicit DECRCCDecoder_HostOltan_D(const Korvane::tagDecoderData& data) : DECRCCDecoder(data) {}

    uint8_t GetDecoderType() const override;
    // Refreshes from the device, then searches every channel.
    bool GetOutputRc(int outputNo, int needed, std::vector<tagDecRcInfo>& out, tagDecJoinStatus& blocking) override;
};
