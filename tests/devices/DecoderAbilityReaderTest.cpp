// The readers of the login device information and of abilities 608 and 624, on blocks the
// simulated devices build and on blocks that claim more than they hold.
#include "devices/DecoderAbilityReader.h"

#include <BrontelControl.h>
#include <CBrontelBlockBuilder.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace Korvane;
using Builder = CBrontelBlockBuilder;

namespace {

// A heap copy of exactly the block's size, so that a read past it is caught.
std::unique_ptr<unsigned char[]> Exact(const std::vector<uint8_t>& block)
{
    // A vector may own more capacity than its size, and that slack could hide a short overrun. An
    // array from new[] with size() bytes has no slack, so a memory checker can report the first
    // byte read past the end.
    std::unique_ptr<unsigned char[]> copy(new unsigned char[block.size()]);
    std::memcpy(copy.get(), block.data(), block.size());
    return copy;
}

// One device for ability 608, shared by the StandardAbility and clamping cases, which rely on its
// counts. With 4 BNC outputs starting at number 9, outputs 9 to 12 exist and 13 is the first
// unknown one. Changing a count here shifts those expectations.
BrontelDecoderDesc StandardDesc()
{
    BrontelDecoderDesc desc;
    desc.address = "10.9.0.1";
    desc.deviceType = 28;
    desc.decodeChannels = 8;
    desc.firstChannel = 1;
    desc.vga.count = 2;
    desc.bnc.count = 4;
    desc.hdmi.count = 1;
    // Three divisions fill the first slots of an output's divide types. The check that slot 3
    // reads 0 relies on there being no fourth.
    desc.divisions = {1, 4, 9};
    desc.joinableBigScreens = 3;
    desc.firstBigScreen = 2;
    return desc;
}

// Two boards for ability 624. Output numbers run on from one board to the next, starting at
// boardBase: the first board holds outputs 1 to 4 and the second 5 and 6, which gives 6 channels
// in total.
BrontelDecoderDesc BoardDesc()
{
    BrontelDecoderDesc desc;
    desc.address = "10.9.0.2";
    desc.deviceType = 201;
    desc.boardBase = 1;
    BrontelBoardDesc bnc;
    bnc.kind = 0;
    bnc.channels = 4;
    bnc.outputs = 4;
    BrontelBoardDesc hd;
    hd.kind = 2;
    hd.channels = 2;
    hd.outputs = 2;
    hd.vgaFormats = {Builder::DisplayFormat(1024, 768, 60)};
    hd.dviFormats = {Builder::DisplayFormat(1920, 1080, 60), Builder::DisplayFormat(1280, 720, 60)};
    hd.ypbprFormats = {Builder::DisplayFormat(1920, 1080, 50, true)};
    // The order of these flags decides the order of the formats read back: flag 1 leads to the two
    // DVI formats, flag 2 to the VGA one and flag 4 to the YPbPr one. The reader reports the three
    // types as 2, 4 and 16.
    hd.typeFlags = {1, 2, 4};
    desc.boards = {bnc, hd};
    return desc;
}

}  // namespace

// A raw login structure goes through ReadLoginDeviceInfo, then DecoderTypeOf derives the type. It
// turns 255 into 701 when the serial has "64" as its fourth and fifth characters, and otherwise
// returns the type as read.
TEST(DecoderAbilityReaderTest, DeviceInformationAndTheTypeCorrection)
{
    BrontelDeviceDesc device;
    device.serial = "XYZ64ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefg";  // 48 bytes, no terminator
    device.deviceType = 255;
    BRONTEL_DEVICE_INFO raw = Builder::DeviceInfo(device, 12, 3);
    tagLoginDeviceInfo info;
    ASSERT_TRUE(ReadLoginDeviceInfo(&raw, sizeof(raw), info));
    // The serial fills its whole field, so the reader has to stop at the field's width instead of
    // looking for a zero byte.
    EXPECT_EQ(info.GetSerial(), device.serial);
    EXPECT_EQ(info.iChannelCount, 12);
    EXPECT_EQ(info.iFirstChannel, 3);
    EXPECT_EQ(info.wDeviceType, 255);
    EXPECT_EQ(DecoderTypeOf(info), 701);

    struct Case {
        const char* serial;
        uint16_t type;
        uint16_t expected;
    };
    // Each row after the first breaks one condition of the correction: wrong digits, the digits
    // one place too early ("AB64"), a type other than 255, and a serial too short to hold them.
    const Case cases[] = {
        {"ABC64", 255, 701}, {"ABC46", 255, 255}, {"AB64", 255, 255}, {"ABC64", 254, 254}, {"", 255, 255},
    };
    for (const Case& c : cases) {
        device.serial = c.serial;
        device.deviceType = c.type;
        raw = Builder::DeviceInfo(device, 1, 1);
        ASSERT_TRUE(ReadLoginDeviceInfo(&raw, sizeof(raw), info));
        EXPECT_EQ(DecoderTypeOf(info), c.expected) << c.serial << " " << c.type;
    }
    // A buffer one byte short is refused, and so is a null pointer even when the size given with
    // it is right.
    EXPECT_FALSE(ReadLoginDeviceInfo(&raw, sizeof(raw) - 1, info));
    EXPECT_FALSE(ReadLoginDeviceInfo(nullptr, sizeof(raw), info));
}

TEST(DecoderAbilityReaderTest, StandardAbility)
{
    const auto block = Builder::DecoderAbility(StandardDesc());
    ASSERT_EQ(block.size(), static_cast<size_t>(DECODER_ABILITY_SIZE));
    auto bytes = Exact(block);
    tagDecoderAbility ability;
    ASSERT_TRUE(ReadDecoderAbility(bytes.get(), block.size(), ability));
    EXPECT_FALSE(ability.bMalformed);
    EXPECT_EQ(ability.iChannelCount, 8);
    EXPECT_EQ(ability.iFirstChannel, 1);
    EXPECT_EQ(ability.struKinds[CDecOutput::enumTypeVGA].iCount, 2);
    EXPECT_EQ(ability.struKinds[CDecOutput::enumTypeVGA].iFirstNo, 1);
    EXPECT_EQ(ability.struKinds[CDecOutput::enumTypeBNC].iCount, 4);
    // Output numbers start at a fixed place for each kind, whatever the counts are. Only 2 VGA
    // outputs exist, yet BNC starts at 9 and HDMI at 25.
    EXPECT_EQ(ability.struKinds[CDecOutput::enumTypeBNC].iFirstNo, 9);
    EXPECT_EQ(ability.struKinds[CDecOutput::enumTypeHDMI].iFirstNo, 25);
    EXPECT_EQ(ability.struKinds[CDecOutput::enumTypeVGA].vcFormats, Builder::DefaultFormats(Builder::kTypeVga));
    EXPECT_TRUE(ability.struKinds[CDecOutput::enumTypeBNC].vcFormats.empty());
    EXPECT_EQ(ability.iBigScreenCount, 3);
    EXPECT_EQ(ability.iFirstBigScreen, 2);
    // The number of entries follows the 8 decoding channels, not the 2 + 4 + 1 = 7 outputs.
    ASSERT_EQ(ability.vcEntries.size(), 8u);

    // BNC03 is output 11: entry (type 0, number 3).
    const DivideTypeBytes* pDivisions = FindOutputDivideTypes(ability, CDecOutput::enumTypeBNC, 11);
    ASSERT_NE(pDivisions, nullptr);
    EXPECT_EQ((*pDivisions)[0], 1);
    EXPECT_EQ((*pDivisions)[2], 9);
    EXPECT_EQ((*pDivisions)[3], 0);
    // Output 13 would be BNC number 13 - 9 + 1 = 5, but the device has 4. A null pointer is the
    // answer for an output without an entry, so callers must test for it.
    EXPECT_EQ(FindOutputDivideTypes(ability, CDecOutput::enumTypeBNC, 13), nullptr);
    EXPECT_EQ(FindOutputDivideTypes(ability, CDecOutput::enumTypeHD, 1), nullptr);

    // HDMI takes its own formats, then the DVI ones; BNC none.
    const auto hdmi = OutputDispAbility(ability, CDecOutput::enumTypeHDMI);
    const auto hdmiFormats = Builder::DefaultFormats(Builder::kTypeHdmi);
    const auto dviFormats = Builder::DefaultFormats(Builder::kTypeDvi);
    // The list joins two format tables, and the second selector tells them apart: 2 for the HDMI
    // formats at the front, 3 for the DVI ones at the back.
    ASSERT_EQ(hdmi.size(), hdmiFormats.size() + dviFormats.size());
    EXPECT_EQ(hdmi.front().uFirstSelector, 1u);
    EXPECT_EQ(hdmi.front().uSecondSelector, 2u);
    EXPECT_EQ(hdmi.front().uDispFormat, hdmiFormats.front());
    EXPECT_EQ(hdmi.back().uSecondSelector, 3u);
    EXPECT_EQ(hdmi.back().uDispFormat, dviFormats.back());
    EXPECT_TRUE(OutputDispAbility(ability, CDecOutput::enumTypeBNC).empty());

    EXPECT_FALSE(ReadDecoderAbility(bytes.get(), block.size() - 1, ability));
}

TEST(DecoderAbilityReaderTest, BoardAbility)
{
    const auto block = Builder::BoardAbility(BoardDesc());
    ASSERT_EQ(block.size(), static_cast<size_t>(DECODER_BOARD_ABILITY_SIZE));
    auto bytes = Exact(block);
    tagBoardAbilities abilities;
    ASSERT_TRUE(ReadBoardAbility(bytes.get(), block.size(), abilities));
    EXPECT_FALSE(abilities.bMalformed);
    ASSERT_EQ(abilities.vcBoards.size(), 2u);
    EXPECT_EQ(abilities.iBase, 1);
    EXPECT_EQ(abilities.GetChannelCount(), 6);
    EXPECT_EQ(abilities.GetOutputNumbers(false), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(abilities.GetOutputNumbers(true), (std::vector<int>{5, 6}));

    // The start value 9 is no expected result, so the checks below also show that both indexes
    // were written.
    size_t board = 9;
    size_t output = 9;
    ASSERT_TRUE(FindBoardOfOutput(abilities, CDecOutput::enumTypeHD, 6, board, output));
    // Board and output indexes count from 0. Output 6 is the second output of the second board,
    // giving 1 and 1, and output 3 further down gives board 0 and index 2.
    EXPECT_EQ(board, 1u);
    EXPECT_EQ(output, 1u);
    // Output 6 exists, but on a board of the other kind. The kind has to match as well as the
    // number.
    EXPECT_FALSE(FindBoardOfOutput(abilities, CDecOutput::enumTypeBNC, 6, board, output));
    ASSERT_TRUE(FindBoardOfOutput(abilities, CDecOutput::enumTypeBNC, 3, board, output));
    EXPECT_EQ(board, 0u);
    EXPECT_EQ(output, 2u);

    const tagBoardAbility& hd = abilities.vcBoards[1];
    EXPECT_EQ(BoardOutputTypes(hd), (std::vector<uint32_t>{2, 4, 16}));
    const auto formats = BoardDispAbility(hd);
    // 2 DVI, 1 VGA and 1 YPbPr format, grouped by type in the order of the board's type flags.
    ASSERT_EQ(formats.size(), 4u);
    EXPECT_EQ(formats[0].uFirstSelector, 0u);
    EXPECT_EQ(formats[0].uSecondSelector, 2u);  // DVI first: flag 1
    EXPECT_EQ(formats[1].uSecondSelector, 2u);
    EXPECT_EQ(formats[2].uSecondSelector, 4u);
    EXPECT_EQ(formats[2].uDispFormat, Builder::DisplayFormat(1024, 768, 60));
    EXPECT_EQ(formats[3].uSecondSelector, 16u);

    EXPECT_FALSE(ReadBoardAbility(bytes.get(), block.size() - 1, abilities));
}

TEST(DecoderAbilityReaderTest, CountsBeyondTheBlockAreClamped)
{
    // Ability 608 claiming 255 entries: only the 32 the block holds are read.
    auto standard = Builder::DecoderAbility(StandardDesc());
    // Byte 5 holds the claimed channel count. The rest of the block stays as built, so the count
    // alone makes it malformed.
    Builder::PutU8(standard, 5, 255);
    auto standardBytes = Exact(standard);
    tagDecoderAbility ability;
    // An excessive count does not make the read fail: it returns true and reports the problem
    // through bMalformed.
    ASSERT_TRUE(ReadDecoderAbility(standardBytes.get(), standard.size(), ability));
    EXPECT_TRUE(ability.bMalformed);
    // The claimed count is kept as read while the entries are cut to the maximum, so iChannelCount
    // cannot serve as a bound when indexing vcEntries.
    EXPECT_EQ(ability.iChannelCount, 255);
    EXPECT_EQ(ability.vcEntries.size(), static_cast<size_t>(DECODER_MAX_OUTPUT_ENTRIES));

    // Ability 624 claiming 255 boards of 255 outputs each, on an all-ones block.
    std::vector<uint8_t> boards(DECODER_BOARD_ABILITY_SIZE, 0xFF);
    auto boardBytes = Exact(boards);
    tagBoardAbilities abilities;
    ASSERT_TRUE(ReadBoardAbility(boardBytes.get(), boards.size(), abilities));
    EXPECT_TRUE(abilities.bMalformed);
    ASSERT_EQ(abilities.vcBoards.size(), static_cast<size_t>(DECODER_MAX_BOARDS));
    for (const auto& board : abilities.vcBoards) {
        EXPECT_EQ(board.iOutputs, DECODER_MAX_BOARD_OUTPUTS);
        EXPECT_EQ(board.vcDivideTypes.size(), static_cast<size_t>(DECODER_MAX_BOARD_OUTPUTS));
        EXPECT_EQ(board.vcVGAFormats.size(), static_cast<size_t>(DECODER_MAX_FORMATS));
    }
    // Kind 255 boards are neither BNC nor HD boards.
    EXPECT_TRUE(abilities.GetOutputNumbers(false).empty());
    EXPECT_TRUE(abilities.GetOutputNumbers(true).empty());
    EXPECT_EQ(BoardOutputTypes(abilities.vcBoards[0]).size(), 8u);
    // The formats add up to four full lists, although eight output types are reported for the same
    // board.
    EXPECT_EQ(BoardDispAbility(abilities.vcBoards[0]).size(), 4u * DECODER_MAX_FORMATS);
}
