// Table TInfo_TVWall of "ResourceSys.db": the one-value wall setting.
#pragma once

#include <cstdint>

struct tagTVWallData {
    int32_t uLsh;  // -1 until stored
    int32_t uCurOutputCfg;

    tagTVWallData() : uLsh(-1), uCurOutputCfg(0) {}
};

namespace TVWallDataProcess {

// The row of the lowest key; false, with the defaults, when there is none.
bool GetTVWall(tagTVWallData& tvWall);
void AddTVWall(tagTVWallData& tvWall);
void UpdateTVWall(const tagTVWallData& tvWall);
void DeleteTVWall(int32_t lsh);

}  // namespace TVWallDataProcess
