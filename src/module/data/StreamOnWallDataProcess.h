// Table TInfo_StreamOnWall of "ResourceSys.db": the streams placed on one region of an output.
#pragma once

#include <cstdint>
#include <vector>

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

namespace StreamOnWallDataProcess {

void GetStreamsOnWall(std::vector<Korvane::tagStreamOnWall>& streams, int32_t outputLsh, int32_t regionNo);
void AddStreamOnWall(Korvane::tagStreamOnWall& stream);
void DeleteStreamsOnWall(int32_t outputLsh, int32_t regionNo);
void DeleteStreamOnWall(int32_t lsh);
void DeleteAllStreamsOnWall();

}  // namespace StreamOnWallDataProcess
