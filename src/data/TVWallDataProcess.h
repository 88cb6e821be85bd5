// Table TInfo_TVWall of "ResourceSys.db": the one-value wall setting.
#pragma once

#include "data/tagTVWallData.h"

#include <cstdint>

namespace TVWallDataProcess {

// The row of the lowest key; false, with the defaults, when there is none.
bool GetTVWall(tagTVWallData& tvWall);
void AddTVWall(tagTVWallData& tvWall);
void UpdateTVWall(const tagTVWallData& tvWall);
void DeleteTVWall(int32_t lsh);

}  // namespace TVWallDataProcess
