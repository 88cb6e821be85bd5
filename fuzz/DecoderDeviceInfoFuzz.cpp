// Feeds arbitrary bytes to the reader of the device information a decoder login returns.
#include "devices/DecoderAbilityReader.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

void Read(const uint8_t* data, size_t size)
{
    Korvane::tagLoginDeviceInfo info;
    if (!Korvane::ReadLoginDeviceInfo(data, size, info)) return;
    (void)info.GetSerial();
    (void)Korvane::DecoderTypeOf(info);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Read(data, size);
    // As the login hands it over: zero-filled to its full size.
    std::vector<uint8_t> padded(Korvane::DECODER_DEVICE_INFO_SIZE, 0);
    if (size > 0) std::memcpy(padded.data(), data, size < padded.size() ? size : padded.size());
    Read(padded.data(), padded.size());
    return 0;
}
