// The general block of a decoder (commands 1100 / 1101).
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// The 180 bytes are packed without gaps. A new field has to take its bytes from a reserved array,
// or every later offset moves and the asserts below fail.
struct tagDeviceGeneralData {
    uint32_t dwHeader;
    char szDeviceName[32];
    uint32_t dwDeviceNumber;
    uint8_t byRes1[4];
    char szSerialNumber[48];
    // The top byte picks the format. 0x04010203 has 4 there, so it is major 4, minor 1, revision
    // 0x0203 = 515; 0x00030002 has 0 there, so it is major 3, minor 2.
    uint32_t
        dwSoftwareVersion;  // bits 24-31 set: major 24-31, minor 16-23, revision 0-15; else major 16-31, minor 0-15
    // The parts come out as value >> 16 for the year field, (value >> 8) & 0xFF for the month and
    // value & 0xFF for the day.
    uint32_t dwSoftwareBuildDate;  // year 16-31, month 8-15, day 0-7
    uint32_t dwDecodingVersion;    // major 16-31, minor 0-15
    uint32_t dwDecodingBuildDate;
    uint32_t dwPanelVersion;
    uint32_t dwHardwareVersion;
    // Bytes 116 and 117 hold the two alarm counts here and in tagDeviceSummaryData alike.
    uint8_t byAlarmInNum;   // analog alarm inputs
    uint8_t byAlarmOutNum;  // analog alarm outputs
    uint8_t byRes2[6];
    uint8_t byChannelNum;  // analog channels
    uint8_t byRes3[13];
    uint16_t wDeviceType;
    char szDeviceTypeName[40];
};
#pragma pack(pop)

static_assert(sizeof(tagDeviceGeneralData) == 180, "tagDeviceGeneralData layout");
static_assert(offsetof(tagDeviceGeneralData, szDeviceName) == 4, "tagDeviceGeneralData layout");
static_assert(offsetof(tagDeviceGeneralData, dwDeviceNumber) == 36, "tagDeviceGeneralData layout");
static_assert(offsetof(tagDeviceGeneralData, szSerialNumber) == 44, "tagDeviceGeneralData layout");
static_assert(offsetof(tagDeviceGeneralData, dwSoftwareVersion) == 92, "tagDeviceGeneralData layout");
static_assert(offsetof(tagDeviceGeneralData, dwSoftwareBuildDate) == 96, "tagDeviceGeneralData layout");
static_assert(offsetof(tagDeviceGeneralData, dwDecodingVersion) == 100, "tagDeviceGeneralData layout");
static_assert(offsetof(tagDeviceGeneralData, dwDecodingBuildDate) == 104, "tagDeviceGeneralData layout");
static_assert(offsetof(tagDeviceGeneralData, dwPanelVersion) == 108, "tagDeviceGeneralData layout");
static_assert(offsetof(tagDeviceGeneralData, dwHardwareVersion) == 112, "tagDeviceGeneralData layout");
static_assert(offsetof(tagDeviceGeneralData, byAlarmInNum) == 116, "tagDeviceGeneralData layout");
static_assert(offsetof(tagDeviceGeneralData, byAlarmOutNum) == 117, "tagDeviceGeneralData layout");
static_assert(offsetof(tagDeviceGeneralData, byChannelNum) == 124, "tagDeviceGeneralData layout");
static_assert(offsetof(tagDeviceGeneralData, wDeviceType) == 138, "tagDeviceGeneralData layout");
static_assert(offsetof(tagDeviceGeneralData, szDeviceTypeName) == 140, "tagDeviceGeneralData layout");
