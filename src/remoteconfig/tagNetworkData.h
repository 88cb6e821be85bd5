// The network block of a decoder (commands 1000 / 1001).
#pragma once

#include "remoteconfig/tagIPAddrBlock.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// Of these fields, tagNetAdvanceData carries the alarm host, its port and the two DNS addresses;
// here they lie between bytes 900 and 1339, with the port at 1048.
struct tagNetworkData {
    uint32_t dwHeader;
    tagIPAddrBlock struIPAddress;
    tagIPAddrBlock struIPMask;
    uint32_t dwNICType;  // 1 to 6
    uint16_t wDevicePort;
    uint8_t byRes1[2];
    uint8_t byMACAddress[6];
    uint8_t byRes2[594];
    tagIPAddrBlock struAlarmHost;
    uint8_t byRes3[4];
    uint16_t wAlarmHostPort;
    // Three states in one byte: 255 is not 0 either, so a plain true/false test would read "not
    // offered" as on.
    uint8_t byAutoAddress;  // 0 off, 1 on, 255 not offered
    uint8_t byRes4;
    tagIPAddrBlock struDNS1;
    tagIPAddrBlock struDNS2;
    // Fills bytes 1340 to 1551, up to struGateway.
    uint8_t byRes5[212];
    tagIPAddrBlock struGateway;
    uint32_t dwPPPoEOn;
    char szPPPoEUser[32];
    char szPPPoEPassword[16];
    uint8_t byRes6[208];
};
#pragma pack(pop)

static_assert(sizeof(tagNetworkData) == 1956, "tagNetworkData layout");
static_assert(offsetof(tagNetworkData, struIPAddress) == 4, "tagNetworkData layout");
static_assert(offsetof(tagNetworkData, struIPMask) == 148, "tagNetworkData layout");
static_assert(offsetof(tagNetworkData, dwNICType) == 292, "tagNetworkData layout");
static_assert(offsetof(tagNetworkData, wDevicePort) == 296, "tagNetworkData layout");
static_assert(offsetof(tagNetworkData, byMACAddress) == 300, "tagNetworkData layout");
static_assert(offsetof(tagNetworkData, struAlarmHost) == 900, "tagNetworkData layout");
static_assert(offsetof(tagNetworkData, wAlarmHostPort) == 1048, "tagNetworkData layout");
static_assert(offsetof(tagNetworkData, byAutoAddress) == 1050, "tagNetworkData layout");
static_assert(offsetof(tagNetworkData, struDNS1) == 1052, "tagNetworkData layout");
static_assert(offsetof(tagNetworkData, struDNS2) == 1196, "tagNetworkData layout");
static_assert(offsetof(tagNetworkData, struGateway) == 1552, "tagNetworkData layout");
static_assert(offsetof(tagNetworkData, dwPPPoEOn) == 1696, "tagNetworkData layout");
static_assert(offsetof(tagNetworkData, szPPPoEUser) == 1700, "tagNetworkData layout");
static_assert(offsetof(tagNetworkData, szPPPoEPassword) == 1732, "tagNetworkData layout");

// The part of the network block from the PPPoE fields on that the Network page keeps a copy of.
constexpr size_t kNetworkPartOffset = 1696;
// Bytes 1696 to 1891: the PPPoE switch, user and password take 4 + 32 + 16 = 52, and the other 144
// come from byRes6, whose last 64 bytes stay outside. The offset is a plain number equal to that
// of dwPPPoEOn, so a layout change has to update it by hand.
constexpr size_t kNetworkPartSize = 196;
