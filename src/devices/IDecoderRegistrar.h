// Registers each loaded decoder with the TV wall's control centre, which makes its decode-resource
// object. The module installs the control centre at start-up; until then no decoder is registered
// and the decoder manager makes the resource object itself.
#pragma once

#include "devices/CDecoder.h"
#include "foundation/CUpwardPort.h"

class IDecoderRegistrar {
public:
    virtual ~IDecoderRegistrar() = default;

    // False when the decoder was not registered.
    virtual bool RegisterDecoder(const Korvane::CHandle<Korvane::CDecoder>& hDecoder) = 0;

    static Korvane::CUpwardPort<IDecoderRegistrar>& Port();
    // The installed implementation or the default; never null.
    static IDecoderRegistrar* Get() { return Port().Get(); }
};
