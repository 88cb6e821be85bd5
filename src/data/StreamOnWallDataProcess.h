// Table TInfo_StreamOnWall of "ResourceSys.db": the streams placed on one region of an output.
#pragma once

#include "data/tagStreamOnWall.h"

#include <cstdint>
#include <vector>

namespace StreamOnWallDataProcess {

void GetStreamsOnWall(std::vector<Korvane::tagStreamOnWall>& streams, int32_t outputLsh, int32_t regionNo);
void AddStreamOnWall(Korvane::tagStreamOnWall& stream);
void DeleteStreamsOnWall(int32_t outputLsh, int32_t regionNo);
void DeleteStreamOnWall(int32_t lsh);
void DeleteAllStreamsOnWall();

}  // namespace StreamOnWallDataProcess
