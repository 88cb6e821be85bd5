// One row of table TInfo_DecoderOutput of "ResourceSys.db".
#pragma once

#include <cstdint>
#include <cstring>

namespace Korvane {

struct tagDecoderOutputData {
    // Split layout of an output: its number of windows.
    enum DivideType : int32_t {
        enumDivide1 = 1,
        enumDivide4 = 4,
        enumDivide9 = 9,
        enumDivide16 = 16,
    };

    int32_t uLsh;  // -1 until stored
    char szName[65];
    int32_t uDecoderLsh;
    int32_t uOutputNo;    // output number on the device
    int32_t uOutputType;  // 0 BNC, 1 VGA, 2 HDMI, 3 DVI
    bool bIsEnable;
    int32_t uDivideType;     // a DivideType
    int32_t uBackGroundLsh;  // wall screen the output is placed on
    int32_t uXPos;
    int32_t uYPos;
    int32_t uWidth;
    int32_t uHeight;
    int32_t uEnableWnd;
    int32_t uScreenType;

    tagDecoderOutputData()
    {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        uLsh = -1;
        uDecoderLsh = -1;
        uOutputNo = -1;
        uDivideType = enumDivide1;
        uBackGroundLsh = -1;
        uScreenType = 1;
    }
};

}  // namespace Korvane
