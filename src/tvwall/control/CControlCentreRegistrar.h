// Registers each loaded decoder with the control centre, reached at each registration.
#pragma once

#include "devices/IDecoderRegistrar.h"

class CControlCentreRegistrar : public IDecoderRegistrar {
public:
    bool RegisterDecoder(const Korvane::CHandle<Korvane::CDecoder>& hDecoder) override;
};
