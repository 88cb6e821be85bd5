// What the wall factory needs to create one monitor.
#pragma once

#include "devices/MONITORINFO_ID.h"
#include "tvwall/monitorinfo/tagRowColumn.h"

#include <QRect>

#include <cstdint>
#include <vector>

// A big screen joined on a matrix.
struct tagMatrixJoinScreenData {
    int32_t iMatrixKey;
    int32_t iScreenNo;  // on the matrix, from 0
    int32_t iOutputNo;  // of the big screen's main output
    int32_t iValue;

    tagMatrixJoinScreenData() : iMatrixKey(0), iScreenNo(-1), iOutputNo(-1), iValue(-1) {}
    bool CheckMatrixJoinData() const { return iMatrixKey != 0 && iScreenNo >= 0 && iOutputNo >= 1 && iValue >= 1; }
};

// A big screen joined on one decoder output.
struct tagDecoderJoinScreenData {
    int32_t iDecoderKey;
    int32_t iScreenNo;  // on the decoder, from 0
    int32_t iOutputNo;
    int32_t iValue;

    tagDecoderJoinScreenData() : iDecoderKey(0), iScreenNo(-1), iOutputNo(-1), iValue(-1) {}
    bool CheckDecoderJoinData() const { return iDecoderKey != 0 && iScreenNo >= 0 && iOutputNo >= 1 && iValue >= 1; }
};

// A rove window on a matrix big screen.
struct tagRoveData {
    int32_t iInputIndex;  // signal number of the window, from 1
    int32_t iLayerIndex;

    tagRoveData() : iInputIndex(-1), iLayerIndex(-1) {}
    bool CheckRoveData() const { return iInputIndex >= 1 && iLayerIndex >= 0; }
};

struct tagMonitorCreateData {
    enum { NAME_LEN = 64, KIND_WORDS = 4 };

    int32_t iScreenLsh;  // the wall screen the monitor lies on
    nameMonitorInfoData::MonitorInfoType enumInfoType;
    tagRowColumn struRowColumn;  // cells spanned
    char szName[NAME_LEN];       // of a screen-controller area or window
    MONITORINFO_ID struParentID;
    std::vector<MONITORINFO_ID> vecCellIDs;  // plain cells joined, row by row
    QRect rectMonitor;                       // a rove window's rectangle
    QRect rectBase;                          // its big screen's rectangle
    int32_t iRowIndex;                       // of the (first) cell
    int32_t iColumnIndex;
    // What the kind needs. A screen-controller area: words 0 and 1 are the controller's key and
    // type; a screen-controller window: words 0 to 2 its controller key, signal index and window.
    union {
        int32_t aiKindWords[KIND_WORDS];
        tagMatrixJoinScreenData struMatrixJoinScreenData;
        tagDecoderJoinScreenData struDecoderJoinScreenData;
        tagRoveData struRoveData;
    };

    tagMonitorCreateData();

    bool CheckBaseData() const
    {
        return struRowColumn.iRow >= 1 && struRowColumn.iColumn >= 1 && iRowIndex >= 0 && iColumnIndex >= 0;
    }
};
