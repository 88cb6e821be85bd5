// Table TInfo_ScreenCtrl of "ResourceSys.db": the screen controllers behind a server,
// and where each is placed on a wall screen.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

namespace Korvane {

struct tagScreenCtrlData {
    int32_t uLsh;  // -1 until stored
    char szName[65];
    int32_t uServerLsh;
    int32_t uCtrlNo;
    int32_t uCtrlType;
    char szPortText[65];  // "COM%02d" of uPortNum
    char szReserved2[65];
    char szReserved3[65];
    char szTypeText[257];
    int32_t uPortNum;
    int32_t uRowNum;
    int32_t uColumnNum;
    int32_t uBackLsh;  // wall screen the controller is placed on
    int32_t uXPos;
    int32_t uYPos;
    // Serial-port settings and signal bases, in the device's own codes; not stored.
    int32_t uBaudRate;
    int32_t uDataBit;
    int32_t uStopBit;
    int32_t uParity;
    int32_t uSignalBase1;
    int32_t uSignalBase2;
    int32_t uSignalBase3;

    tagScreenCtrlData()
    {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        uLsh = -1;
        uCtrlNo = 1000;
    }
};

}  // namespace Korvane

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
