// Feeds arbitrary text to the simulator's device file reader: a text is read whole or refused
// with the place of its fault; loading it adds what reading it gives or nothing; every decoder
// it adds answers a login with its own credentials while online.
#include <Brontel.h>
#include <BrontelControl.h>
#include <BrontelDeviceDesc.h>

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

bool HasNul(const std::string& text)
{
    return text.find('\0') != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool s_quiet = (qInstallMessageHandler(Quiet), true);
    (void)s_quiet;

    const std::string text(reinterpret_cast<const char*>(data), size);
    BrontelDeviceSet set;
    std::string error;
    const bool parsed = BrontelControl_ParseDeviceText(text, set, &error);
    if (!parsed && error.empty()) std::abort();

    BrontelControl_Reset();
    std::string loadError;
    const bool loaded = BrontelControl_LoadDeviceText(text, &loadError);
    if (loaded && !parsed) std::abort();
    if (!loaded && loadError.empty()) std::abort();
    if (loaded) {
        int tried = 0;
        for (const BrontelDecoderDesc& decoder : set.decoders) {
            if (tried++ == 8) break;
            if (HasNul(decoder.address) || HasNul(decoder.user) || HasNul(decoder.password)) continue;
            if (!BrontelControl_HasDevice(decoder.address.c_str(), decoder.port)) std::abort();
            BRONTEL_DEVICE_INFO info{};
            const int id = BRONTEL_Login_V30(decoder.address.c_str(), decoder.port, decoder.user.c_str(),
                                             decoder.password.c_str(), &info);
            if ((id >= 0) != decoder.online) std::abort();
            if (id >= 0) {
                if (info.wDeviceType != decoder.deviceType) std::abort();
                BRONTEL_Logout_V30(id);
            }
        }
    }
    BrontelControl_Reset();
    return 0;
}
