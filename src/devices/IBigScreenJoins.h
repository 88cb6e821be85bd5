// The reads and clears of the join blocks (1140 / 1141) of the devices' big screens that
// the big-screen lists need. The module installs the TV wall's big-screen controller at
// start-up; until then every read and clear fails, so no device big screen is listed.
#pragma once

#include "foundation/CUpwardPort.h"

#include <Brontel.h>

class IBigScreenJoins {
public:
    virtual ~IBigScreenJoins() = default;

    virtual bool GetJoinScreenInfo(int iDecoderKey, int iScreenIndex, tagBRONTEL_BIGSCREENCFG* pJoin) = 0;
    virtual bool GetJoinScreenInfo_Matrix(int iMatrixKey, int iScreenNo, tagBRONTEL_BIGSCREENCFG* pJoin) = 0;
    virtual bool ClearJoinConfig_Decoder(int iDecoderKey, int iScreenIndex) = 0;
    virtual bool ClearJoinConfig_Matrix(int iMatrixKey, int iScreenNo) = 0;

    static Korvane::CUpwardPort<IBigScreenJoins>& Port();
    // The installed implementation or the default; never null.
    static IBigScreenJoins* Get() { return Port().Get(); }
};
