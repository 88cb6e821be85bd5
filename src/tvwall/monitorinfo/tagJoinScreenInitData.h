// What a big screen on a matrix or on a decoder output is initialised from.
#pragma once

#include "devices/MONITORINFO_ID.h"
#include "tvwall/monitorinfo/tagRowColumn.h"

#include <QRect>

#include <cstdint>
#include <vector>

struct tagJoinScreenInitData {
    MONITORINFO_ID struMonitorID;
    int32_t iRow;  // of the first cell
    int32_t iColumn;
    int32_t iScreenLsh;
    int32_t iDeviceKey;   // matrix key, or decoder key
    int32_t iSecondWord;  // matrix: screen number; decoder: output number
    int32_t iThirdWord;
    int32_t iFourthWord;  // matrix: value; decoder: screen number
    tagRowColumn struRowColumn;
    std::vector<MONITORINFO_ID> vecCellIDs;  // the joined plain cells, row by row
    QRect rectFirstCell;

    tagJoinScreenInitData()
        : iRow(-1),
          iColumn(-1),
          iScreenLsh(0),
          iDeviceKey(0),
          iSecondWord(-1),
          iThirdWord(0),
          iFourthWord(-1),
          rectFirstCell(0, 0, 0, 0)
    {
    }

    bool CheckMatrixData() const
    {
        return iRow >= 0 && iColumn >= 0 && iScreenLsh >= 1 && iDeviceKey >= 1 && iSecondWord >= 0 && iThirdWord >= 1 &&
               iFourthWord > 0;
    }
    bool CheckDecoderData() const
    {
        return iRow >= 0 && iColumn >= 0 && iScreenLsh >= 1 && iDeviceKey >= 1 && iSecondWord >= 1 && iThirdWord >= 1 &&
               iFourthWord >= 0;
    }
};
