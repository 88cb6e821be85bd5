// The wall's calls of the device SDK stand-in: decode channels as real state, the channel's reported state,
// the work state, the window lists of matrix big screens, and the journal of the commands.
#include <gtest/gtest.h>

#include <BrontelControl.h>

#include "foundation/Functional.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Checks that the simulated decoder and matrix behave as devices with memory: a command sent
// through the BRONTEL_ calls must show up in the state that the control functions expose, in the
// device's own answers and in the journal. The fixture registers both devices, logs in to each and
// empties the journal, so a test sees its own calls alone. Many checks compare raw bytes, which is
// why the structs are zeroed before they are filled. Refused calls are tested beside accepted
// ones, often with the last error.
const char* const kDecoder = "10.9.0.1";
const char* const kMatrix = "10.9.0.2";

// Copies a struct's raw memory, padding included, so that it can be compared with the byte blocks
// the simulator hands out.
std::vector<uint8_t> Bytes(const void* data, size_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    return std::vector<uint8_t>(bytes, bytes + size);
}

// The struct is zeroed first, so the unused fields and the tails of the text fields have known
// bytes for the whole-struct comparisons. dwSize has to be filled in: a source with size 0 is
// refused.
BRONTEL_STREAM_SOURCE Source(const char* address, const char* password)
{
    BRONTEL_STREAM_SOURCE source;
    std::memset(&source, 0, sizeof(source));
    source.dwSize = sizeof(source);
    CopyToField(source.sDeviceAddress, address);
    source.wDevicePort = 8000;
    CopyToField(source.sUserName, "viewer");
    CopyToField(source.sPassword, password);
    return source;
}

// Offers two logged-in devices of different kinds, so that a test can also send a decoder's
// command to the matrix, or a matrix's to the decoder, and see it refused. A fatal failure in
// SetUp keeps the test body from running with a bad login.
class BrontelWallTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        BrontelControl_Reset();
        BrontelDecoderDesc decoder;
        decoder.address = kDecoder;
        decoder.password = "wall-Sim1";
        decoder.deviceType = 28;
        decoder.decodeChannels = 4;
        decoder.firstChannel = 3;  // channels 3 to 6
        decoder.vga.count = 2;
        ASSERT_TRUE(BrontelControl_AddDecoder(decoder));
        BrontelMatrixDesc matrix;
        matrix.address = kMatrix;
        matrix.password = "wall-Sim2";
        matrix.screenCount = 2;
        ASSERT_TRUE(BrontelControl_AddMatrix(matrix));
        m_iDecoder = BRONTEL_Login_V30(kDecoder, 8000, "admin", "wall-Sim1", nullptr);
        m_iMatrix = BRONTEL_Login_V30(kMatrix, 8000, "admin", "wall-Sim2", nullptr);
        ASSERT_GE(m_iDecoder, 0);
        ASSERT_GE(m_iMatrix, 0);
        // Comes after the logins so that tests may count journal entries from zero.
        BrontelControl_ClearJournal();
    }
    void TearDown() override { BrontelControl_Reset(); }

    int m_iDecoder = -1;
    int m_iMatrix = -1;
};

}  // namespace

TEST_F(BrontelWallTest, ADecodeChannelKeepsWhatWasSentAndReportsIt)
{
    const BRONTEL_STREAM_SOURCE source = Source("192.0.2.5", "cam-Pw2");
    ASSERT_TRUE(BRONTEL_MatrixStartDynamic_V30(m_iDecoder, 4, &source));
    BrontelDecodeChannel state;
    ASSERT_TRUE(BrontelControl_GetDecodeChannel(kDecoder, 8000, 4, state));
    // The channel keeps the source byte for byte, the real password included; the journal is where
    // it is blanked.
    EXPECT_EQ(state.source, Bytes(&source, sizeof(source)));
    // The journal blanks the password.
    const auto calls = BrontelControl_Journal("BRONTEL_MatrixStartDynamic_V30");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].channel, 4);
    // Blanking the password in a copy and comparing the whole struct also proves that the journal
    // left the other bytes alone.
    BRONTEL_STREAM_SOURCE journaled = source;
    std::memset(journaled.sPassword, 0, sizeof(journaled.sPassword));
    EXPECT_EQ(calls[0].in, Bytes(&journaled, sizeof(journaled)));

    BRONTEL_DECODE_CHANNEL_STATE reported;
    std::memset(&reported, 0, sizeof(reported));
    // The size word sits inside struSource but states the size of the whole state struct, 864
    // bytes, not that of the source.
    reported.struSource.dwSize = sizeof(reported);
    ASSERT_TRUE(BRONTEL_MatrixGetDecChanInfo_V30(m_iDecoder, 4, &reported));
    EXPECT_EQ(reported.struSource.dwSize, 864u);
    EXPECT_STREQ(reported.struSource.sDeviceAddress, "192.0.2.5");
    EXPECT_EQ(reported.dwCycling, 0u);
    // The request names its size.
    reported.struSource.dwSize = 0;
    EXPECT_FALSE(BRONTEL_MatrixGetDecChanInfo_V30(m_iDecoder, 4, &reported));
    EXPECT_EQ(BRONTEL_GetLastError(), static_cast<unsigned>(BRONTEL_ERR_PARAMETER));

    // 9 is neither on nor off, so the check for 1 passes only if the call wrote its answer.
    unsigned int enable = 9;
    ASSERT_TRUE(BRONTEL_MatrixGetDecChanEnable(m_iDecoder, 4, &enable));
    EXPECT_EQ(enable, 1u);
    ASSERT_TRUE(BRONTEL_MatrixSetDecChanEnable(m_iDecoder, 4, 0));
    ASSERT_TRUE(BRONTEL_MatrixGetDecChanEnable(m_iDecoder, 4, &enable));
    EXPECT_EQ(enable, 0u);

    ASSERT_TRUE(BRONTEL_MatrixStopDynamic(m_iDecoder, 4));
    ASSERT_TRUE(BrontelControl_GetDecodeChannel(kDecoder, 8000, 4, state));
    // Stopping clears the stored source, so an empty source marks a channel that decodes nothing
    // dynamically.
    EXPECT_TRUE(state.source.empty());

    // Channels outside the device's, a source without its size, a matrix: refused.
    EXPECT_FALSE(BRONTEL_MatrixStartDynamic_V30(m_iDecoder, 2, &source));
    // The decoder has channels 3 to 6, so 2 and 7 are the nearest numbers on either side.
    EXPECT_FALSE(BRONTEL_MatrixStartDynamic_V30(m_iDecoder, 7, &source));
    BRONTEL_STREAM_SOURCE unsized = source;
    unsized.dwSize = 0;
    EXPECT_FALSE(BRONTEL_MatrixStartDynamic_V30(m_iDecoder, 4, &unsized));
    EXPECT_FALSE(BRONTEL_MatrixStartDynamic_V30(m_iMatrix, 4, &source));
    EXPECT_FALSE(BrontelControl_GetDecodeChannel(kDecoder, 8000, 7, state));
}

TEST_F(BrontelWallTest, ACyclingChannelReportsItsFirstEntry)
{
    BRONTEL_CYCLE_DECODE_LIST list;
    std::memset(&list, 0, sizeof(list));
    list.dwSize = sizeof(list);
    list.dwCycleSetting = 10;
    list.struEntries[0] = Source("192.0.2.6", "a");
    // Inside a list the entry's size word holds 1 in place of the struct size that Source filled
    // in. An entry of a list that was never loaded reads 0 there, as the end of this test shows.
    list.struEntries[0].dwSize = 1;
    list.struEntries[1] = Source("192.0.2.7", "b");
    list.struEntries[1].dwSize = 1;
    ASSERT_TRUE(BRONTEL_MatrixSetLoopDecChanInfo_V30(m_iDecoder, 3, &list));
    // Nothing cycles until switched on.
    std::vector<uint8_t> state = BrontelControl_GetDecodeChannelState(kDecoder, 8000, 3);
    ASSERT_EQ(state.size(), 864u);
    // The state is read as raw bytes here: the word at offset 492 tells whether the channel
    // cycles, and the address text starts at offset 224. A first byte of 0 there means an empty
    // address, although the list is already loaded.
    EXPECT_EQ(CBrontelBlockBuilder::U32(state, 492), 0u);
    EXPECT_EQ(state[224], 0);

    ASSERT_TRUE(BRONTEL_MatrixSetLoopDecChanEnable(m_iDecoder, 3, 1));
    state = BrontelControl_GetDecodeChannelState(kDecoder, 8000, 3);
    EXPECT_EQ(CBrontelBlockBuilder::U32(state, 492), 1u);
    EXPECT_EQ(CBrontelBlockBuilder::Text(state, 224, 16), "192.0.2.6");
    unsigned int on = 0;
    ASSERT_TRUE(BRONTEL_MatrixGetLoopDecChanEnable(m_iDecoder, 3, &on));
    EXPECT_EQ(on, 1u);

    BRONTEL_CYCLE_DECODE_LIST read;
    std::memset(&read, 0, sizeof(read));
    ASSERT_TRUE(BRONTEL_MatrixGetLoopDecChanInfo_V30(m_iDecoder, 3, &read));
    // The list comes back unchanged as a whole, with its cycle setting and both entries; read was
    // zeroed and its size word left at 0, so the call does not need that word on input.
    EXPECT_EQ(std::memcmp(&read, &list, sizeof(list)), 0);

    // Switched off, the channel is paused: it still reports that it cycles its list.
    ASSERT_TRUE(BRONTEL_MatrixSetLoopDecChanEnable(m_iDecoder, 3, 0));
    state = BrontelControl_GetDecodeChannelState(kDecoder, 8000, 3);
    EXPECT_EQ(CBrontelBlockBuilder::U32(state, 492), 1u);
    EXPECT_EQ(CBrontelBlockBuilder::Text(state, 224, 16), "192.0.2.6");
    // The switch and the reported state part ways here: the switch reads 0 while the word at 492
    // stays 1. Code that wants to know whether a channel is paused has to ask for the switch.
    ASSERT_TRUE(BRONTEL_MatrixGetLoopDecChanEnable(m_iDecoder, 3, &on));
    EXPECT_EQ(on, 0u);

    // Dynamic decoding ends the cycling.
    const BRONTEL_STREAM_SOURCE source = Source("192.0.2.8", "c");
    ASSERT_TRUE(BRONTEL_MatrixStartDynamic_V30(m_iDecoder, 3, &source));
    state = BrontelControl_GetDecodeChannelState(kDecoder, 8000, 3);
    // Starting a dynamic source replaces the list as what the channel reports: the cycling word
    // falls to 0 and the address becomes the new one.
    EXPECT_EQ(CBrontelBlockBuilder::U32(state, 492), 0u);
    EXPECT_EQ(CBrontelBlockBuilder::Text(state, 224, 16), "192.0.2.8");

    // A list without its size word is refused; a channel never loaded reads as an empty list.
    list.dwSize = 0;
    EXPECT_FALSE(BRONTEL_MatrixSetLoopDecChanInfo_V30(m_iDecoder, 5, &list));
    // Channel 5 is the one whose list was just refused, so the empty answer also shows that the
    // refused list was not stored. The size word is filled in even then.
    ASSERT_TRUE(BRONTEL_MatrixGetLoopDecChanInfo_V30(m_iDecoder, 5, &read));
    EXPECT_EQ(read.dwSize, sizeof(read));
    EXPECT_EQ(read.struEntries[0].dwSize, 0u);
}

TEST_F(BrontelWallTest, OutputChannelAndPtzCommandsAreJournaledWithTheirArguments)
{
    ASSERT_TRUE(BRONTEL_MatrixDiaplayControl(m_iDecoder, 1, 1, 8));
    ASSERT_TRUE(BRONTEL_MatrixPicAdjust(m_iDecoder, 2, 3, 12));
    // A refused call still goes into the journal with result false, which is why six entries are
    // expected from four accepted calls and two refused ones.
    EXPECT_FALSE(BRONTEL_MatrixPicAdjust(m_iDecoder, 9, 3, 12));  // no output 9
    ASSERT_TRUE(BRONTEL_PTZControlWithSpeed_Other(m_iDecoder, 5, 21, 1, 4));
    ASSERT_TRUE(BRONTEL_PTZCruise_Other(m_iDecoder, 5, 30, 2, 3, 500));
    EXPECT_FALSE(BRONTEL_PTZTrack_Other(m_iDecoder, 9, 34));  // no channel 9
    const auto calls = BrontelControl_Journal();
    ASSERT_EQ(calls.size(), 6u);
    // One row for each journal entry, in call order. The words are the arguments left after the
    // channel and the command: the cruise call with 5, 30, 2, 3, 500 gives channel 5, command 30
    // and the words 2, 3, 500.
    struct Expected {
        const char* function;
        long long command;
        int channel;
        std::vector<uint32_t> words;
        bool result;
    } expected[] = {
        {"BRONTEL_MatrixDiaplayControl", 1, 1, {8}, true},
        {"BRONTEL_MatrixPicAdjust", 3, 2, {12}, true},
        {"BRONTEL_MatrixPicAdjust", 3, 9, {12}, false},
        {"BRONTEL_PTZControlWithSpeed_Other", 21, 5, {1, 4}, true},
        {"BRONTEL_PTZCruise_Other", 30, 5, {2, 3, 500}, true},
        {"BRONTEL_PTZTrack_Other", 34, 9, {}, false},
    };
    // The size check above keeps i inside the table, which has six rows as well.
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].function, expected[i].function) << i;
        EXPECT_EQ(calls[i].command, expected[i].command) << i;
        EXPECT_EQ(calls[i].channel, expected[i].channel) << i;
        // Each argument is journaled as a 32-bit word, so three words take 12 bytes. The check is
        // fatal because the loop below reads at those offsets.
        ASSERT_EQ(calls[i].in.size(), 4 * expected[i].words.size()) << i;
        for (size_t w = 0; w < expected[i].words.size(); ++w)
            EXPECT_EQ(CBrontelBlockBuilder::U32(calls[i].in, 4 * w), expected[i].words[w]) << i;
        EXPECT_EQ(calls[i].result, expected[i].result) << i;
    }
}

TEST_F(BrontelWallTest, ALogoAndItsSwitchAreKeptPerChannel)
{
    BRONTEL_LOGO_INFO info;
    std::memset(&info, 0, sizeof(info));
    info.dwPosX = 5;
    // The size states how many bytes are taken from the data pointer: 3 covers "BMx" without its
    // terminating zero.
    info.dwLogoSize = 3;
    ASSERT_TRUE(BRONTEL_UploadLogo(m_iDecoder, 6, &info, "BMx"));
    ASSERT_TRUE(BRONTEL_LogoSwitch(m_iDecoder, 6, 1));
    // An unknown switch command is refused and leaves the earlier one in force; logoCommand is
    // still 1 below.
    EXPECT_FALSE(BRONTEL_LogoSwitch(m_iDecoder, 6, 3));
    BrontelDecodeChannel state;
    ASSERT_TRUE(BrontelControl_GetDecodeChannel(kDecoder, 8000, 6, state));
    // The stored logo is the 28-byte info struct followed by the picture bytes: 28 + 3 = 31. Byte
    // 0 is the low byte of dwPosX.
    ASSERT_EQ(state.logo.size(), 31u);
    EXPECT_EQ(state.logo[0], 5);
    EXPECT_EQ(std::string(state.logo.begin() + 28, state.logo.end()), "BMx");
    EXPECT_EQ(state.logoCommand, 1u);

    // One byte over the limit is the smallest size that must fail. The buffer really has that many
    // bytes, so the pointer and the stated size agree.
    std::vector<char> big(BRONTEL_LOGO_MAX_SIZE + 1, 'x');
    info.dwLogoSize = BRONTEL_LOGO_MAX_SIZE + 1;
    EXPECT_FALSE(BRONTEL_UploadLogo(m_iDecoder, 6, &info, big.data()));
    EXPECT_EQ(BRONTEL_GetLastError(), static_cast<unsigned>(BRONTEL_ERR_PARAMETER));
    // A refused upload leaves the earlier logo in place.
    ASSERT_TRUE(BrontelControl_GetDecodeChannel(kDecoder, 8000, 6, state));
    EXPECT_EQ(state.logo.size(), 31u);
}

TEST_F(BrontelWallTest, TheWorkStateIsTheDecodersOwn)
{
    BRONTEL_DECODER_STATUS status;
    // The fill pattern is neither zero nor a valid size, so a field that the call left unwritten
    // would still show 0xAB.
    std::memset(&status, 0xAB, sizeof(status));
    ASSERT_TRUE(BRONTEL_MatrixGetDeviceStatus(m_iDecoder, &status));
    EXPECT_EQ(status.dwSize, sizeof(status));
    EXPECT_EQ(status.byData[0], 0);
    std::vector<uint8_t> block = BrontelControl_GetDecoderStatus(kDecoder, 8000);
    ASSERT_EQ(block.size(), sizeof(status));
    // Changing one byte of the block just read keeps its size right and the rest as it was; the
    // device must then report exactly this block.
    block[40] = 7;
    ASSERT_TRUE(BrontelControl_SetDecoderStatus(kDecoder, 8000, block));
    ASSERT_TRUE(BRONTEL_MatrixGetDeviceStatus(m_iDecoder, &status));
    EXPECT_EQ(Bytes(&status, sizeof(status)), block);
    // A matrix has no work state: the SDK call says it is not supported, and the control function
    // answers with an empty block.
    EXPECT_FALSE(BRONTEL_MatrixGetDeviceStatus(m_iMatrix, &status));
    EXPECT_EQ(BRONTEL_GetLastError(), static_cast<unsigned>(BRONTEL_ERR_NOT_SUPPORTED));
    EXPECT_TRUE(BrontelControl_GetDecoderStatus(kMatrix, 8000).empty());
}

TEST_F(BrontelWallTest, AWindowWriteLandsInItsWindowOfTheList)
{
    BRONTEL_ALLWINCFG list;
    unsigned int returned = 0;
    // For the window lists the channel argument is the index of the screen: the matrix has two, so
    // 0 and 1 are valid and 2 is refused further down.
    ASSERT_TRUE(BRONTEL_GetDVRConfig(m_iMatrix, BRONTEL_GET_ALLWINCFG, 1, &list, sizeof(list), &returned));
    EXPECT_EQ(returned, sizeof(list));
    EXPECT_EQ(list.dwSize, 1308u);
    for (int i = 0; i < BRONTEL_ALLWINCFG_WINDOWS; ++i) {
        EXPECT_EQ(list.struWinCfg[i].dwSize, 40u);
        EXPECT_EQ(list.struWinCfg[i].byEnable, 0);
        // Window numbers start at 1, one above the array index, which leaves 0 free to mean a new
        // window.
        EXPECT_EQ(list.struWinCfg[i].byWindowNo, i + 1);
    }

    // A new window (number 0) takes the first closed window.
    BRONTEL_WINCFG window;
    std::memset(&window, 0, sizeof(window));
    window.dwSize = sizeof(window);
    window.byEnable = 1;
    window.byInputIdx = 3;
    // A reserved byte is set to show that the device keeps the whole struct and not just the
    // fields it knows.
    window.byRes[5] = 0x42;
    ASSERT_TRUE(BRONTEL_SetDVRConfig(m_iMatrix, BRONTEL_SET_WINCFG, 1, &window, sizeof(window)));
    // The same struct is written twice on purpose. Its number is still 0, so the second write does
    // not replace the first but opens window 2.
    ASSERT_TRUE(BRONTEL_SetDVRConfig(m_iMatrix, BRONTEL_SET_WINCFG, 1, &window, sizeof(window)));
    ASSERT_TRUE(BRONTEL_GetDVRConfig(m_iMatrix, BRONTEL_GET_ALLWINCFG, 1, &list, sizeof(list), &returned));
    EXPECT_EQ(list.struWinCfg[0].byInputIdx, 3);
    EXPECT_EQ(list.struWinCfg[0].byWindowNo, 1);
    EXPECT_EQ(list.struWinCfg[0].byRes[5], 0x42);
    EXPECT_EQ(list.struWinCfg[1].byWindowNo, 2);
    EXPECT_EQ(list.struWinCfg[1].byEnable, 1);

    // A window written back with its number replaces it, also to close it.
    BRONTEL_WINCFG second = list.struWinCfg[1];
    second.byEnable = 0;
    ASSERT_TRUE(BRONTEL_SetDVRConfig(m_iMatrix, BRONTEL_SET_WINCFG, 1, &second, sizeof(second)));
    ASSERT_TRUE(BRONTEL_GetDVRConfig(m_iMatrix, BRONTEL_GET_ALLWINCFG, 1, &list, sizeof(list), &returned));
    EXPECT_EQ(list.struWinCfg[1].byEnable, 0);
    // Closing a window does not wipe it: the input index stays readable.
    EXPECT_EQ(list.struWinCfg[1].byInputIdx, 3);
    // The other screen is untouched.
    ASSERT_TRUE(BRONTEL_GetDVRConfig(m_iMatrix, BRONTEL_GET_ALLWINCFG, 0, &list, sizeof(list), &returned));
    EXPECT_EQ(list.struWinCfg[0].byEnable, 0);

    // Refused: no size word, a number past the list, a closed new window, a screen or a device without lists.
    BRONTEL_WINCFG bad = window;
    bad.dwSize = 0;
    EXPECT_FALSE(BRONTEL_SetDVRConfig(m_iMatrix, BRONTEL_SET_WINCFG, 1, &bad, sizeof(bad)));
    bad = window;
    bad.byWindowNo = 33;
    EXPECT_FALSE(BRONTEL_SetDVRConfig(m_iMatrix, BRONTEL_SET_WINCFG, 1, &bad, sizeof(bad)));
    bad = window;
    bad.byEnable = 0;
    EXPECT_FALSE(BRONTEL_SetDVRConfig(m_iMatrix, BRONTEL_SET_WINCFG, 1, &bad, sizeof(bad)));
    EXPECT_FALSE(BRONTEL_SetDVRConfig(m_iMatrix, BRONTEL_SET_WINCFG, 2, &window, sizeof(window)));
    EXPECT_EQ(BRONTEL_GetLastError(), static_cast<unsigned>(BRONTEL_ERR_PARAMETER));
    EXPECT_FALSE(BRONTEL_SetDVRConfig(m_iDecoder, BRONTEL_SET_WINCFG, 1, &window, sizeof(window)));
    EXPECT_EQ(BRONTEL_GetLastError(), static_cast<unsigned>(BRONTEL_ERR_NOT_SUPPORTED));
}

TEST_F(BrontelWallTest, ATimedOutBigScreenWriteMayStillBeTaken)
{
    tagBRONTEL_BIGSCREENCFG join;
    std::memset(&join, 0, sizeof(join));
    join.dwSize = sizeof(join);
    join.byUseFlag = 1;
    join.byRows = 2;
    // Both rounds look the same to the caller, a failed write with a timeout; they differ in
    // whether the device took the data. The round without effect has to come first, since the
    // applied one leaves its rows in the configuration.
    for (bool apply : {false, true}) {
        BrontelFailure rule;
        // The rule names the function and the command, so it is aimed at the big screen write and
        // not at other uses of the same function.
        rule.function = "BRONTEL_SetDVRConfig";
        rule.command = BRONTEL_SET_BIGSCREEN_CFG;
        rule.error = BRONTEL_ERR_TIMEOUT;
        rule.apply = apply;
        BrontelControl_InjectFailure(rule);
        EXPECT_FALSE(BRONTEL_SetDVRConfig(m_iMatrix, BRONTEL_SET_BIGSCREEN_CFG, 0, &join, sizeof(join)));
        EXPECT_EQ(BRONTEL_GetLastError(), static_cast<unsigned>(BRONTEL_ERR_TIMEOUT));
        // Byte 5 of the stored block is byRows: 2 after the applied write, 0 as long as nothing
        // was taken.
        EXPECT_EQ(BrontelControl_GetConfig(kMatrix, 8000, BRONTEL_GET_BIGSCREEN_CFG, 0)[5], apply ? 2 : 0) << apply;
    }
}
