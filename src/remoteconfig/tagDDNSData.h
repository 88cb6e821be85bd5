// The DDNS block of a decoder (commands 1010 / 1011): one record of settings per protocol.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// One protocol's settings in 188 bytes. wPort falls on byte 176, straight after the four text
// fields: 32 + 16 + 64 + 64.
struct tagDDNSRecord {
    char szUserName[32];
    char szPassword[16];
    char szDomain[64];
    char szServerAddress[64];
    uint16_t wPort;
    uint8_t byRes[10];
};

struct tagDDNSData {
    uint8_t byEnable;
    uint8_t byProtocol;  // 0 IP Server, 1 Dyndns, 2 PeanutHull, 3 No-IP
    uint8_t byRes1[2];
    // Record p starts at byte 4 + 188 * p, so the Dyndns record (protocol 1) is at 192. There are
    // ten records, though only four protocol values are named above.
    tagDDNSRecord struRecord[10];
    uint8_t byRes2[16];
};
#pragma pack(pop)

static_assert(sizeof(tagDDNSRecord) == 188, "tagDDNSRecord layout");
static_assert(offsetof(tagDDNSRecord, szPassword) == 32, "tagDDNSRecord layout");
static_assert(offsetof(tagDDNSRecord, szDomain) == 48, "tagDDNSRecord layout");
static_assert(offsetof(tagDDNSRecord, szServerAddress) == 112, "tagDDNSRecord layout");
static_assert(offsetof(tagDDNSRecord, wPort) == 176, "tagDDNSRecord layout");
static_assert(sizeof(tagDDNSData) == 1900, "tagDDNSData layout");
static_assert(offsetof(tagDDNSData, struRecord) == 4, "tagDDNSData layout");
