// Table TInfo_BigScreenInfo of "ResourceSys.db": the big screens joined on a decoder or a
// matrix, named by matrix key, decoder key and big-screen number together.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

struct tagBigScreenInfo {
    int32_t uLsh;  // 0 until stored
    char szBigScreenName[33];
    int32_t uMatrixLsh;    // owning matrix, or 0
    int32_t uDecLsh;       // owning decoder, or 0
    int32_t uBigScreenID;  // number on its device
    int32_t uBackGroundLsh;
    int32_t uXPos;
    int32_t uYPos;

    tagBigScreenInfo()
    {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        uBigScreenID = -1;
    }
};

namespace BigScreenInfoDataProcess {

void GetAllBigScreens(std::vector<tagBigScreenInfo>& bigScreens);
void GetBigScreens(int32_t matrixLsh, int32_t decoderLsh, std::vector<tagBigScreenInfo>& bigScreens);
void AddBigScreen(tagBigScreenInfo& bigScreen);
void DeleteBigScreen(int32_t matrixLsh, int32_t decoderLsh, int32_t bigScreenId);
void DeleteByBackGround(int32_t backGroundLsh);
void DeleteBigScreensOfDevice(int32_t matrixLsh, int32_t decoderLsh);

}  // namespace BigScreenInfoDataProcess
