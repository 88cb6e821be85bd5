// One read of a whole table in place of one query per device during the start-up.
#pragma once

#include "data/tagBigScreenInfo.h"
#include "data/tagDecoderOutputData.h"
#include "data/tagDecoderOutputRegionData.h"
#include "foundation/CNoncopyable.h"

#include <cstdint>
#include <vector>

// For its life, the readers that the device load calls once per decoder, output or wall screen
// answer from one read of their whole table, made on first use: GetOutputsOfDecoder and
// GetOutputsOfBackGround (TInfo_DecoderOutput), GetRegions (TInfo_DecoderOutputRegion) and
// GetBigScreens (TInfo_BigScreenInfo). It needs a transaction open on "ResourceSys.db" (a
// CSQLite3ReadScope), in which no one else can change the rows; from the first write on that
// connection, or once the transaction ends, it answers nothing more and the readers query as
// usual; so do they for a table whose key or order columns hold other values than 32-bit
// integers (NULL, texts). One at a time (a second one while one lives does nothing), for the
// thread that made it; the readers of other threads always query.
class CDeviceRowsPreload : public Korvane::CNoncopyable {
public:
    CDeviceRowsPreload();
    ~CDeviceRowsPreload();

    // For the readers: true with the rows in place (the vector cleared first), in the readers'
    // order; false when the caller must query.
    static bool OutputsOfDecoder(int32_t decoderLsh, std::vector<Korvane::tagDecoderOutputData>& outputs);
    static bool OutputsOfBackGround(int32_t backGroundLsh, int32_t screenType,
                                    std::vector<Korvane::tagDecoderOutputData>& outputs);
    static bool Regions(int32_t outputLsh, std::vector<Korvane::tagDecoderOutputRegionData>& regions);
    static bool BigScreens(int32_t matrixLsh, int32_t decoderLsh, std::vector<tagBigScreenInfo>& bigScreens);

    // How many readers it answered (for tests and measurements).
    static int AnsweredCount();

private:
    struct State;
    // The preload of the calling thread that may still answer, or null.
    static State* Usable();

    // Read and written by the owner thread only.
    static State* s_pActive;

    State* m_pState;
};
