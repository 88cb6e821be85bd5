// The device's record of one window on a big screen, kept by rove windows and copied whole.
#pragma once

#include <cstdint>
#include <cstring>

struct tagWindowConfigRecord {
    enum { SIZE = 40 };
    uint8_t abyData[SIZE];

    tagWindowConfigRecord() { std::memset(abyData, 0, sizeof(abyData)); }
};
