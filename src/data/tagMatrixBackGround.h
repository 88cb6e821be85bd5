// One row of table TInfo_ScreenBackGround of "ResourceSys.db".
#pragma once

#include <cstdint>
#include <cstring>

struct tagMatrixBackGround {
    int32_t uLsh;  // -1 until stored
    char szBackgroundName[33];
    int32_t uRow;
    int32_t uColumn;

    tagMatrixBackGround()
    {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        uLsh = -1;
    }
};
