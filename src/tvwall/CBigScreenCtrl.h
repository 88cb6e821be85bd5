// The process-wide controller of big screens on the devices: reads and clears the join
// configuration (block 1140 / 1141) of a decoder's or a matrix's big screens and keeps the
// device's list of joined screens in step.
#pragma once

#include "foundation/CBaseErrorCode.h"
#include "foundation/CSingleton.h"
#include "devices/IBigScreenJoins.h"

#include <Brontel.h>

class CBigScreenCtrl : public Korvane::CSingleton<CBigScreenCtrl>,
                       public Korvane::CBaseErrorCode,
                       public IBigScreenJoins {
public:
    // The decoder's join block of that big-screen index, read on the channel index + the
    // decoder's first big-screen number (uAbilityFlag2). False when the decoder is missing,
    // cannot log in or the read fails.
    bool GetJoinScreenInfo(int iDecoderKey, int iScreenIndex, tagBRONTEL_BIGSCREENCFG* pJoin) override;
    // The matrix's join block of that screen number (the channel). False when the matrix
    // cannot log in or the read fails.
    bool GetJoinScreenInfo_Matrix(int iMatrixKey, int iScreenNo, tagBRONTEL_BIGSCREENCFG* pJoin) override;
    // Clears the use flag of the decoder's big screen on the channel the read uses and, once
    // written, drops it from the decoder's device big screens. False for negative arguments,
    // a missing decoder, a failed login, read or write.
    bool ClearJoinConfig_Decoder(int iDecoderKey, int iScreenIndex) override;
    // Clears the use flag of the matrix's screen (a failed write is only logged), releases the
    // main board's display when the matrix reserves no resources itself, and drops the screen
    // from the matrix's device big screens. False for negative arguments, a failed login or read.
    bool ClearJoinConfig_Matrix(int iMatrixKey, int iScreenNo) override;

    // The login id of the matrix or decoder with that key, logged in when it is not; -1 when
    // there is none or it cannot log in.
    int LoginMatrix(int iMatrixKey);
    int LoginDecoder(int iDecoderKey);

    // Sets the display of the first output of the matrix board in that slot: one window with
    // that channel, or none with clear. False when the board or its output is missing.
    bool SetMainSlotDisplay(int iMatrixKey, int iSlot, int iChannel, bool bClear);

private:
    friend class Korvane::CSingleton<CBigScreenCtrl>;

    CBigScreenCtrl();
    virtual ~CBigScreenCtrl();
};
