// The thirteen table locks, one per table accessor group, built at load in
// this order (see StartupGlobals.h).
#pragma once

#include "foundation/KorvaneExport.h"

#include <Vekt.h>

enum {
    TABLE_LOCK_RECORDING_TIME = 0,  // TCfg_RecordingTime
    TABLE_LOCK_RECORD_SCHEDULE,     // TCfg_RecordSchedule
    TABLE_LOCK_USER,                // TInfo_User
    TABLE_LOCK_BIG_SCREEN_INFO,     // TInfo_BigScreenInfo
    TABLE_LOCK_DECODER,             // TInfo_Decoder
    TABLE_LOCK_DECODER_OUTPUT,      // TInfo_DecoderOutput, main accessor group
    TABLE_LOCK_MATRIX,              // TMatrix
    TABLE_LOCK_DECODER_OUTPUT2,     // TInfo_DecoderOutput, second accessor group
    TABLE_LOCK_SCREEN_BACKGROUND,   // TInfo_ScreenBackGround
    TABLE_LOCK_SCREEN_CTRL,         // TInfo_ScreenCtrl
    TABLE_LOCK_SCREEN_SERVER,       // TInfo_ScreenServer
    TABLE_LOCK_STREAM_ON_WALL,      // TInfo_StreamOnWall
    TABLE_LOCK_TVWALL,              // TInfo_TVWall
    TABLE_LOCK_COUNT
};

// The lock of a table accessor group; std::out_of_range outside 0 to TABLE_LOCK_COUNT - 1.
KORVANE_API Vekt_Mutex& TableLock(int iLock);
