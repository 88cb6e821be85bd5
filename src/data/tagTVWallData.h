// One row of table TInfo_TVWall of "ResourceSys.db".
#pragma once

#include <cstdint>

struct tagTVWallData {
    int32_t uLsh;  // -1 until stored
    int32_t uCurOutputCfg;

    tagTVWallData() : uLsh(-1), uCurOutputCfg(0) {}
};
