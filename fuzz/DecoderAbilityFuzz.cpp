// Feeds arbitrary bytes to the reader of the standard decoder ability (608) and to what the
// decoder derives from it for its outputs.
#include "devices/DecoderAbilityReader.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

void Read(const uint8_t* data, size_t size)
{
    Korvane::tagDecoderAbility ability;
    if (!Korvane::ReadDecoderAbility(data, size, ability)) return;
    for (int type = 0; type < 5; ++type) {
        const int count = type < 4 ? ability.struKinds[type].iCount : 1;
        const int first = type < 4 ? ability.struKinds[type].iFirstNo : 0;
        for (int i = 0; i < count; ++i)
            (void)Korvane::FindOutputDivideTypes(ability, type, first + i);
        (void)Korvane::OutputDispAbility(ability, type);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Read(data, size);
    std::vector<uint8_t> padded(Korvane::DECODER_ABILITY_SIZE, 0);
    if (size > 0) std::memcpy(padded.data(), data, size < padded.size() ? size : padded.size());
    Read(padded.data(), padded.size());
    return 0;
}
