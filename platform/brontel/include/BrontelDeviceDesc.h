// Descriptions of simulated devices. A test or the demo host fills one of these in a few lines;
// CBrontelBlockBuilder turns it into the blocks the device answers with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// An IP device's alarm input or output that a decoder lists (entry `index` of its IP alarm list).
struct BrontelIpAlarmDesc {
    int index = 0;   // inputs 0..127, outputs 0..63: alarm 32 + index
    int device = 1;  // 1..32, the IP device's id
    int number = 1;  // the alarm's number on that device
};

// Bytes a device file or a test states for a configuration block of remote configuration: they replace the
// built block's bytes from `offset` on (a block the device does not have yet is made, zero-filled).
struct BrontelConfigBlockDesc {
    unsigned int command = 0;  // the read command
    int channel = -1;
    size_t offset = 0;
    std::vector<uint8_t> bytes;
};

// The same for the block of a call of its own (BrontelControl_ConfigCalls) at its argument.
struct BrontelCallBlockDesc {
    std::string call;       // the read call, e.g. "BRONTEL_GetPDList"
    uint32_t argument = 0;  // of a call that takes one
    size_t offset = 0;
    std::vector<uint8_t> bytes;
};

// What remote configuration finds on a decoder or a screen server.
struct BrontelRemoteConfigDesc {
    int alarmInputs = 0;   // analog, 0..32
    int alarmOutputs = 0;  // analog, 0..32
    std::vector<BrontelIpAlarmDesc> ipAlarmInputs;
    std::vector<BrontelIpAlarmDesc> ipAlarmOutputs;
    std::vector<BrontelConfigBlockDesc> blocks;    // applied in order, after the built ones
    std::vector<BrontelCallBlockDesc> callBlocks;  // the same
};

// What every device has.
struct BrontelDeviceDesc {
    std::string address;
    uint16_t port = 8000;
    std::string user = "admin";
    std::string password;
    std::string serial;  // at most 48 bytes
    std::string name;    // the name an IP server may know the device by
    uint16_t deviceType = 0;
    bool online = true;
    BrontelRemoteConfigDesc remoteConfig;  // decoders and screen servers
};

// Outputs of one kind of a standard decoder (ability 608).
struct BrontelOutputKind {
    int count = 0;
    int firstNo = 0;                // 0: the usual start (VGA 1, BNC 9, HDMI 25, DVI 29)
    std::vector<uint32_t> formats;  // display-format codes, at most 32; empty: a default list for the kind
};

struct BrontelBigScreenCellDesc {
    int position = 0;  // position + 1 on the device, 0xFF none
    int slot = 0;
    int outputNo = 0;
};

// A big screen as its device keeps it (block 1140).
struct BrontelBigScreenDesc {
    int number = 0;   // decoder: index (block at channel firstBigScreen + index, 0 as 1); matrix: screen number
    int useFlag = 1;  // 0 and 0xFF: not joined
    int rows = 0;
    int columns = 0;
    int mainSource = 1;    // byte 7: decoder valid flag, matrix slot (0xFF invalid)
    int mainOutputNo = 0;  // byte 8: matrix output number
    int videoFormat = 0;
    uint32_t displayFormat = 0;
    std::vector<BrontelBigScreenCellDesc> cells;  // at most 100; the first cell's output is a decoder's output number
};

// A decoding board of a card server (type 201; abilities 624 and 544).
struct BrontelBoardDesc {
    int kind = 0;  // 0 or 1 BNC board, 2 HD board
    int channels = 0;
    int outputs = 0;         // at most 11
    int outputOffset = -1;   // output numbers: offset + base + j; -1: after the previous boards' outputs
    int channelOffset = -1;  // first channel relative to the base; -1: after the previous boards' channels
    std::vector<uint32_t> vgaFormats, hdmiFormats, dviFormats, ypbprFormats;  // at most 32 each
    std::vector<int> typeFlags;  // output-type flag bytes k (0..7) that are set
};

struct BrontelDecoderDesc : BrontelDeviceDesc {
    int decodeChannels = 0;
    int firstChannel = 1;
    BrontelOutputKind vga, bnc, hdmi, dvi;
    std::vector<int> divisions = {1, 4, 9, 16};    // division types of every output, at most 12
    int joinableBigScreens = 0;                    // ability byte 1052
    int firstBigScreen = 1;                        // ability byte 1053; 0 places the blocks as 1 does
    std::vector<BrontelBigScreenDesc> bigScreens;  // joined ones; the rest read as not joined
    std::vector<BrontelBoardDesc> boards;          // type 201 only, at most 6
    int boardBase = 1;                             // type 201: first channel and base of output numbers
};

// One join record of a matrix board channel.
struct BrontelMatrixJoinDesc {
    int joined = 0;
    int slot = 0;
    int outputNo = 0;
    int window = 0;
};

struct BrontelMatrixBoardDesc {
    int slot = 0;
    int channels = 4;
    int firstChannel = 1;
    bool vga = false, bnc = true, hdmi = false, dvi = false;
    bool trunk = false;
    bool bigScreen = false;
    std::vector<BrontelMatrixJoinDesc> joins;  // at most 4, one per channel
};

struct BrontelMatrixDesc : BrontelDeviceDesc {
    int screenCount = 0;  // ability byte 11
    int abilityByte17 = 0;
    int signalCount = 0;                           // ability byte 20
    int reserveResources = 0;                      // ability byte 24987
    std::vector<BrontelMatrixBoardDesc> boards;    // at most 120
    std::vector<BrontelBigScreenDesc> bigScreens;  // joined screens, numbers below screenCount
};

struct BrontelSignalDesc {
    int type = 1;
    int number = 0;
    std::string name;  // at most 64 bytes
};

struct BrontelScreenCtrlDesc {
    int number = 0;      // 0..15
    int type = 1;        // byte 6
    std::string name;    // at most 32 bytes
    int portNo = 1;      // byte 92
    int serialFlag = 0;  // byte 5: 0 makes the module read the serial block
    int signalBases[3] = {0, 0, 0};
    int rows = 1;
    int columns = 1;
    int outputType = 0;
    uint32_t displayFormat = 0;
    uint32_t baudRate = 0;
    int dataBits = 0, stopBits = 0, parity = 0;
    std::vector<BrontelSignalDesc> sources;  // at most 224
};

struct BrontelScreenServerDesc : BrontelDeviceDesc {
    int comPorts = 0;              // ability 1552 byte 5
    std::vector<int> serialPorts;  // block 1614, at most 32
    std::vector<BrontelScreenCtrlDesc> controllers;
};

// An IP server's answer: a device known by serial and/or name resolves to an address.
struct BrontelIpServerEntry {
    std::string server;
    uint16_t port = 7071;
    std::string serial;
    std::string name;
    std::string address;
};

// All that a device file states.
struct BrontelDeviceSet {
    std::vector<BrontelDecoderDesc> decoders;
    std::vector<BrontelMatrixDesc> matrices;
    std::vector<BrontelScreenServerDesc> screenServers;
    std::vector<BrontelIpServerEntry> ipServer;
};
