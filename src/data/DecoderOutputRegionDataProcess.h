// Table TInfo_DecoderOutputRegion of "ResourceSys.db": the regions of an output,
// each named by output key and region number.
#pragma once

#include "data/tagDecoderOutputRegionData.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace DecoderOutputRegionDataProcess {

// Every region in table order, in one read.
void GetAllRegions(std::vector<Korvane::tagDecoderOutputRegionData>& regions);
// The same; `plainKeys` tells whether DecoderOutputLSH holds 32-bit integers only (Korvane::IsInt32Field).
void GetAllRegions(std::vector<Korvane::tagDecoderOutputRegionData>& regions, bool& plainKeys);
void GetRegions(std::vector<Korvane::tagDecoderOutputRegionData>& regions, int32_t outputLsh);
void AddRegion(const Korvane::tagDecoderOutputRegionData& region);
void UpdateRegion(const std::string& regionIndex, int32_t usage, int32_t outputLsh, int32_t regionNo);
void DeleteRegion(int32_t outputLsh, int32_t regionNo);
void DeleteAllRegions();

}  // namespace DecoderOutputRegionDataProcess
