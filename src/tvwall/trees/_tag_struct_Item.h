// A reference to one group of the group and stream tree: its kind and the key of that kind.
#pragma once

#include "devices/CDecoder.h"
#include "devices/CMatrixDev.h"
#include "devices/CScreenCtrl.h"
#include "foundation/patterns/CHandle.h"

#include <cstdint>

struct _tag_struct_Item {
    // 1 stream group, 2 matrix group, 3 decoder group, 4 screen-controller group; 0 none.
    enum { enumNone = 0, enumStreamGroup = 1, enumMatrixGroup = 2, enumDecoderGroup = 3, enumScreenGroup = 4 };

    int32_t iKind = enumNone;
    int32_t iGroupID = -1;
    Korvane::CHandle<CMatrixDev> hMatrix;
    Korvane::CHandle<Korvane::CScreenCtrl> hScreenCtrl;
    Korvane::CHandle<Korvane::CDecoder> hDecoder;
};
