// Table TInfo_DecoderOutput of "ResourceSys.db": the video outputs of the decoders.
#pragma once

#include "data/tagDecoderOutputData.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace DecoderOutputDataProcess {

// Every output in table order, in one read.
void GetAllOutputs(std::vector<Korvane::tagDecoderOutputData>& outputs);
// The same; `plainKeys` tells whether DecoderLSH, OutputNo, BackGroundLsh and ScreenType hold
// 32-bit integers only (Korvane::IsInt32Field), so that the rows can stand in for the readers below.
void GetAllOutputs(std::vector<Korvane::tagDecoderOutputData>& outputs, bool& plainKeys);
// These readers give the outputs in ascending output number.
void GetOutputsOfDecoder(std::vector<Korvane::tagDecoderOutputData>& outputs, int32_t decoderLsh);
void GetOutputsOfScreenType(std::vector<Korvane::tagDecoderOutputData>& outputs, int32_t screenType);
void GetOutputsOfBackGround(std::vector<Korvane::tagDecoderOutputData>& outputs, int32_t backGroundLsh,
                            int32_t screenType);
// BackGroundLsh is not written: a new row takes the column's default.
void AddOutput(Korvane::tagDecoderOutputData& output);
void UpdateOutput(const Korvane::tagDecoderOutputData& output);
// The deletes also remove the outputs' regions, window divisions and streams on the wall.
void DeleteOutput(int32_t lsh);
void DeleteOutputsOfDecoder(int32_t decoderLsh);

}  // namespace DecoderOutputDataProcess
