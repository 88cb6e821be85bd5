// Table TInfo_Decoder of "ResourceSys.db": the wall's decoders.
#pragma once

#include "foundation/db/tagUnreadablePassword.h"

#include <vistrel/DecoderData.h>

#include <cstdint>
#include <vector>

namespace DecoderDataProcess {

// Every decoder, with the memory-only fields at their defaults. A stored password that cannot
// be read raises CError naming the row and the key file. A stored port outside 1-65535 reads as 0
// (here and below).
void GetAllDecoders(std::vector<Korvane::tagDecoderData>& decoders);
// The same, but a row whose stored password cannot be read is returned with an empty password
// and reported in `unreadable` (cleared first) with its key and the error; the other rows read
// as usual. UpdateDecoder of such a record keeps the stored value.
void GetAllDecoders(std::vector<Korvane::tagDecoderData>& decoders,
                    std::vector<Korvane::tagUnreadablePassword>& unreadable);
// The same, and each row whose stored port is outside 1-65535 is reported in `badPorts` (cleared
// first; CError code 4 naming the row and the value).
void GetAllDecoders(std::vector<Korvane::tagDecoderData>& decoders,
                    std::vector<Korvane::tagUnreadablePassword>& unreadable,
                    std::vector<Korvane::tagUnreadablePassword>& badPorts);
// Reads the row into the record, which keeps its memory-only fields; a missing row leaves it as it was.
void GetDecoder(int32_t lsh, Korvane::tagDecoderData& decoder);
// The same, with an unreadable password reported as GetAllDecoders reports it.
void GetDecoder(int32_t lsh, Korvane::tagDecoderData& decoder, std::vector<Korvane::tagUnreadablePassword>& unreadable);
void AddDecoder(Korvane::tagDecoderData& decoder);
// Lsh_Matrix and SlotNum are not rewritten. An empty password keeps a stored one that cannot be read,
// port 0 the stored port (one outside 1-65535 reads as 0).
void UpdateDecoder(const Korvane::tagDecoderData& decoder);
// Removes the decoder with its outputs and their regions, window divisions and streams on the wall.
void DeleteDecoder(int32_t lsh);
void DeleteAllDecoders();

}  // namespace DecoderDataProcess
