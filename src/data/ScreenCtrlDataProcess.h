// Table TInfo_ScreenCtrl of "ResourceSys.db": the screen controllers behind a server,
// and where each is placed on a wall screen.
#pragma once

#include "data/tagScreenCtrlData.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace ScreenCtrlDataProcess {

// The controllers of a server in controller-number order, without their placement.
void GetScreenCtrlsOfServer(std::vector<Korvane::tagScreenCtrlData>& ctrls, int32_t serverLsh);
// The controllers placed on a wall screen, with their placement.
void GetScreenCtrlsOfBackGround(std::vector<Korvane::tagScreenCtrlData>& ctrls, int32_t backGroundLsh);
void AddScreenCtrl(Korvane::tagScreenCtrlData& ctrl);
// Leaves the placement alone.
void UpdateScreenCtrl(const Korvane::tagScreenCtrlData& ctrl);
void UpdateScreenCtrlPosition(int32_t lsh, int32_t backGroundLsh, int32_t x, int32_t y);
void DeleteScreenCtrl(int32_t lsh);
void DeleteScreenCtrlsOfServer(int32_t serverLsh);

}  // namespace ScreenCtrlDataProcess
