// One row of the outputs view of TInfo_DecoderOutput: an output with its global and local numbers.
#pragma once

#include <cstdint>

struct _tagMonitor {
    int32_t uGlobNum;
    int32_t uLocalNum;
    int32_t uLsh;
    int32_t uDecoderLsh;
    char szName[64];
    int32_t uOutputType;
    int32_t uOutputNo;
};
