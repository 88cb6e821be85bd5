/*
 * Supplies the default registrar behind the port; it ignores the decoder handle and refuses, so
 * callers must check the result and be ready to do without registration.
 */
#include "devices/IDecoderRegistrar.h"

#include "devices/LogCategory.h"
#include "foundation/CNotInstalledNotice.h"

namespace {

// No control centre: nothing registered.
class CNoDecoderRegistrar : public IDecoderRegistrar {
public:
    bool RegisterDecoder(const Korvane::CHandle<Korvane::CDecoder>&) override { return m_notice.Refuse(); }

private:
    Korvane::CNotInstalledNotice m_notice{&lcDevices, "IDecoderRegistrar"};
};

}  // namespace

Korvane::CUpwardPort<IDecoderRegistrar>& IDecoderRegistrar::Port()
{
    return Korvane::CUpwardPort<IDecoderRegistrar>::WithDefault<CNoDecoderRegistrar>();
}
