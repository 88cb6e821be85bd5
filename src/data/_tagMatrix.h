// One row of table TMatrix of "ResourceSys.db".
#pragma once

#include <cstdint>

// No constructor: whoever fills one zero-fills it first.
struct _tagMatrix {
    int32_t uGlobNum;
    int32_t uLocalNum;
    int32_t uLsh;
    int32_t uLshDom;  // domain
    char szMatrixName[64];
    char szUserName[64];
    char szUserPwd[64];  // clear in memory; protected in the table
    char szDeviceIP[64];
    char szGateWay[64];
    char szIdentifier[256];  // serial number
    uint16_t wPort;
    int32_t uGuardState;
    int32_t uMatrixType;
};
