// The readers of the screen server's blocks on blocks made by hand: short blocks, counts and
// texts that run to the end of what a block holds.
#include "devices/ScreenServerBlocks.h"

#include <CBrontelBlockBuilder.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Korvane;
using Builder = CBrontelBlockBuilder;

namespace {

// Builds raw blocks in byte vectors and passes them to the readers with an explicit length, so a
// truncated reply is made by giving a smaller length while the bytes behind it still exist.
// SignalBlock supplies the zeroed buffer, PutSignal fills chosen entries, and Builder writes or
// reads single fields. A short block makes a reader return false, but the output differs by
// reader: signal sources, controller ability and server ports keep what arrived whole, while the
// port count and the presence flag stay at their empty values.
std::vector<uint8_t> SignalBlock(size_t size)
{
    return std::vector<uint8_t>(size, 0);
}

// Writes no terminator and checks no bounds, so the block must already hold the entry. A name
// longer than 64 characters runs on into the bytes behind the name: 80 characters end at offset 84
// of the 584.
void PutSignal(std::vector<uint8_t>& block, size_t index, int type, unsigned int number, const std::string& name)
{
    // The entries follow an 8-byte head: index 2 starts at 8 + 2 * 584 = 1176.
    const size_t entry = 8 + index * 584;
    Builder::PutU8(block, entry, 1);
    Builder::PutU8(block, entry + 1, type);
    Builder::PutU16(block, entry + 2, number);
    for (size_t i = 0; i < name.size(); ++i)
        block[entry + 4 + i] = static_cast<uint8_t>(name[i]);
}

}  // namespace

TEST(ScreenServerBlocksTest, SignalSourcesAreReadOnlyFromWholeEntries)
{
    std::vector<uint8_t> block = SignalBlock(SCREEN_SIGNAL_SOURCES_SIZE);
    // Entries 0, 2 and 223 are filled and the rest stay zero. The result is packed, so entry 2
    // comes out as sources[1] and entry 223 as sources[2].
    PutSignal(block, 0, 1, 0x1234, "First");
    PutSignal(block, 2, 2, 7, std::string(80, 'n'));  // runs past the 64 characters kept
    PutSignal(block, 223, 3, 9, "Last");
    std::vector<tagScreenCtrlSignal> sources;
    ASSERT_TRUE(ReadSignalSources(block.data(), block.size(), sources));
    ASSERT_EQ(sources.size(), 3u);
    EXPECT_EQ(sources[0].uSignalType, 1);
    EXPECT_EQ(sources[0].uSignalNo, 0x1234);
    EXPECT_STREQ(sources[0].szSignalName, "First");
    EXPECT_EQ(std::string(sources[1].szSignalName), std::string(64, 'n'));
    EXPECT_STREQ(sources[2].szSignalName, "Last");

    // A block cut inside entry 2 holds entries 0 and 1 only.
    const size_t cut = 8 + 2 * 584 + 100;
    // The cut is at 1276, so the start of entry 2 and 64 bytes of its name are still inside, yet
    // it must not be listed. The vector still holds three sources from the read before, so a size
    // of 1 also shows that old results are replaced.
    EXPECT_FALSE(ReadSignalSources(block.data(), cut, sources));
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_STREQ(sources[0].szSignalName, "First");

    // A longer block still gives at most 224 entries.
    std::vector<uint8_t> longer = block;
    // The 0xFF filling would look like two further used entries if the reader went by the block's
    // length.
    longer.resize(SCREEN_SIGNAL_SOURCES_SIZE + 2 * 584, 0xFF);
    EXPECT_TRUE(ReadSignalSources(longer.data(), longer.size(), sources));
    EXPECT_EQ(sources.size(), 3u);

    // Seven bytes do not even cover the head; the source left by the previous read must be gone.
    EXPECT_FALSE(ReadSignalSources(block.data(), 7, sources));
    EXPECT_TRUE(sources.empty());
    EXPECT_FALSE(ReadSignalSources(nullptr, 0, sources));
}

TEST(ScreenServerBlocksTest, ShortBlocksReadAsZeroAndReportIt)
{
    std::vector<uint8_t> ability(SCREEN_SERVER_ABILITY_SIZE, 0);
    ability[5] = 9;
    uint16_t ports = 77;
    EXPECT_TRUE(ReadScreenServerAbility(ability.data(), ability.size(), ports));
    EXPECT_EQ(ports, 9);
    // Byte 5, which holds the 9, lies within these six bytes. The output is still 0, because this
    // reader takes nothing from a short block.
    EXPECT_FALSE(ReadScreenServerAbility(ability.data(), 6, ports));
    EXPECT_EQ(ports, 0);

    std::vector<uint8_t> ctrlAbility(SCREEN_CTRL_ABILITY_SIZE, 0x5A);
    ScreenCtrlAbilityBlock kept;
    // Here the bytes that arrived are kept: 0 to 9 are copied and the rest are zeroed.
    EXPECT_FALSE(ReadScreenCtrlAbility(ctrlAbility.data(), 10, kept));
    EXPECT_EQ(kept[9], 0x5A);
    EXPECT_EQ(kept[10], 0);
    EXPECT_TRUE(ReadScreenCtrlAbility(ctrlAbility.data(), ctrlAbility.size(), kept));
    EXPECT_EQ(kept[607], 0x5A);

    std::vector<uint8_t> serverPorts(SCREEN_SERVER_PORTS_SIZE, 0);
    for (size_t i = 0; i < 32; ++i)
        serverPorts[8 + i] = static_cast<uint8_t>(i + 1);
    ScreenServerPorts read;
    EXPECT_TRUE(ReadServerPorts(serverPorts.data(), serverPorts.size(), read));
    EXPECT_EQ(read[0], 1);
    EXPECT_EQ(read[31], 32);
    // The ports start at byte 8, so 12 bytes hold 12 - 8 = 4 of them.
    EXPECT_FALSE(ReadServerPorts(serverPorts.data(), 12, read));
    EXPECT_EQ(read[3], 4);
    EXPECT_EQ(read[4], 0);

    std::vector<uint8_t> ctrl(SCREEN_CTRL_CFG_SIZE, 0);
    tagScreenCtrlCfg cfg;
    ctrl[4] = 1;
    // The presence byte is set and only the last byte is missing, but the controller must not
    // count as present.
    EXPECT_FALSE(ReadScreenCtrlCfg(ctrl.data(), ctrl.size() - 1, cfg));
    EXPECT_FALSE(cfg.bPresent);
    tagScreenDisplayCfg display;
    EXPECT_FALSE(ReadScreenDisplayCfg(ctrl.data(), 87, display));
    tagScreenSerialCfg serial;
    EXPECT_FALSE(ReadScreenSerialCfg(ctrl.data(), ctrl.size(), serial));
}

TEST(ScreenServerBlocksTest, TheControllerBlockKeepsAllThirtyTwoNameBytes)
{
    std::vector<uint8_t> block(SCREEN_CTRL_CFG_SIZE, 0);
    block[4] = 1;
    block[5] = 1;
    block[6] = 3;
    // The name fills bytes 60 to 91 with no terminator, and i % 26 starts the alphabet again at i
    // = 26, which gives the closing "abcdef". A reader that looked for a zero would run into byte
    // 92.
    for (size_t i = 0; i < 32; ++i)
        block[60 + i] = static_cast<uint8_t>('a' + i % 26);
    block[92] = 14;  // the byte after the name
    block[264] = 4;
    block[265] = 8;
    block[266] = 16;
    tagScreenCtrlCfg cfg;
    ASSERT_TRUE(ReadScreenCtrlCfg(block.data(), block.size(), cfg));
    EXPECT_TRUE(cfg.bPresent);
    EXPECT_EQ(cfg.iSerialFlag, 1);
    EXPECT_EQ(cfg.iCtrlType, 3);
    EXPECT_EQ(std::string(cfg.szName), "abcdefghijklmnopqrstuvwxyzabcdef");
    EXPECT_EQ(cfg.iPortNum, 14);
    EXPECT_EQ(cfg.iSignalBases[2], 16);

    // What is sent back carries the same fields.
    const std::vector<uint8_t> built = BuildScreenCtrlCfg(3, cfg.szName, sizeof(cfg.szName), 14);
    tagScreenCtrlCfg again;
    ASSERT_TRUE(ReadScreenCtrlCfg(built.data(), built.size(), again));
    EXPECT_EQ(Builder::U32(built, 0), 296u);
    // The serial flag is not handed to the builder: the block read above had 1, the built one has
    // 0.
    EXPECT_EQ(again.iSerialFlag, 0);
    EXPECT_EQ(std::string(again.szName), std::string(cfg.szName));
    EXPECT_EQ(again.iPortNum, 14);
}

TEST(ScreenServerBlocksTest, ScreenResolutionsOfTheDisplayFormats)
{
    struct Case {
        uint32_t format;
        int width, height;
    };
    const Case cases[] = {
        {Builder::DisplayFormat(800, 600, 60), 800, 600},
        {Builder::DisplayFormat(1920, 1080, 50, true), 1920, 1080},
        {Builder::DisplayFormat(1920, 1080, 25), 1920, 1080},
        {Builder::DisplayFormat(1280, 720, 60), 1280, 720},
        {Builder::DisplayFormat(1920, 1080, 60) + 1, 1024, 768},
        {0xFFFFFFFFu, 1024, 768},
    };
    // The refresh rate and the fourth argument must not change the size. A word that matches no
    // known format falls back to 1024 x 768, even when it is one off a 1920 x 1080 format.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        int width = 0;
        int height = 0;
        ScreenResolutionOf(c.format, width, height);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
}
