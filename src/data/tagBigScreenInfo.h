// One row of table TInfo_BigScreenInfo of "ResourceSys.db".
#pragma once

#include <cstdint>
#include <cstring>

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
