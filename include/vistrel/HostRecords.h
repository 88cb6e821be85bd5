// Records that the host fills through its callbacks. Their layout is shared
// with the host byte for byte; a text field of N bytes holds at most N - 1
// characters and a zero byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Korvane {

// Passed singly and as vector elements through the host callbacks, so both its size and its field
// offsets matter to the host.
struct tagGroupData {
    int32_t iGroupID;
    char szGroupName[65];
    char szGroupText[65];
    int32_t iGroupWord;

    tagGroupData()
    {
        // Zeroing first leaves both texts as empty, terminated strings; the two -1 values have to
        // be set afterwards.
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        iGroupID = -1;
        iGroupWord = -1;
    }
};

// A fresh record has -1 in its ids and in the three iStreamWord fields, but 0 in both transport
// fields and the flag, which the constructor leaves as memset set them.
struct tagStreamData {
    int32_t iStreamID;
    char szStreamName[129];
    int32_t iStreamWord1;
    int32_t iStreamWord2;
    int32_t iTransport1;  // low byte goes into the decode request's first transport field
    int32_t iTransport2;  // low byte goes into the second transport field
    // The constructor sets -1, so a record that nobody has filled in reads as a stream taken
    // directly from the device, not as one relayed by server 0.
    int32_t iSMSID;       // -1: taken from the device directly
    char szStreamText[65];
    uint8_t byStreamFlag;
    int32_t iStreamWord3;

    tagStreamData()
    {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        iStreamID = -1;
        iStreamWord1 = -1;
        iStreamWord2 = -1;
        iSMSID = -1;
        iStreamWord3 = -1;
    }
};

}  // namespace Korvane

// The stream-media server through which a stream is relayed.
struct tagSMSData {
    int32_t iSMSID;
    char szName[65];
    char szAddress[65];
    uint16_t wPort;
    int32_t iSMSWord;

    tagSMSData()
    {
        // Clears the address too, so a default record has port 554 but an empty address.
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        iSMSID = -1;
        wPort = 554;
    }
};

// Has no constructor of its own; inside tagHostDeviceData its bytes are zeroed by the memset of
// the enclosing record. It takes 4 + 8 = 12 bytes, with no padding.
struct tagHostDeviceEntry {
    int32_t iValue;
    uint8_t byData[8];
};

// The host's encoding device.
struct tagHostDeviceData {
    int32_t iDeviceID;
    char szName[65];
    char szAddress[65];
    char szUserName[65];
    char szPassword[65];
    uint16_t wPort;
    char szSerial[257];
    char szText1[65];
    char szText2[41];
    // Two entries of 12 bytes cover offsets 632 to 655, so adding an entry or widening one moves
    // iWord1, iWord2 and szText3.
    tagHostDeviceEntry struEntries[2];
    int32_t iWord1;
    int32_t iWord2;
    char szText3[257];

    tagHostDeviceData()
    {
        // Reaches the nested entries as well, which stay all zero; only the four fields set below
        // differ from 0.
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        iDeviceID = -1;
        wPort = 8000;
        iWord1 = 1;
        iWord2 = -1;
    }
};

// The host's system parameters.
struct tagSystemParamData {
    int32_t iCycleSetting;  // first field of every cyclic-decoding request
    int32_t iParam1;
    int32_t iParam2;
    int32_t iParam3;
    // Three bytes from offset 16 put the first path at the odd offset 19. That is allowed because
    // char arrays need no alignment.
    uint8_t byFlags[3];
    char szPath1[257];
    char szPath2[257];
    char szConfigFileDir[257];  // start directory of the configuration-file dialogs
    char szPath4[257];
    char szPath5[257];
    char szPath6[257];
    char szPath7[257];
    int32_t iParams[5];
    uint8_t byFlag2;
    // Eight characters in the form 00:00:00 plus the zero byte fill it exactly.
    char szTimeOfDay[9];
    uint8_t byFlag3;
    int32_t iParam4;
    int32_t iParam5;

    tagSystemParamData()
    {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        // Only this field and iParam1 start at -1; the other integer parameters keep the 0 from
        // memset.
        iCycleSetting = -1;
        iParam1 = -1;
        // Length 9 copies the eight characters and the terminating zero of the literal.
        std::memcpy(szTimeOfDay, "00:00:00", 9);
    }
};

// The decode source of a stream: the device and channel that deliver it.
struct DynamicDecodeInfo {
    int32_t iID1;
    char szText1[65];
    int32_t iID2;
    // Left at 0 by the constructor, so an unfilled record already reads as a camera. The kind
    // alone therefore doesn't show whether the host has answered.
    int32_t iChannelKind;  // 0 camera, 1 IP camera, 2 zero channel
    int32_t iID3;
    char szText2[257];
    int32_t iID4;

    DynamicDecodeInfo()
    {
        // Resets everything to 0 before the four ids get -1, which keeps an unset id apart from id
        // 0.
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        iID1 = -1;
        iID2 = -1;
        iID3 = -1;
        iID4 = -1;
    }
};

// These checks stop the build when a layout drifts from what the host expects. A field without its
// own check, such as iParam2, is held only by its neighbours: swapping two fields of the same type
// there would still compile, so keep the declared order.
static_assert(sizeof(Korvane::tagGroupData) == 140, "tagGroupData layout");
static_assert(offsetof(Korvane::tagGroupData, szGroupName) == 4, "tagGroupData layout");
static_assert(offsetof(Korvane::tagGroupData, szGroupText) == 69, "tagGroupData layout");
// The texts end at 69 + 65 = 134, and two padding bytes align this integer to 136.
static_assert(offsetof(Korvane::tagGroupData, iGroupWord) == 136, "tagGroupData layout");

static_assert(sizeof(Korvane::tagStreamData) == 228, "tagStreamData layout");
static_assert(offsetof(Korvane::tagStreamData, szStreamName) == 4, "tagStreamData layout");
// The 129-byte name ends at 4 + 129 = 133, followed by three bytes of padding.
static_assert(offsetof(Korvane::tagStreamData, iStreamWord1) == 136, "tagStreamData layout");
static_assert(offsetof(Korvane::tagStreamData, iStreamWord2) == 140, "tagStreamData layout");
static_assert(offsetof(Korvane::tagStreamData, iTransport1) == 144, "tagStreamData layout");
static_assert(offsetof(Korvane::tagStreamData, iTransport2) == 148, "tagStreamData layout");
static_assert(offsetof(Korvane::tagStreamData, iSMSID) == 152, "tagStreamData layout");
static_assert(offsetof(Korvane::tagStreamData, szStreamText) == 156, "tagStreamData layout");
static_assert(offsetof(Korvane::tagStreamData, byStreamFlag) == 221, "tagStreamData layout");
// The flag byte at 221 is followed by two padding bytes; this last integer then ends the record at
// 228.
static_assert(offsetof(Korvane::tagStreamData, iStreamWord3) == 224, "tagStreamData layout");

static_assert(sizeof(tagSMSData) == 140, "tagSMSData layout");
static_assert(offsetof(tagSMSData, szName) == 4, "tagSMSData layout");
static_assert(offsetof(tagSMSData, szAddress) == 69, "tagSMSData layout");
static_assert(offsetof(tagSMSData, wPort) == 134, "tagSMSData layout");
// The port at 134 fills the two bytes up to 136, so this record has no padding, unlike
// tagGroupData of the same size.
static_assert(offsetof(tagSMSData, iSMSWord) == 136, "tagSMSData layout");

static_assert(sizeof(tagHostDeviceData) == 924, "tagHostDeviceData layout");
static_assert(offsetof(tagHostDeviceData, szName) == 4, "tagHostDeviceData layout");
static_assert(offsetof(tagHostDeviceData, szAddress) == 69, "tagHostDeviceData layout");
static_assert(offsetof(tagHostDeviceData, szUserName) == 134, "tagHostDeviceData layout");
static_assert(offsetof(tagHostDeviceData, szPassword) == 199, "tagHostDeviceData layout");
static_assert(offsetof(tagHostDeviceData, wPort) == 264, "tagHostDeviceData layout");
static_assert(offsetof(tagHostDeviceData, szSerial) == 266, "tagHostDeviceData layout");
static_assert(offsetof(tagHostDeviceData, szText1) == 523, "tagHostDeviceData layout");
static_assert(offsetof(tagHostDeviceData, szText2) == 588, "tagHostDeviceData layout");
// szText2 ends at 588 + 41 = 629; the int32_t inside each entry gives the array 4-byte alignment,
// hence 632.
static_assert(offsetof(tagHostDeviceData, struEntries) == 632, "tagHostDeviceData layout");
static_assert(offsetof(tagHostDeviceData, iWord1) == 656, "tagHostDeviceData layout");
static_assert(offsetof(tagHostDeviceData, iWord2) == 660, "tagHostDeviceData layout");
// Ends at 664 + 257 = 921, and three trailing padding bytes round the record up to 924 so that
// array elements stay aligned.
static_assert(offsetof(tagHostDeviceData, szText3) == 664, "tagHostDeviceData layout");

static_assert(sizeof(tagSystemParamData) == 1860, "tagSystemParamData layout");
static_assert(offsetof(tagSystemParamData, byFlags) == 16, "tagSystemParamData layout");
static_assert(offsetof(tagSystemParamData, szPath1) == 19, "tagSystemParamData layout");
static_assert(offsetof(tagSystemParamData, szPath2) == 276, "tagSystemParamData layout");
static_assert(offsetof(tagSystemParamData, szConfigFileDir) == 533, "tagSystemParamData layout");
static_assert(offsetof(tagSystemParamData, szPath4) == 790, "tagSystemParamData layout");
static_assert(offsetof(tagSystemParamData, szPath7) == 1561, "tagSystemParamData layout");
// Seven paths of 257 bytes starting at 19 end at 19 + 1799 = 1818; two padding bytes lead to 1820.
static_assert(offsetof(tagSystemParamData, iParams) == 1820, "tagSystemParamData layout");
static_assert(offsetof(tagSystemParamData, byFlag2) == 1840, "tagSystemParamData layout");
static_assert(offsetof(tagSystemParamData, szTimeOfDay) == 1841, "tagSystemParamData layout");
static_assert(offsetof(tagSystemParamData, byFlag3) == 1850, "tagSystemParamData layout");
// The flag at 1850 ends at 1851, so a single padding byte precedes this integer.
static_assert(offsetof(tagSystemParamData, iParam4) == 1852, "tagSystemParamData layout");
static_assert(offsetof(tagSystemParamData, iParam5) == 1856, "tagSystemParamData layout");

static_assert(sizeof(DynamicDecodeInfo) == 348, "DynamicDecodeInfo layout");
static_assert(offsetof(DynamicDecodeInfo, szText1) == 4, "DynamicDecodeInfo layout");
// Text from 4 to 68, then three padding bytes up to 72.
static_assert(offsetof(DynamicDecodeInfo, iID2) == 72, "DynamicDecodeInfo layout");
static_assert(offsetof(DynamicDecodeInfo, iChannelKind) == 76, "DynamicDecodeInfo layout");
static_assert(offsetof(DynamicDecodeInfo, iID3) == 80, "DynamicDecodeInfo layout");
static_assert(offsetof(DynamicDecodeInfo, szText2) == 84, "DynamicDecodeInfo layout");
// The second text ends at 84 + 257 = 341, is padded to 344, and this id closes the record at 348.
static_assert(offsetof(DynamicDecodeInfo, iID4) == 344, "DynamicDecodeInfo layout");
