// The process-wide controller of big screens on the devices: joins, reads, modifies and clears the big-screen
// configuration (block 1140 / 1141) of matrices and decoders, keeps the device's list of joined screens in
// step, and opens, moves, raises and clears the rove windows of matrix big screens (1503 / 1202). It never
// logs a device in: every operation needs a matrix or decoder that is logged in. Every command of a decoder's
// big screen goes to channel screen + the decoder's big-screen base, a base of 0 counting as 1.
#pragma once

#include "devices/IBigScreenJoins.h"
#include "devices/MONITORINFO_ID.h"
#include "foundation/CBaseErrorCode.h"
#include "foundation/CSingleton.h"
#include "tvwall/monitorinfo/tagRowColumn.h"

#include <Brontel.h>

#include <QRect>

#include <map>
#include <vector>

class CBigScreenCtrl : public Korvane::CSingleton<CBigScreenCtrl>,
                       public Korvane::CBaseErrorCode,
                       public IBigScreenJoins {
public:
    // Cell entries of one big-screen record.
    enum { MAX_BIGSCREENNUM = 100 };
    // The device error after which a big-screen write is confirmed by reading it back, and the pause before.
    enum { CONFIRM_ERROR = 10, CONFIRM_PAUSE_MS = 1000 };

    // ---- Matrix big screens ----
    // Joins the cells into the screen. The main slot and channel go in (the main board's decode resource
    // when the matrix decodes big screens on a board) and come back as the device reports them.
    bool SetDecoderJoinConfig_Matrix(int iMatrixKey, int iScreenNo, const tagRowColumn& struRowColumn,
                                     const std::vector<tagBRONTEL_SINGLESCREENCFG>& vecSingleScreenCfg, int* piMainSlot,
                                     int* piMainChannel, int* piOutputNo);
    // A refused write returns false and keeps the device list's entry.
    bool ClearJoinConfig_Matrix(int iMatrixKey, int iScreenNo) override;
    bool GetJoinScreenInfo_Matrix(int iMatrixKey, int iScreenNo, tagBRONTEL_BIGSCREENCFG* pJoin) override;
    // Screens 0 to 15, each that could be read under its number.
    bool GetAllJoinScreenInfo_Matrix(int iMatrixKey, std::map<int, tagBRONTEL_BIGSCREENCFG>& mapJoins);

    // ---- Decoder big screens ----
    // Joins the cells into the screen of the big screen's decoder output; piError becomes -1 when no decode
    // channel is joined into window 0 of that output.
    bool SetDecoderJoinConfig_Decoder(const MONITORINFO_ID& struBigScreenID, int iScreenNo,
                                      const tagRowColumn& struRowColumn,
                                      const std::vector<tagBRONTEL_SINGLESCREENCFG>& vecSingleScreenCfg,
                                      int* piMainChannel, int* piOutputNo, int* piError);
    bool ClearJoinConfig_Decoder(int iDecoderKey, int iScreenNo) override;
    // Into the caller's record as the caller prepared it.
    bool GetJoinScreenInfo(int iDecoderKey, int iScreenNo, tagBRONTEL_BIGSCREENCFG* pJoin) override;
    // Writes the caller's record; after a confirming read the record holds the device's configuration.
    bool ModifyDecoderScreenInfo(int iDecoderKey, int iScreenNo, tagBRONTEL_BIGSCREENCFG* pJoin);

    // ---- Rove windows of a matrix big screen ----
    bool GetRoveScreenInfo(int iMatrixKey, int iScreenNo, BRONTEL_ALLWINCFG* pWindows);
    bool OpenRoveWindow(int iMatrixKey, int iScreenNo, int iInputIndex, int iLayerIndex, const QRect& rectWindow,
                        const QRect& rectBigScreen);
    bool MoveRoveWindow(int iMatrixKey, int iScreenNo, int iLayerIndex, const QRect& rectWindow,
                        const QRect& rectBigScreen);
    // Gives the window of that layer the top layer of the device's window list and moves every other window
    // at or above that layer down by one.
    bool RaiseRoveWindow(int iMatrixKey, int iScreenNo, int iLayerIndex);
    bool ClearRoveWindowByLayerIdex(int iMatrixKey, int iScreenNo, int iLayerIndex);

    // The login id of the logged-in matrix or decoder with that key; -1 when there is none or it is not
    // logged in.
    int LoginMatrix(int iMatrixKey);
    int LoginDecoder(int iDecoderKey);

    // Sets the display of the first output of the matrix board in that slot: one window with that decode
    // channel, or none with clear (which releases the channel). False when the board or its output is missing.
    bool SetMainSlotDisplay(int iMatrixKey, int iSlot, int iChannel, bool bClear);

    // The pause before a confirming read; tests put their own in. Null restores the real one.
    typedef void (*PauseFunction)(unsigned int uMilliseconds);
    static void SetPauseFunction(PauseFunction pfnPause);

private:
    friend class Korvane::CSingleton<CBigScreenCtrl>;

    CBigScreenCtrl();
    virtual ~CBigScreenCtrl();

    // The write-and-confirm rule of block 1141: a write refused with CONFIRM_ERROR counts when, after the
    // pause, the device holds what was written (enabled, rows, columns, cells; also the formats when asked);
    // the record then holds what was read and pbConfirmed is set. The texts go before the last error.
    bool WriteJoin(int iLoginId, int iChannel, tagBRONTEL_BIGSCREENCFG& struJoin, const char* pszWriteFailed,
                   const char* pszReadFailed, bool bCompareFormats, bool* pbConfirmed);
    // The first enabled window of that layer in the screen's list; -1 when there is none.
    static int FindWindowByLayer(const BRONTEL_ALLWINCFG& struWindows, int iLayerIndex);
    // Reads the screen's window list; logs a failed read with the text.
    static bool ReadWindows(int iLoginId, int iScreenNo, uint32_t uSizeWord, BRONTEL_ALLWINCFG& struWindows,
                            const char* pszReadFailed);
    static bool WriteWindow(int iLoginId, int iScreenNo, const BRONTEL_WINCFG& struWindow, const char* pszWriteFailed);

    static PauseFunction s_pfnPause;
};
