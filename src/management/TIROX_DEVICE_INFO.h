// One device found by discovery: the payload of the discovery window's queued reports, the element of its
// lists and what it hands to its opener.
#pragma once

#include <QMetaType>

#include <cstdint>

struct TIROX_DEVICE_INFO {
    char szSerial[64];
    char szMacAddr[20];
    char szIPAddr[20];
    char szIPMask[20];
    char szSoftVersion[20];
    char szAux[20];
    char szStartTime[24];
    char szDeviceType[24];
    uint32_t dwDeviceTypeCode;
    uint32_t dwPort;
    uint32_t dwAux1;
    uint32_t dwAux2;
    uint8_t byFilled;
};

Q_DECLARE_METATYPE(TIROX_DEVICE_INFO)
