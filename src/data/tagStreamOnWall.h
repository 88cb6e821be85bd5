// One row of table TInfo_StreamOnWall of "ResourceSys.db".
#pragma once

#include <cstdint>

namespace Korvane {

struct tagStreamOnWall {
    int32_t uLsh;  // -1 until stored
    int32_t uDecoderOutputLsh;
    int32_t uRegionNo;
    int32_t uGroupLsh;   // stream group of the host's catalogue
    int32_t uStreamLsh;  // stream of the host's catalogue
    bool bStreamEnable;

    tagStreamOnWall()
        : uLsh(-1), uDecoderOutputLsh(-1), uRegionNo(-1), uGroupLsh(-1), uStreamLsh(-1), bStreamEnable(false)
    {
    }
};

}  // namespace Korvane
