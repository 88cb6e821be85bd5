// Feeds arbitrary bytes to the reader of the board ability of a card server (624) and to
// what the decoder derives from it for its outputs.
#include "devices/DecoderAbilityReader.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

void Read(const uint8_t* data, size_t size)
{
    Korvane::tagBoardAbilities abilities;
    if (!Korvane::ReadBoardAbility(data, size, abilities)) return;
    (void)abilities.GetChannelCount();
    for (bool hd : {false, true}) {
        for (int number : abilities.GetOutputNumbers(hd)) {
            size_t board = 0;
            size_t output = 0;
            const int type = hd ? Korvane::CDecOutput::enumTypeHD : Korvane::CDecOutput::enumTypeBNC;
            if (!Korvane::FindBoardOfOutput(abilities, type, number, board, output)) continue;
            const Korvane::tagBoardAbility& found = abilities.vcBoards.at(board);
            (void)found.vcDivideTypes.at(output);
            (void)Korvane::BoardOutputTypes(found);
            (void)Korvane::BoardDispAbility(found);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Read(data, size);
    std::vector<uint8_t> padded(Korvane::DECODER_BOARD_ABILITY_SIZE, 0);
    if (size > 0) std::memcpy(padded.data(), data, size < padded.size() ? size : padded.size());
    Read(padded.data(), padded.size());
    return 0;
}
