// Table TInfo_Decoder of "ResourceSys.db": the wall's decoders.
#pragma once

#include <vistrel/DecoderData.h>

#include <cstdint>
#include <vector>

namespace DecoderDataProcess {

// Every decoder, with the memory-only fields at their defaults.
void GetAllDecoders(std::vector<Korvane::tagDecoderData>& decoders);
// Reads the row into the record, which keeps its memory-only fields; a missing row leaves it as it was.
void GetDecoder(int32_t lsh, Korvane::tagDecoderData& decoder);
void AddDecoder(Korvane::tagDecoderData& decoder);
// Lsh_Matrix and SlotNum are not rewritten.
void UpdateDecoder(const Korvane::tagDecoderData& decoder);
// Removes the decoder with its outputs and their regions, window divisions and streams on the wall.
void DeleteDecoder(int32_t lsh);
void DeleteAllDecoders();

}  // namespace DecoderDataProcess
