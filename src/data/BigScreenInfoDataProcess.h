// Table TInfo_BigScreenInfo of "ResourceSys.db": the big screens joined on a decoder or a
// matrix, named by matrix key, decoder key and big-screen number together.
#pragma once

#include "data/tagBigScreenInfo.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace BigScreenInfoDataProcess {

void GetAllBigScreens(std::vector<tagBigScreenInfo>& bigScreens);
// The same; `plainKeys` tells whether MatrixLsh and DecLsh hold 32-bit integers only (Korvane::IsInt32Field).
void GetAllBigScreens(std::vector<tagBigScreenInfo>& bigScreens, bool& plainKeys);
void GetBigScreens(int32_t matrixLsh, int32_t decoderLsh, std::vector<tagBigScreenInfo>& bigScreens);
void AddBigScreen(tagBigScreenInfo& bigScreen);
// The big screen's row in place of any with its matrix, decoder and number, in one transaction: on a
// failure (CError) the rows stay as they were.
void ReplaceBigScreen(tagBigScreenInfo& bigScreen);
void DeleteBigScreen(int32_t matrixLsh, int32_t decoderLsh, int32_t bigScreenId);
void DeleteByBackGround(int32_t backGroundLsh);
void DeleteBigScreensOfDevice(int32_t matrixLsh, int32_t decoderLsh);

}  // namespace BigScreenInfoDataProcess
