// One row of table TInfo_DecoderOutputRegion of "ResourceSys.db".
#pragma once

#include <cstdint>
#include <cstring>

namespace Korvane {

struct tagDecoderOutputRegionData {
    int32_t uDecoderOutputLsh;
    int32_t uRegionNo;
    char szRegionIndex[65];
    int32_t uUsage;

    tagDecoderOutputRegionData()
    {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        uDecoderOutputLsh = -1;
        uRegionNo = -1;
    }
};

}  // namespace Korvane
