// Table TInfo_ScreenBackGround of "ResourceSys.db": the wall screens, named grids of cells.
#pragma once

#include "data/tagMatrixBackGround.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace ScreenBackGroundDataProcess {

void GetAllBackGrounds(std::vector<tagMatrixBackGround>& backGrounds);
void AddBackGround(tagMatrixBackGround& backGround);
void UpdateBackGround(const tagMatrixBackGround& backGround);
void DeleteBackGround(int32_t lsh);
void DeleteAllBackGrounds();

}  // namespace ScreenBackGroundDataProcess
