// Decode resources of a decoder whose outputs may use any of its channels (device types 28 and 701).
#pragma once

#include "devices/DECRCCDecoder.h"

class DECRCCDecoder_HostTamo_HD : public DECRCCDecoder {
public:
    DECRCCDecoder_HostTamo_HD() = default;
    explicit DECRCCDecoder_HostTamo_HD(const Korvane::tagDecoderData& data) : DECRCCDecoder(data) {}

    uint8_t GetDecoderType() const override;
    // Refreshes from the device, then searches every channel.
    bool GetOutputRc(int outputNo, int needed, std::vector<tagDecRcInfo>& out, tagDecJoinStatus& blocking) override;
};
