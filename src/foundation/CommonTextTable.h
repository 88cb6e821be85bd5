// Fixed texts of the client library, one record of fields laid end to end.
#pragma once

#include <cstddef>

enum {
    COMMON_CHANNEL_KIND_COUNT = 3,
    COMMON_OUTPUT_KIND_COUNT = 5,
    COMMON_ALARM_NAME_COUNT = 11,
};

struct CommonTextTable {
    char szNotSameTable[129];  // "Not the same table: "
    char szNoTable[129];       // "no table: "
    // "Camera", "IPCamera", "ZeroCamera".
    char szChannelKind[COMMON_CHANNEL_KIND_COUNT][63];
    // By output-type index: 0 "BNC", 1 "VGA", 2 "HDMI", 3 "DVI", 4 "HD".
    char szOutputKind[COMMON_OUTPUT_KIND_COUNT][63];
    // Alarm 1 "Sensor alarm" to alarm 11 "Alarm for record error", from index 0.
    char szAlarmName[COMMON_ALARM_NAME_COUNT][257];
};

static_assert(sizeof(CommonTextTable) == 2 * 129 + 8 * 63 + 11 * 257, "the fields lie without gaps");
