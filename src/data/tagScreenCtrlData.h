// One row of table TInfo_ScreenCtrl of "ResourceSys.db".
#pragma once

#include <cstdint>
#include <cstring>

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
