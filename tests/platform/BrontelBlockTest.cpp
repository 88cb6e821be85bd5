// Ability blocks, configuration blocks with their write/read mapping, display configurations, join information
// and window control of the simulated devices.
#include <gtest/gtest.h>

#include <BrontelControl.h>

#include <cstring>
#include <vector>

namespace {

using B = CBrontelBlockBuilder;
using Bytes = std::vector<uint8_t>;

// Given to the described devices as well as to the logins, so that the two agree.
const char* const kPassword = "bl0ck-Test";

class BrontelBlockTest : public ::testing::Test {
protected:
    void SetUp() override { BrontelControl_Reset(); }
    void TearDown() override { BrontelControl_Reset(); }

    // A failed login is reported with its address but does not end the test; the negative id is
    // then handed to the calls that follow.
    static int LoginTo(const char* address)
    {
        const int id = BRONTEL_Login_V30(address, 8000, "admin", kPassword, nullptr);
        EXPECT_GE(id, 0) << address;
        return id;
    }

    static Bytes Ability(int id, unsigned int ability, size_t size)
    {
        // Zeroed first, so a byte the device leaves unwritten reads as 0 in the checks.
        Bytes block(size, 0);
        // ASSERT macros need a function returning void, so a failure here is only recorded and the
        // block is still returned.
        EXPECT_TRUE(BRONTEL_GetDeviceAbility(id, ability, nullptr, 0, reinterpret_cast<char*>(block.data()),
                                             static_cast<unsigned int>(block.size())))
            << ability;
        return block;
    }

    // Reads one whole configuration block and requires the reported length to equal the size asked
    // for. What the channel means depends on the command: a big screen's channel, a controller
    // number shifted left by 16, or -1 for the server's ports.
    static Bytes Config(int id, unsigned int command, int channel, size_t size)
    {
        Bytes block(size, 0);
        unsigned int returned = 0;
        EXPECT_TRUE(
            BRONTEL_GetDVRConfig(id, command, channel, block.data(), static_cast<unsigned int>(size), &returned))
            << command << " " << channel << " error " << BRONTEL_GetLastError();
        EXPECT_EQ(returned, size);
        return block;
    }

    // Sets only what a login and the device type need; each test adds the outputs, boards or big
    // screens it is about.
    static BrontelDecoderDesc Decoder(const char* address, uint16_t type)
    {
        BrontelDecoderDesc desc;
        desc.address = address;
        desc.password = kPassword;
        desc.deviceType = type;
        return desc;
    }

    // A server with a single controller, number 2, which the configuration calls address as 2 <<
    // 16. Most of its values differ from their neighbours, so a field written to the wrong offset
    // shows up.
    static BrontelScreenServerDesc Server()
    {
        BrontelScreenServerDesc desc;
        desc.address = "10.3.0.1";
        desc.password = kPassword;
        desc.comPorts = 3;
        desc.serialPorts = {4, 5};
        BrontelScreenCtrlDesc ctrl;
        ctrl.number = 2;
        ctrl.type = 3;
        ctrl.name = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";  // 32 bytes, unterminated in the block
        ctrl.portNo = 5;
        ctrl.signalBases[0] = 7;
        ctrl.signalBases[1] = 8;
        ctrl.signalBases[2] = 16;
        ctrl.rows = 3;
        ctrl.columns = 2;
        ctrl.outputType = 2;
        ctrl.displayFormat = B::DisplayFormat(1920, 1080, 60);
        ctrl.baudRate = 9;
        ctrl.dataBits = 3;
        ctrl.stopBits = 1;
        ctrl.parity = 2;
        // Signal number 300 does not fit in one byte, so reading it back proves that the field is
        // two bytes wide.
        ctrl.sources = {{1, 1, "Feed one"}, {2, 300, "Desk"}};
        desc.controllers.push_back(ctrl);
        return desc;
    }
};

TEST_F(BrontelBlockTest, DecoderAbilityCarriesOutputsDivisionsAndBigScreens)
{
    BrontelDecoderDesc desc = Decoder("10.2.0.1", 701);
    desc.decodeChannels = 16;
    desc.firstChannel = 2;
    desc.vga.count = 2;
    desc.bnc.count = 4;
    // One output, numbered from 30, with its own format list in place of the defaults.
    desc.hdmi = {1, 30, {B::DisplayFormat(1920, 1080, 50, true)}};
    desc.divisions = {1, 4};
    desc.joinableBigScreens = 3;
    desc.firstBigScreen = 5;
    ASSERT_TRUE(BrontelControl_AddDecoder(desc));
    const Bytes a = Ability(LoginTo("10.2.0.1"), BRONTEL_ABILITY_DECODER, BRONTEL_DECODER_ABILITY_SIZE);

    EXPECT_EQ(B::U32(a, 0), 1184u);
    EXPECT_EQ(a[5], 16);
    EXPECT_EQ(a[6], 2);
    // The four output groups lie 132 bytes apart, at 12, 144, 276 and 408: count, first number,
    // and formats from the fourth byte on. 132 - 4 leaves room for 32 formats of four bytes.
    EXPECT_EQ(a[12], 2);  // VGA count, first number 1 by default, default formats from 16
    EXPECT_EQ(a[13], 1);
    EXPECT_EQ(B::U32(a, 16), B::DisplayFormat(800, 600, 60));
    EXPECT_EQ(a[144], 4);  // BNC from 9, no formats
    EXPECT_EQ(a[145], 9);
    EXPECT_EQ(B::U32(a, 148), 0u);
    EXPECT_EQ(a[276], 1);  // HDMI
    EXPECT_EQ(a[277], 30);
    // Spelled out rather than built with the helper, so the packing itself is checked: width
    // shifted by 16, height by 7, the rate in the low bits, and 0x10000000 added for the true
    // passed as fourth argument.
    EXPECT_EQ(B::U32(a, 280), (1920u << 16 | 1080u << 7 | 50u) + 0x10000000u);
    EXPECT_EQ(a[408], 0);  // DVI
    // Output entries: VGA 1, VGA 2, BNC 1..4, HDMI 1.
    EXPECT_EQ(a[540], B::kTypeVga);
    EXPECT_EQ(a[541], 1);
    // Entries are 16 bytes long and start at 540, with the type in the first byte and the number
    // in the second.
    EXPECT_EQ(a[540 + 16 + 1], 2);
    EXPECT_EQ(a[540 + 2 * 16], B::kTypeBnc);
    // Two VGA and four BNC entries come first, so HDMI is entry 6, at 540 + 96 = 636.
    EXPECT_EQ(a[540 + 6 * 16], B::kTypeHdmi);
    // The number counts within the type: this is 1 although the HDMI group's first number is 30.
    EXPECT_EQ(a[540 + 6 * 16 + 1], 1);
    // The divisions 1 and 4 fill the list from its start, and the next byte stays 0.
    EXPECT_EQ(a[540 + 4], 1);
    EXPECT_EQ(a[540 + 5], 4);
    EXPECT_EQ(a[540 + 6], 0);
    // 540 + 32 * 16 = 1052, so these two bytes come straight after room for 32 entries.
    EXPECT_EQ(a[1052], 3);
    EXPECT_EQ(a[1053], 5);
}

TEST_F(BrontelBlockTest, CardServerHasBoardAndCardAbilitiesOnly)
{
    BrontelDecoderDesc desc = Decoder("10.2.0.2", 201);
    desc.boardBase = 1;
    BrontelBoardDesc bnc;
    bnc.kind = 0;
    bnc.channels = 8;
    bnc.outputs = 4;
    BrontelBoardDesc hd;
    hd.kind = 2;
    hd.channels = 4;
    hd.outputs = 2;
    hd.vgaFormats = {B::DisplayFormat(1024, 768, 60)};
    // These are positions to set, not values to copy: flag bytes 1 and 3 become 1 and byte 2 stays
    // 0.
    hd.typeFlags = {1, 3};
    desc.boards = {bnc, hd};
    ASSERT_TRUE(BrontelControl_AddDecoder(desc));
    BRONTEL_DEVICE_INFO info{};
    const int id = BRONTEL_Login_V30("10.2.0.2", 8000, "admin", kPassword, &info);
    // The login reports the sum over both boards, 8 + 4 channels.
    EXPECT_EQ(info.byChannelCount, 12);
    EXPECT_EQ(info.byFirstChannel, 1);

    const Bytes boards = Ability(id, BRONTEL_ABILITY_DECODER_BOARDS, BRONTEL_BOARD_ABILITY_SIZE);
    EXPECT_EQ(boards[4], 2);
    EXPECT_EQ(boards[5], 1);
    // An 8-byte header and one 660-byte board record come before the second board, which therefore
    // starts at 668.
    const size_t second = 8 + 660;
    EXPECT_EQ(boards[8 + 0], 0);
    EXPECT_EQ(boards[8 + 2], 4);
    EXPECT_EQ(boards[8 + 4], 0);
    EXPECT_EQ(boards[second + 0], 2);
    EXPECT_EQ(boards[second + 1], 4);
    EXPECT_EQ(boards[second + 4], 4);  // after the first board's outputs
    EXPECT_EQ(B::U32(boards, second + 8), B::DisplayFormat(1024, 768, 60));
    // The flag bytes start 520 bytes into the board record.
    EXPECT_EQ(boards[second + 520 + 1], 1);
    EXPECT_EQ(boards[second + 520 + 2], 0);
    // Output records are 12 bytes long and start at 528 within the board, so 528 + 12 is the
    // second output.
    EXPECT_EQ(boards[second + 528 + 12 + 1], 4);  // second output's divisions

    const Bytes cards = Ability(id, BRONTEL_ABILITY_CARD_SERVER, BRONTEL_CARD_ABILITY_SIZE);
    EXPECT_EQ(cards[4], 2);
    // Card records are 160 bytes long after the 8-byte header. Bytes 3 and 4 of the second hold 8
    // and 4, the channels and outputs that the first card already takes up.
    EXPECT_EQ(cards[8 + 160 + 0], 2);
    EXPECT_EQ(cards[8 + 160 + 1], 4);
    EXPECT_EQ(cards[8 + 160 + 3], 8);
    EXPECT_EQ(cards[8 + 160 + 4], 4);

    // Large enough for the decoder block, so the refusal comes from the kind of device and not
    // from the buffer.
    char small[BRONTEL_DECODER_ABILITY_SIZE];
    EXPECT_FALSE(BRONTEL_GetDeviceAbility(id, BRONTEL_ABILITY_DECODER, nullptr, 0, small, sizeof(small)));
    EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_NOT_SUPPORTED);
    // Outputs 1..4 (BNC board) and 5, 6 (HD board) have display configurations.
    for (unsigned int no : {1u, 4u, 5u, 6u})
        EXPECT_EQ(BrontelControl_GetDisplayConfig("10.2.0.2", 8000, no).size(), 296u) << no;
    // The boards have 4 + 2 outputs, so 7 is the first number without a configuration.
    EXPECT_TRUE(BrontelControl_GetDisplayConfig("10.2.0.2", 8000, 7).empty());
}

TEST_F(BrontelBlockTest, MatrixAbilityAndJoinInformation)
{
    BrontelMatrixDesc desc;
    desc.address = "10.4.0.1";
    desc.password = kPassword;
    desc.screenCount = 3;
    desc.signalCount = 8;
    desc.abilityByte17 = 6;
    desc.reserveResources = 1;
    BrontelMatrixBoardDesc one;
    one.slot = 4;
    one.channels = 4;
    one.firstChannel = 1;
    one.vga = true;
    // The empty join in the middle must keep its place: the last one is looked up at index 2
    // further down.
    one.joins = {{1, 4, 9, 1}, {0, 0, 0, 0}, {1, 5, 10, 2}};
    BrontelMatrixBoardDesc two;
    two.slot = 5;
    two.firstChannel = 5;
    two.trunk = true;
    desc.boards = {one, two};
    BrontelBigScreenDesc big;
    big.number = 2;
    big.rows = 2;
    big.columns = 3;
    big.mainSource = 4;
    big.mainOutputNo = 9;
    desc.bigScreens = {big};
    ASSERT_TRUE(BrontelControl_AddMatrix(desc));
    const int id = LoginTo("10.4.0.1");

    const Bytes a = Ability(id, BRONTEL_ABILITY_MATRIX, BRONTEL_MATRIX_ABILITY_SIZE);
    EXPECT_EQ(a[11], 3);
    EXPECT_EQ(a[17], 6);
    EXPECT_EQ(a[20], 8);
    // Board records start at 24 and are 208 bytes long; byte 0 marks a used record and byte 3
    // holds the slot.
    EXPECT_EQ(a[24 + 0], 1);
    EXPECT_EQ(a[24 + 3], 4);
    EXPECT_EQ(a[24 + 8], 1);
    EXPECT_EQ(a[24 + 9], 1);
    EXPECT_EQ(a[24 + 208 + 2], 5);
    EXPECT_EQ(a[24 + 208 + 3], 5);
    // Only two boards were described, so the third record is left unused.
    EXPECT_EQ(a[24 + 2 * 208], 0);
    // 24 + 120 * 208 = 24984, so this byte lies just behind the space of 120 board records.
    EXPECT_EQ(a[24987], 1);

    BRONTEL_SUBDEC_JOIN_INFO join;
    std::memset(&join, 0, sizeof(join));
    // The caller fills in the size word before the call.
    join.dwSize = sizeof(join);
    ASSERT_TRUE(BRONTEL_MatrixGetSubDecSystemJoinInfo_V40(id, &join));
    EXPECT_EQ(join.dwSize, 12532u);
    EXPECT_EQ(join.struEntries[0].byValid, 1);
    // Entries follow the order of the described boards, not their slots: slot 4 is entry 0.
    EXPECT_EQ(join.struEntries[0].bySlot, 4);
    EXPECT_EQ(join.struEntries[0].struJoins[2].bySlot, 5);
    EXPECT_EQ(join.struEntries[0].struJoins[2].byOutputNo, 10);
    EXPECT_EQ(join.struEntries[0].struJoins[2].byWindow, 2);
    EXPECT_EQ(join.struEntries[1].byTrunk, 1);
    EXPECT_EQ(join.struEntries[2].byValid, 0);

    // On the matrix the channel is the big screen's own number. Byte 4 tells whether it is joined;
    // rows, columns, main source and main output follow.
    const Bytes screen = Config(id, BRONTEL_GET_BIGSCREEN_CFG, 2, BRONTEL_BIGSCREEN_CFG_SIZE);
    EXPECT_EQ(screen[4], 1);
    EXPECT_EQ(screen[5], 2);
    EXPECT_EQ(screen[6], 3);
    EXPECT_EQ(screen[7], 4);
    EXPECT_EQ(screen[8], 9);
    // With a screen count of 3 the channels run from 0 to 2. Channel 0 is valid but not joined, so
    // the read succeeds with byte 4 at 0, while channel 3 below is refused.
    EXPECT_EQ(Config(id, BRONTEL_GET_BIGSCREEN_CFG, 0, BRONTEL_BIGSCREEN_CFG_SIZE)[4], 0);
    Bytes none(BRONTEL_BIGSCREEN_CFG_SIZE);
    EXPECT_FALSE(BRONTEL_GetDVRConfig(id, BRONTEL_GET_BIGSCREEN_CFG, 3, none.data(), 1232, nullptr));
    EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_PARAMETER);

    // A decoder has no join information.
    ASSERT_TRUE(BrontelControl_AddDecoder(Decoder("10.2.0.3", 28)));
    EXPECT_FALSE(BRONTEL_MatrixGetSubDecSystemJoinInfo_V40(LoginTo("10.2.0.3"), &join));
    EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_NOT_SUPPORTED);
}

TEST_F(BrontelBlockTest, ScreenServerBlocksPerController)
{
    ASSERT_TRUE(BrontelControl_AddScreenServer(Server()));
    const int id = LoginTo("10.3.0.1");
    EXPECT_EQ(Ability(id, BRONTEL_ABILITY_SCREEN_SERVER, 456)[5], 3);
    EXPECT_EQ(B::U32(Ability(id, BRONTEL_ABILITY_SCREEN_CTRL, 608), 0), 608u);

    // The ports belong to the server as a whole, hence channel -1 instead of a controller.
    const Bytes ports = Config(id, BRONTEL_GET_SERVER_PORTS, -1, BRONTEL_SERVER_PORTS_SIZE);
    EXPECT_EQ(B::U32(ports, 0), 0u);  // no size word
    EXPECT_EQ(ports[8], 4);
    EXPECT_EQ(ports[9], 5);

    const Bytes ctrl = Config(id, BRONTEL_GET_SCREEN_CTRL_CFG, 2 << 16, 296);
    EXPECT_EQ(ctrl[4], 1);
    EXPECT_EQ(ctrl[6], 3);
    // The name fills all 32 bytes, so the reader has to stop at the field's length and not at a
    // terminator.
    EXPECT_EQ(B::Text(ctrl, 60, 32), "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    EXPECT_EQ(ctrl[92], 5);
    EXPECT_EQ(ctrl[264], 7);
    EXPECT_EQ(ctrl[266], 16);
    // Asking for a controller that was not described is no error: the block comes back with byte 4
    // at 0.
    EXPECT_EQ(Config(id, BRONTEL_GET_SCREEN_CTRL_CFG, 0, 296)[4], 0);  // absent controller

    const Bytes display = Config(id, BRONTEL_GET_SCREEN_DISPLAY_CFG, 2 << 16, 88);
    EXPECT_EQ(display[4], 3);
    EXPECT_EQ(display[5], 2);
    EXPECT_EQ(display[16], 2);
    EXPECT_EQ(B::U32(display, 20), B::DisplayFormat(1920, 1080, 60));

    const Bytes serial = Config(id, BRONTEL_GET_SCREEN_SERIAL_CFG, 2 << 16, 784);
    // Takes a whole word, while data bits, stop bits and parity after it take one byte each.
    EXPECT_EQ(B::U32(serial, 4), 9u);
    EXPECT_EQ(serial[8], 3);
    EXPECT_EQ(serial[9], 1);
    EXPECT_EQ(serial[10], 2);

    const Bytes signalBlock = Config(id, BRONTEL_GET_SIGNAL_SOURCES, 2 << 16, BRONTEL_SIGNAL_SOURCES_SIZE);
    // Source records are 584 bytes long after an 8-byte header, which puts the second at 592.
    const size_t second = 8 + 584;
    EXPECT_EQ(signalBlock[8], 1);
    EXPECT_EQ(signalBlock[second + 1], 2);
    EXPECT_EQ(B::U16(signalBlock, second + 2), 300);
    EXPECT_EQ(B::Text(signalBlock, second + 4, 64), "Desk");
    // The third record, at 8 + 1168 = 1176, is empty because only two sources were described.
    EXPECT_EQ(signalBlock[8 + 2 * 584], 0);

    Bytes small(100);
    // 100 bytes are too few for the 296-byte block, and the controller is valid, so the size is
    // what gets reported.
    EXPECT_FALSE(BRONTEL_GetDVRConfig(id, BRONTEL_GET_SCREEN_CTRL_CFG, 2 << 16, small.data(), 100, nullptr));
    EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_BUFFER_SMALL);
    // Same short buffer, but controller 16 is out of range: the channel is judged before the
    // buffer size.
    EXPECT_FALSE(BRONTEL_GetDVRConfig(id, BRONTEL_GET_SCREEN_CTRL_CFG, 16 << 16, small.data(), 100, nullptr));
    EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_PARAMETER);
    // A command this kind of device does not have is likewise reported ahead of the short buffer.
    EXPECT_FALSE(BRONTEL_GetDVRConfig(id, BRONTEL_GET_BIGSCREEN_CFG, 1, small.data(), 100, nullptr));
    EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_NOT_SUPPORTED);
}

TEST_F(BrontelBlockTest, WritesLandInTheStoreOfTheMatchingRead)
{
    BrontelDecoderDesc decoder = Decoder("10.2.0.4", 701);
    decoder.joinableBigScreens = 2;
    decoder.firstBigScreen = 1;
    ASSERT_TRUE(BrontelControl_AddDecoder(decoder));
    ASSERT_TRUE(BrontelControl_AddScreenServer(Server()));
    const int decoderId = LoginTo("10.2.0.4");
    const int serverId = LoginTo("10.3.0.1");

    // Pairs each write command with the read that must return its block. The two channels can
    // differ: the serial write also carries port 5 in its low half, (2 << 16) | 5, while the read
    // names only controller 2.
    struct Case {
        int id;
        unsigned int write;
        int writeChannel;
        unsigned int read;
        int readChannel;
        size_t size;
    } cases[] = {
        {decoderId, BRONTEL_SET_BIGSCREEN_CFG, 2, BRONTEL_GET_BIGSCREEN_CFG, 2, BRONTEL_BIGSCREEN_CFG_SIZE},
        {serverId, BRONTEL_SET_SCREEN_CTRL_CFG, 2 << 16, BRONTEL_GET_SCREEN_CTRL_CFG, 2 << 16, 296},
        {serverId, BRONTEL_SET_SCREEN_DISPLAY_CFG, 2 << 16, BRONTEL_GET_SCREEN_DISPLAY_CFG, 2 << 16, 88},
        {serverId, BRONTEL_SET_SCREEN_SERIAL_CFG, (2 << 16) | 5, BRONTEL_GET_SCREEN_SERIAL_CFG, 2 << 16, 784},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.write);
        // Pins the simulator's own table of pairs, by which it files a written block under its
        // read command.
        EXPECT_EQ(BrontelControl_ReadCommandOf(c.write), c.read);
        Bytes block(c.size, 0);
        // Without its size in the first word the write would be refused, as the cases further down
        // show.
        B::PutU32(block, 0, static_cast<uint32_t>(c.size));
        // Starts behind the size word and puts the low byte of its own offset into every seventh
        // byte, for example 42 at offset 298, so a shifted or cut block does not compare equal.
        for (size_t i = 4; i < c.size; i += 7)
            block[i] = static_cast<uint8_t>(i);
        ASSERT_TRUE(BRONTEL_SetDVRConfig(c.id, c.write, c.writeChannel, block.data(), static_cast<unsigned>(c.size)));
        // The whole block is compared, size word included.
        EXPECT_EQ(Config(c.id, c.read, c.readChannel, c.size), block);
        // The read number does not write and the write number does not read.
        EXPECT_FALSE(BRONTEL_SetDVRConfig(c.id, c.read, c.readChannel, block.data(), static_cast<unsigned>(c.size)));
        EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_NOT_SUPPORTED);
        EXPECT_FALSE(
            BRONTEL_GetDVRConfig(c.id, c.write, c.writeChannel, block.data(), static_cast<unsigned>(c.size), nullptr));
        // A short block is refused and changes nothing.
        Bytes shortBlock(c.size - 1, 0xEE);
        // One byte short and filled with another value, so even a partial copy would show in the
        // read that follows.
        EXPECT_FALSE(BRONTEL_SetDVRConfig(c.id, c.write, c.writeChannel, shortBlock.data(),
                                          static_cast<unsigned>(shortBlock.size())));
        EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_PARAMETER);
        EXPECT_EQ(Config(c.id, c.read, c.readChannel, c.size), block);
        // So is a block whose leading word is not its size, as a device refuses it.
        for (uint32_t word : {0u, static_cast<uint32_t>(c.size) - 1, static_cast<uint32_t>(c.size) + 4}) {
            // For the 296-byte block the words tried are 0, 295 and 300. The length passed is
            // right each time, so only the word can be at fault.
            Bytes wrong(c.size, 0x5A);
            B::PutU32(wrong, 0, word);
            EXPECT_FALSE(
                BRONTEL_SetDVRConfig(c.id, c.write, c.writeChannel, wrong.data(), static_cast<unsigned>(wrong.size())))
                << word;
            EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_PARAMETER) << word;
            EXPECT_EQ(Config(c.id, c.read, c.readChannel, c.size), block) << word;
        }
    }
    // The other controllers' and big screens' blocks are untouched.
    EXPECT_EQ(Config(decoderId, BRONTEL_GET_BIGSCREEN_CFG, 1, 1232)[4], 0);
    // This query is given the write command, unlike a device read. Controller 3 was never
    // described and must still read as absent.
    EXPECT_EQ(BrontelControl_GetConfig("10.3.0.1", 8000, BRONTEL_SET_SCREEN_CTRL_CFG, 3 << 16)[4], 0);
    // Read-only blocks cannot be written; a big screen outside the device's range cannot be written.
    Bytes ports(72);
    EXPECT_FALSE(BRONTEL_SetDVRConfig(serverId, BRONTEL_GET_SERVER_PORTS, -1, ports.data(), 72));
    Bytes big(1232);
    // Two big screens from number 1 on make channels 1 and 2 valid, so 3 is the first one outside.
    EXPECT_FALSE(BRONTEL_SetDVRConfig(decoderId, BRONTEL_SET_BIGSCREEN_CFG, 3, big.data(), 1232));
    EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_PARAMETER);
}

TEST_F(BrontelBlockTest, DisplayConfigurationRoundTrip)
{
    BrontelDecoderDesc desc = Decoder("10.2.0.5", 28);
    // One VGA output takes number 1; the two BNC outputs take 9 and 10.
    desc.vga.count = 1;
    desc.bnc.count = 2;
    ASSERT_TRUE(BrontelControl_AddDecoder(desc));
    const int id = LoginTo("10.2.0.5");

    BRONTEL_OUTPUT_DISPLAY_CFG cfg;
    std::memset(&cfg, 0, sizeof(cfg));  // size word left 0
    ASSERT_TRUE(BRONTEL_MatrixGetDisplayCfg_V41(id, 9, &cfg));
    // The size word was sent as 0 and comes back filled in, so the same structure can be written
    // again below.
    EXPECT_EQ(cfg.dwSize, 296u);
    EXPECT_EQ(cfg.byInterfaceType, B::kTypeBnc);
    EXPECT_EQ(cfg.dwWindowCount, 1u);

    cfg.dwWindowCount = 4;
    // Entries 0 and 2 are set and 1 is left at 0, so packing the list together would be noticed.
    cfg.byJoinedChannel[0] = 3;
    cfg.byJoinedChannel[2] = 1;
    cfg.byWindowSlot[2] = 7;
    cfg.byWindowResolution[3] = 5;
    ASSERT_TRUE(BRONTEL_MatrixSetDisplayCfg_V41(id, 9, &cfg));
    BRONTEL_OUTPUT_DISPLAY_CFG back;
    std::memset(&back, 0, sizeof(back));
    ASSERT_TRUE(BRONTEL_MatrixGetDisplayCfg_V41(id, 9, &back));
    // Both structures were zeroed before they were read into, so a plain byte comparison is
    // meaningful.
    EXPECT_EQ(std::memcmp(&cfg, &back, sizeof(cfg)), 0);
    // Only that output changed.
    ASSERT_TRUE(BRONTEL_MatrixGetDisplayCfg_V41(id, 10, &back));
    // Output 10 is the other BNC output and still has its single window.
    EXPECT_EQ(back.dwWindowCount, 1u);
    EXPECT_EQ(back.byJoinedChannel[0], 0);
    ASSERT_TRUE(BRONTEL_MatrixGetDisplayCfg_V41(id, 1, &back));
    EXPECT_EQ(back.byInterfaceType, B::kTypeVga);
    EXPECT_EQ(back.dwDisplayFormat, B::DisplayFormat(800, 600, 60));

    // 11 follows the last BNC output and belongs to no other type.
    EXPECT_FALSE(BRONTEL_MatrixGetDisplayCfg_V41(id, 11, &back));
    EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_PARAMETER);
    EXPECT_FALSE(BRONTEL_MatrixSetDisplayCfg_V41(id, 11, &cfg));
    EXPECT_FALSE(BRONTEL_MatrixGetDisplayCfg_V41(id, 9, nullptr));
    // Byte 16 of the raw block is the first joined channel, set to 3 above.
    EXPECT_EQ(BrontelControl_GetDisplayConfig("10.2.0.5", 8000, 9)[16], 3);
}

TEST_F(BrontelBlockTest, DecoderBigScreensSitAtTheirChannels)
{
    BrontelDecoderDesc desc = Decoder("10.2.0.6", 701);
    desc.joinableBigScreens = 3;
    // Channels are counted from this number: big screen 1 sits at 4 + 1 = 5, and three screens
    // take up 4 to 6.
    desc.firstBigScreen = 4;
    BrontelBigScreenDesc big;
    big.number = 1;
    big.rows = 2;
    big.columns = 2;
    big.cells = {{1, 0, 25}, {2, 0, 26}};
    desc.bigScreens = {big};
    ASSERT_TRUE(BrontelControl_AddDecoder(desc));
    const int id = LoginTo("10.2.0.6");
    const Bytes joined = Config(id, BRONTEL_GET_BIGSCREEN_CFG, 5, 1232);
    EXPECT_EQ(joined[4], 1);
    EXPECT_EQ(joined[5], 2);
    EXPECT_EQ(joined[7], 1);
    EXPECT_EQ(joined[16], 1);
    // Cells start at 16 and are 12 bytes long with the output number in their third byte, so
    // output 25 is at 18 and output 26 at 16 + 12 + 2 = 30.
    EXPECT_EQ(joined[18], 25);
    EXPECT_EQ(joined[28 + 2], 26);
    // The neighbours on both sides exist but are not joined, which shows that the screen landed on
    // one channel only.
    EXPECT_EQ(Config(id, BRONTEL_GET_BIGSCREEN_CFG, 4, 1232)[4], 0);
    EXPECT_EQ(Config(id, BRONTEL_GET_BIGSCREEN_CFG, 6, 1232)[4], 0);
    Bytes none(1232);
    EXPECT_FALSE(BRONTEL_GetDVRConfig(id, BRONTEL_GET_BIGSCREEN_CFG, 7, none.data(), 1232, nullptr));

    // A first number of 0 places them as 1 does.
    desc = Decoder("10.2.0.7", 701);
    desc.joinableBigScreens = 2;
    desc.firstBigScreen = 0;
    big.number = 1;
    desc.bigScreens = {big};
    ASSERT_TRUE(BrontelControl_AddDecoder(desc));
    const int zero = LoginTo("10.2.0.7");
    EXPECT_FALSE(BRONTEL_GetDVRConfig(zero, BRONTEL_GET_BIGSCREEN_CFG, 0, none.data(), 1232, nullptr));
    EXPECT_EQ(Config(zero, BRONTEL_GET_BIGSCREEN_CFG, 1, 1232)[4], 0);
    // Counting from 1, big screen number 1 lands on channel 1 + 1 = 2; channel 1 is valid and
    // empty, while 0 and 3 are refused.
    EXPECT_EQ(Config(zero, BRONTEL_GET_BIGSCREEN_CFG, 2, 1232)[4], 1);
    EXPECT_FALSE(BRONTEL_GetDVRConfig(zero, BRONTEL_GET_BIGSCREEN_CFG, 3, none.data(), 1232, nullptr));
}

TEST_F(BrontelBlockTest, WindowControlKeepsTheOpenWindowsPerController)
{
    ASSERT_TRUE(BrontelControl_AddScreenServer(Server()));
    const int id = LoginTo("10.3.0.1");
    BRONTEL_SCREEN_WINDOW window;
    std::memset(&window, 0, sizeof(window));
    window.dwSize = sizeof(window);
    window.byEnable = 1;
    window.bySignalType = 2;
    window.wSignalNo = 300;
    window.wWidth = 960;
    window.wHeight = 540;
    window.byWindowNo = 18;

    ASSERT_TRUE(BRONTEL_ScreenWinCtrl(id, BRONTEL_WINDOW_KEY(2, 18), BRONTEL_WINDOW_OPEN, &window));
    window.byWindowNo = 19;
    ASSERT_TRUE(BRONTEL_ScreenWinCtrl(id, BRONTEL_WINDOW_KEY(2, 19), BRONTEL_WINDOW_OPEN, &window));
    window.wX = 100;  // move
    // Opening a window that is already open replaces its block, so a move uses the same command
    // and the count below stays at 2.
    ASSERT_TRUE(BRONTEL_ScreenWinCtrl(id, BRONTEL_WINDOW_KEY(2, 19), BRONTEL_WINDOW_OPEN, &window));
    auto windows = BrontelControl_GetWindows("10.3.0.1", 8000, 2);
    ASSERT_EQ(windows.size(), 2u);
    // The stored blocks are keyed by window number. Bytes 12, 6 and 20 hold the x position, the
    // signal number and the window number.
    EXPECT_EQ(B::U16(windows[19], 12), 100);
    EXPECT_EQ(B::U16(windows[18], 6), 300);
    EXPECT_EQ(windows[18][20], 18);

    // A window block must carry its size.
    for (uint32_t word : {0u, 40u, 48u}) {
        BRONTEL_SCREEN_WINDOW wrong = window;
        wrong.dwSize = word;
        // Differs from the stored 100, so a refused block that was applied all the same would be
        // seen after the loop.
        wrong.wX = 7;
        EXPECT_FALSE(BRONTEL_ScreenWinCtrl(id, BRONTEL_WINDOW_KEY(2, 19), BRONTEL_WINDOW_OPEN, &wrong)) << word;
        EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_PARAMETER) << word;
        // Closing needs a correct size word as well, and window 18 must still be open afterwards.
        EXPECT_FALSE(BRONTEL_ScreenWinCtrl(id, BRONTEL_WINDOW_KEY(2, 18), BRONTEL_WINDOW_CLOSE, &wrong)) << word;
    }
    EXPECT_EQ(B::U16(BrontelControl_GetWindows("10.3.0.1", 8000, 2)[19], 12), 100);
    EXPECT_EQ(BrontelControl_GetWindows("10.3.0.1", 8000, 2).count(18), 1u);

    // The block still carries window number 19 here; the key alone decides that 18 is closed.
    ASSERT_TRUE(BRONTEL_ScreenWinCtrl(id, BRONTEL_WINDOW_KEY(2, 18), BRONTEL_WINDOW_CLOSE, &window));
    EXPECT_EQ(BrontelControl_GetWindows("10.3.0.1", 8000, 2).count(18), 0u);
    // Closing one window that is not open is an error, unlike closing all windows when there are
    // none.
    EXPECT_FALSE(BRONTEL_ScreenWinCtrl(id, BRONTEL_WINDOW_KEY(2, 18), BRONTEL_WINDOW_CLOSE, &window));
    EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_PARAMETER);

    // A close needs nothing from the block but its size word.
    BRONTEL_SCREEN_WINDOW sizeOnly;
    std::memset(&sizeOnly, 0, sizeof(sizeOnly));
    sizeOnly.dwSize = sizeof(sizeOnly);
    // Window 19 is the one still open, and the wildcard key removes it without naming it.
    ASSERT_TRUE(BRONTEL_ScreenWinCtrl(id, BRONTEL_WINDOW_KEY(2, BRONTEL_ALL_WINDOWS), BRONTEL_WINDOW_CLOSE, &sizeOnly));
    EXPECT_TRUE(BrontelControl_GetWindows("10.3.0.1", 8000, 2).empty());
    // Closing all on an empty controller is fine too.
    EXPECT_TRUE(BRONTEL_ScreenWinCtrl(id, BRONTEL_WINDOW_KEY(2, BRONTEL_ALL_WINDOWS), BRONTEL_WINDOW_CLOSE, &sizeOnly));

    // Absent controller, bad command, no block.
    EXPECT_FALSE(BRONTEL_ScreenWinCtrl(id, BRONTEL_WINDOW_KEY(0, 1), BRONTEL_WINDOW_OPEN, &window));
    EXPECT_FALSE(BRONTEL_ScreenWinCtrl(id, BRONTEL_WINDOW_KEY(2, 1), 3, &window));
    EXPECT_FALSE(BRONTEL_ScreenWinCtrl(id, BRONTEL_WINDOW_KEY(2, 1), BRONTEL_WINDOW_OPEN, nullptr));
    EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_PARAMETER);

    // A controller written as absent takes no more windows.
    Bytes absent(296, 0);
    // The size word keeps the write valid; byte 4 stays 0, and that marks the controller as
    // absent.
    B::PutU32(absent, 0, 296);
    ASSERT_TRUE(BRONTEL_SetDVRConfig(id, BRONTEL_SET_SCREEN_CTRL_CFG, 2 << 16, absent.data(), 296));
    EXPECT_FALSE(BRONTEL_ScreenWinCtrl(id, BRONTEL_WINDOW_KEY(2, 1), BRONTEL_WINDOW_OPEN, &window));

    ASSERT_TRUE(BrontelControl_AddDecoder(Decoder("10.2.0.7", 28)));
    // The block itself is well formed, so the refusal rests on the device being a decoder.
    EXPECT_FALSE(BRONTEL_ScreenWinCtrl(LoginTo("10.2.0.7"), BRONTEL_WINDOW_KEY(0, 1), BRONTEL_WINDOW_OPEN, &window));
    EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_NOT_SUPPORTED);
}

TEST_F(BrontelBlockTest, DescriptionsThatDoNotFitTheirBlocksAreRefused)
{
    std::string error;
    BrontelDecoderDesc tooMany = Decoder("10.2.0.8", 28);
    // One more than the 32 outputs that the ability block has entries for.
    tooMany.bnc.count = 33;
    EXPECT_FALSE(BrontelControl_AddDecoder(tooMany, &error));
    EXPECT_NE(error.find("outputs"), std::string::npos) << error;

    BrontelDecoderDesc clash = Decoder("10.2.0.8", 28);
    clash.vga.count = 10;  // VGA 1..10 runs into BNC 9
    clash.bnc.count = 1;
    EXPECT_FALSE(BrontelControl_AddDecoder(clash, &error));
    EXPECT_NE(error.find("used twice"), std::string::npos) << error;

    BrontelScreenServerDesc server = Server();
    // One character more than the 32-byte name field holds.
    server.controllers[0].name = std::string(33, 'n');
    EXPECT_FALSE(BrontelControl_AddScreenServer(server, &error));
    EXPECT_NE(error.find("name"), std::string::npos) << error;

    // The same address was used in both refused decoder descriptions, so success here shows that
    // they left nothing behind.
    ASSERT_TRUE(BrontelControl_AddDecoder(Decoder("10.2.0.8", 28), &error)) << error;
    // The address alone makes it a duplicate; another device type does not help.
    EXPECT_FALSE(BrontelControl_AddDecoder(Decoder("10.2.0.8", 701), &error));
    EXPECT_NE(error.find("exists"), std::string::npos) << error;
    // A device needs an address to be logged in to, so an empty one is refused.
    EXPECT_FALSE(BrontelControl_AddDecoder(Decoder("", 28), &error));
}

}  // namespace
