// Records of the decode-resource bookkeeping: the join state of one decode channel, the channels a search
// hands out, the windows it releases, and the decoder and matrix data the resource objects keep.
#pragma once

#include "data/MatrixDataProcess.h"

#include <vistrel/DecoderData.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

// A matrix board has at most this many decode channels.
#define MATRIX_MAXDECSUBSYSTEMCHAN 4

// One decode channel of a decoder.
struct tagDecJoinStatus {
    uint8_t byDecChan;   // decode channel number
    uint8_t byState;     // 0 free, 1 joined on this decoder (its own slot), 2 joined on another slot of the matrix
    uint8_t bySlotNo;    // slot the channel is joined on
    uint8_t byDispChan;  // output number it is joined to
    uint8_t bySubWnd;    // window on that output, from 1

    enum { enumFree = 0, enumJoinedHere = 1, enumJoinedOther = 2 };
};

// A channel handed out by a search.
struct tagDecRcInfo {
    int32_t iSlotNo;
    int32_t iDecChan;
};

// A window to release on a decoder.
struct tagDecoderClearInfo {
    int32_t iDispChan;  // output number
    int32_t iSubWnd;    // window, from 1
};

// A window to release on one board of a matrix.
struct tagDecRcMatrixClearInfo {
    int32_t iBoardKey;
    int32_t iDispChan;
    int32_t iSubWnd;
};

// The decoder data a resource object keeps.
struct tagDecRcDecoderData {
    Korvane::tagDecoderData struDecoder;  // its uLsh is the object's key
    uint8_t byDecChanNum;
    uint8_t byStartDecChan;

    tagDecRcDecoderData() : byDecChanNum(0), byStartDecChan(1) {}
    explicit tagDecRcDecoderData(const Korvane::tagDecoderData& decoder)
        : struDecoder(decoder), byDecChanNum(0), byStartDecChan(1)
    {
    }
};

// The matrix resource record (204 bytes); the first word is the matrix key.
struct tagDecRcMatrixData {
    int32_t uLsh;
    char szDeviceIP[65];
    char szUserName[65];
    char szUserPwd[65];
    uint16_t wPort;

    tagDecRcMatrixData() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }
};

static_assert(sizeof(tagDecRcMatrixData) == 204, "matrix resource record");
static_assert(offsetof(tagDecRcMatrixData, szDeviceIP) == 4, "matrix resource record");
static_assert(offsetof(tagDecRcMatrixData, wPort) == 200, "matrix resource record");

// The resource record of a stored matrix: its key, address, user name, password (each at most 64
// characters) and port.
tagDecRcMatrixData MakeDecRcMatrixData(const _tagMatrix& struMatrix);
