// Decoder outputs and decode channels: display formats, output-type codings, renumbering,
// rows rewritten only on change, and online/offline notifications.
#include "DeviceTestSupport.h"

#include "data/DecoderOutputDataProcess.h"
#include "devices/CDecChannel.h"
#include "devices/CDecOutput.h"
#include "foundation/CLoadTimeRegistry.h"
#include "foundation/Functional.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Korvane;

namespace {

// Tests decoder outputs first as plain conversions between texts, codes and numbers, then as
// objects working over a stored row. The conversion tests need no database and compare against
// tables of expected values, partly checked by a formula built here. The object tests insert one
// row, build an output from a copy of it, and compare the output's state, the stored columns and
// the count of row writes. Decode channels and outputs share one notification pattern, in which an
// event is sent only when the state really changes.
uint32_t Code(uint32_t width, uint32_t height, uint32_t rate, bool interlaced = false)
{
    return ((width << 16) | (height << 7) | rate) + (interlaced ? 0x10000000u : 0u);
}

}  // namespace

TEST(DecOutputTextTest, TheTwentyTwoDisplayFormats)
{
    struct Case {
        uint32_t code;
        const char* text;
    };
    const Case cases[] = {
        {0x03212C3C, "SVGA(800*600)60HZ"},    {0x03212C4B, "SVGA(800*600)75HZ"},
        {0x0401803C, "XGA(1024*768)60HZ"},    {0x0401804B, "XGA(1024*768)75HZ"},
        {0x0502003C, "SXGA(1280*1024)60HZ"},  {0x0501E03C, "SXGA2(1280*960)60HZ"},
        {0x0501683C, "720P(1280*720)60HZ"},   {0x05016832, "720P(1280*720)50HZ"},
        {0x17821C3C, "1080I(1920*1080)60HZ"}, {0x17821C32, "1080I(1920*1080)50HZ"},
        {0x07821C3C, "1080P(1920*1080)60HZ"}, {0x07821C32, "1080P(1920*1080)50HZ"},
        {0x07821C1E, "1080P(1920*1080)30HZ"}, {0x07821C19, "1080P(1920*1080)25HZ"},
        {0x07821C18, "1080P(1920*1080)24HZ"}, {0x0642583C, "UXGA(1600*1200)60HZ"},
        {0x0642581E, "UXGA(1600*1200)30HZ"},  {0x06920D3C, "WSXGA(1680*1050)60HZ"},
        {0x0782583C, "WUXGA(1920*1200)60HZ"}, {0x0782581E, "WUXGA(1920*1200)30HZ"},
        {0x0551803C, "WXGA(1360*768)60HZ"},   {0x057A0D3C, "SXGA_PLUS(1400*1050)60HZ"},
    };
    // Stops the test if a row is dropped from the table, since the loop alone would pass with
    // fewer formats.
    ASSERT_EQ(sizeof(cases) / sizeof(cases[0]), 22u);
    for (const Case& c : cases) {
        // Checking both directions on the same rows shows that no two formats share a code or a
        // text.
        EXPECT_EQ(CDecOutput::DispFormatToText(c.code), c.text) << std::hex << c.code;
        EXPECT_EQ(CDecOutput::DispFormatTextToCode(c.text), c.code) << c.text;
    }
    // The codes follow width << 16 | height << 7 | rate, interlaced + 0x10000000.
    EXPECT_EQ(Code(1920, 1080, 60), static_cast<uint32_t>(CDecOutput::enum1080P_1920x1080_60));
    EXPECT_EQ(Code(1920, 1080, 50, true), static_cast<uint32_t>(CDecOutput::enum1080I_1920x1080_50));
    EXPECT_EQ(Code(1400, 1050, 60), static_cast<uint32_t>(CDecOutput::enumSXGA_PLUS_1400x1050_60));

    EXPECT_EQ(CDecOutput::DispFormatToText(0), "");
    // This code is well formed by the formula but not in the table, so the text comes from a
    // lookup and is not put together from the numbers.
    EXPECT_EQ(CDecOutput::DispFormatToText(Code(640, 480, 60)), "");
    EXPECT_EQ(CDecOutput::DispFormatTextToCode(""), 0u);
    // Texts must match exactly: a lower-case p or a trailing space already gives 0, the value for
    // an unknown format.
    EXPECT_EQ(CDecOutput::DispFormatTextToCode("1080p(1920*1080)60HZ"), 0u);
    EXPECT_EQ(CDecOutput::DispFormatTextToCode("1080P(1920*1080)60HZ "), 0u);
}

TEST(DecOutputTextTest, DisplayFormatTableIsALoadTimeGlobal)
{
    bool found = false;
    // The entry is recognised by its rank alone; its place among the other entries is not checked.
    for (const auto& entry : CLoadTimeRegistry::GetEntries())
        if (entry.iRank == enumLoadTimeDisplayFormatTable) found = true;
    EXPECT_TRUE(found);
}

TEST(DecOutputTextTest, OutputTypeCodings)
{
    struct Case {
        const char* text;
        int index;     // OutputTypeTextToIndex
        int indexAll;  // OutputTypeTextToIndexAll
        uint32_t mask;
    };
    // The mask is not 1 shifted by the index: DVI has index 3 but mask 2, and VGA has index 1 but
    // mask 4. An unknown text gives index 0, the same as BNC, so only the mask, which is 0 then,
    // tells the two apart. YPbPr has an index of its own, 4, only in the All coding.
    const Case cases[] = {
        {"BNC", 0, 0, 1},    {"VGA", 1, 1, 4}, {"HDMI", 2, 2, 8}, {"DVI", 3, 3, 2},
        {"YPbPr", 0, 4, 16}, {"", 0, 0, 0},    {"vga", 0, 0, 0},  {"HD", 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CDecOutput::OutputTypeTextToIndex(c.text), c.index) << c.text;
        EXPECT_EQ(CDecOutput::OutputTypeTextToIndexAll(c.text), c.indexAll) << c.text;
        EXPECT_EQ(CDecOutput::OutputTypeTextToMask(c.text), c.mask) << c.text;
        // Mask 0 stands for several unknown texts, so those rows have no text to get back.
        if (c.mask != 0) {
            EXPECT_EQ(CDecOutput::OutputTypeMaskToText(c.mask), c.text);
        }
    }
    EXPECT_EQ(CDecOutput::OutputTypeIndexToText(0), "BNC");
    EXPECT_EQ(CDecOutput::OutputTypeIndexToText(1), "VGA");
    EXPECT_EQ(CDecOutput::OutputTypeIndexToText(2), "HDMI");
    EXPECT_EQ(CDecOutput::OutputTypeIndexToText(3), "DVI");
    // The way back covers the four basic types only, so the 4 that the All coding gives for YPbPr
    // has no text here.
    EXPECT_EQ(CDecOutput::OutputTypeIndexToText(4), "");
    EXPECT_EQ(CDecOutput::OutputTypeIndexToText(-1), "");
    // 3 is the BNC and DVI bits together; a combined mask has no text.
    EXPECT_EQ(CDecOutput::OutputTypeMaskToText(3), "");
    EXPECT_EQ(CDecOutput::OutputTypeMaskToText(0), "");
}

TEST(DecOutputTextTest, SplittingGlobalOutputNumbers)
{
    tagDecoderData decoder;  // starts 1, 9, 25, 29
    struct Case {
        int number;
        bool ok;
        int range;
        int local;
    };
    // The local number is the number less the start of its range: 24 - 9 = 15 and 28 - 25 = 3. The
    // last range has no upper end, so 200 gives 200 - 29 = 171. Range 0 is VGA and range 1 is BNC,
    // the reverse of the output-type indexes.
    const Case cases[] = {
        {0, false, -1, 0}, {-3, false, -1, 0}, {1, true, 0, 0},     {8, true, 0, 7},
        {9, true, 1, 0},   {10, true, 1, 1},   {24, true, 1, 15},   {25, true, 2, 0},
        {28, true, 2, 3},  {29, true, 3, 0},   {200, true, 3, 171},
    };
    for (const Case& c : cases) {
        // Both start at a value that no case expects, which shows that a failed split still writes
        // its results, -1 and 0.
        int range = 99;
        int local = 99;
        EXPECT_EQ(SplitOutputNo(c.number, range, local, decoder), c.ok) << c.number;
        EXPECT_EQ(range, c.range) << c.number;
        EXPECT_EQ(local, c.local) << c.number;
        // Being non-BNC needs a number that splits: 0 and -3 are not BNC outputs either, yet they
        // give false.
        EXPECT_EQ(IsNonBNCOutputNo(c.number, decoder), c.ok && c.range != 1) << c.number;
    }
    // A number below the VGA start does not split.
    decoder.uVGAOutputStartNo = 3;
    int range = 0;
    int local = 0;
    EXPECT_FALSE(SplitOutputNo(2, range, local, decoder));
    EXPECT_EQ(range, -1);
}

TEST(DecChannelTest, EnableAndDisableNotifyOnlyOnChange)
{
    CDecChannel channel(5, true);
    EventRecorder<CDecChannel> events(&channel);
    EXPECT_EQ(channel.GetChannelNo(), 5u);
    // The channel was created enabled, so this call changes nothing and must stay silent.
    channel.Enable();
    EXPECT_TRUE(events.Events().empty());
    channel.Disable();
    channel.Disable();
    EXPECT_FALSE(channel.IsEnabled());
    channel.Enable();
    // Event 2 is disabling and 1 is enabling; the repeated Disable adds none.
    EXPECT_EQ(events.Events(), (std::vector<int>{2, 1}));
    // The type is back at 0 once the notifications are over, so it can only be read during one.
    EXPECT_EQ(channel.GetNotifyType(), 0);
}

// Outputs over a stored row of a fresh database.
class DecOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_db.IsValid());
        m_row.uDecoderLsh = 7;
        m_row.uOutputNo = 10;  // BNC02 with the usual starts
        m_row.uOutputType = CDecOutput::enumTypeBNC;
        CopyToField(m_row.szName, "BNC02");
        DecoderOutputDataProcess::AddOutput(m_row);
        // Created after the row is inserted, so that the insert does not count as a write of the
        // test.
        m_writes.reset(new RowWriteCounter("TInfo_DecoderOutput"));
    }

    // Takes m_row as it is at the time of the call, so a test changes its fields first to get an
    // output with another number or type. The starts are those of VGA, BNC, HDMI and DVI, in that
    // order.
    std::unique_ptr<CDecOutput> MakeOutput(bool online = false)
    {
        return std::unique_ptr<CDecOutput>(new CDecOutput(m_row, online, 1, 9, 25, 29));
    }

    // Asks the database and not the output, so it shows what was really written. The column name
    // goes into the statement as it is and must name a column of the table.
    long long StoredInt(const char* column)
    {
        return TestDatabases::QueryResourceSysInt(
            std::string("SELECT ") + column + " FROM TInfo_DecoderOutput WHERE LSH = " + std::to_string(m_row.uLsh) +
            ";");
    }

    // Declared first and so destroyed last, after the counter that watches one of its tables.
    TestDatabases m_db;
    tagDecoderOutputData m_row;
    std::unique_ptr<RowWriteCounter> m_writes;
};

TEST_F(DecOutputTest, SettersRewriteTheRowOnlyOnChange)
{
    auto output = MakeOutput();
    output->SetDivideTypes({tagDecoderOutputData::enumDivide1, tagDecoderOutputData::enumDivide4});
    struct Case {
        const char* what;
        std::function<void()> call;
        long long writes;
        const char* column;
        long long stored;
    };
    // The cases run in order on one output and build on each other, so moving one changes what
    // counts as the same value for the next. A change of several fields in one call, such as all
    // three of the position, costs one write.
    const std::vector<Case> cases = {
        {"same divide type", [&] { output->SetDivideType(1); }, 0, "DivideType", 1},
        {"unsupported divide type", [&] { output->SetDivideType(9); }, 0, "DivideType", 1},
        {"supported divide type", [&] { output->SetDivideType(4); }, 1, "DivideType", 4},
        {"same screen type", [&] { output->SetScreenType(1); }, 0, "ScreenType", 1},
        {"joined screen type", [&] { output->SetScreenType(3); }, 1, "ScreenType", 3},
        {"same window count", [&] { output->SetEnableWnd(0); }, 0, "EnableWnd", 0},
        {"window count", [&] { output->SetEnableWnd(4); }, 1, "EnableWnd", 4},
        {"same position", [&] { output->SetPosition(-1, 0, 0); }, 0, "XPos", 0},
        {"position, y only", [&] { output->SetPosition(-1, 0, 2); }, 1, "YPos", 2},
        {"position, all three", [&] { output->SetPosition(5, 1, 3); }, 1, "BackGroundLsh", 5},
        {"same size", [&] { output->SetSize(0, 0); }, 0, "Width", 0},
        {"size", [&] { output->SetSize(1920, 1080); }, 1, "Height", 1080},
        {"same type", [&] { output->SetOutputType(0); }, 0, "OutputNo", 10},
    };
    for (const Case& c : cases) {
        m_writes->Reset();
        c.call();
        EXPECT_EQ(m_writes->Updates(), c.writes) << c.what;
        // A setter may only update its row; replacing it by a delete and an insert would show up
        // here.
        EXPECT_EQ(m_writes->Inserts() + m_writes->Deletes(), 0) << c.what;
        EXPECT_EQ(StoredInt(c.column), c.stored) << c.what;
    }
}

TEST_F(DecOutputTest, NamesAreRefusedEmptyAndWrittenOnChange)
{
    auto output = MakeOutput();
    EXPECT_FALSE(output->SetName(""));
    EXPECT_TRUE(output->SetName("BNC02"));
    EXPECT_EQ(m_writes->Updates(), 0);
    EXPECT_TRUE(output->SetName("Lobby left"));
    EXPECT_EQ(m_writes->Updates(), 1);
    EXPECT_EQ(TestDatabases::QueryResourceSysText(
                  "SELECT Name FROM TInfo_DecoderOutput WHERE LSH = " + std::to_string(m_row.uLsh) + ";"),
              "Lobby left");
    // A name longer than the field is cut to 64 characters; the same long text again writes nothing.
    const std::string longName(80, 'n');
    EXPECT_TRUE(output->SetName(longName));
    EXPECT_EQ(std::string(output->GetOutputData().szName), std::string(64, 'n'));
    m_writes->Reset();
    // The comparison has to use the cut name: the full 80 characters never equal the 64 that are
    // kept, so each repeat would rewrite the row.
    EXPECT_TRUE(output->SetName(longName));
    EXPECT_EQ(m_writes->Updates(), 0);
}

TEST_F(DecOutputTest, ChangingTheTypeRenumbersIntoTheNewRange)
{
    struct Case {
        int number;  // before
        int fromType;
        int toType;
        int expected;
    };
    // The local number is kept and moved to the start of the new range: 10 is 10 - 9 = 1 within
    // BNC, which becomes 25 + 1 = 26 for HDMI and 29 + 1 = 30 for DVI.
    const Case cases[] = {
        {10, 0, 2, 26},  // BNC02 -> HDMI02
        {10, 0, 1, 2},   // BNC02 -> VGA02
        {10, 0, 3, 30},  // BNC02 -> DVI02
        {26, 2, 0, 10},  // HDMI02 -> BNC02
        {2, 1, 3, 30},   // VGA02 -> DVI02
        {10, 0, 7, 10},  // an unknown type keeps the number
    };
    for (const Case& c : cases) {
        m_row.uOutputNo = c.number;
        m_row.uOutputType = c.fromType;
        auto output = MakeOutput();
        m_writes->Reset();
        output->SetOutputType(c.toType);
        EXPECT_EQ(output->GetOutputData().uOutputNo, c.expected) << c.number << " to type " << c.toType;
        EXPECT_EQ(output->GetOutputData().uOutputType, c.toType);
        // Number and type go out in a single write, even for the unknown type 7, which is stored
        // although the number stays.
        EXPECT_EQ(m_writes->Updates(), 1);
        EXPECT_EQ(StoredInt("OutputNo"), c.expected);
        EXPECT_EQ(StoredInt("OutputType"), c.toType);
    }
}

TEST_F(DecOutputTest, LocalNumbersFollowTheStarts)
{
    struct Case {
        int number;
        unsigned local;
    };
    // The range is the one with the highest start not above the number, so 27 gives 27 - 25 = 2.
    // Number 0 lies below every start and gives 0 instead of wrapping round in the unsigned
    // result.
    const Case cases[] = {{0, 0}, {1, 0}, {2, 1}, {9, 0}, {10, 1}, {25, 0}, {27, 2}, {29, 0}, {31, 2}};
    for (const Case& c : cases) {
        m_row.uOutputNo = c.number;
        EXPECT_EQ(MakeOutput()->GetLocalOutputNo(), c.local) << c.number;
    }
    // With other starts a number below the VGA start is local 0.
    m_row.uOutputNo = 2;
    CDecOutput shifted(m_row, false, 3, 11, 27, 31);
    EXPECT_EQ(shifted.GetLocalOutputNo(), 0u);
    // New starts apply at once to an existing output: its number is still 2, which is now 2 - 1 =
    // 1 within VGA.
    shifted.SetOutputStartNos(1, 9, 25, 29);
    EXPECT_EQ(shifted.GetLocalOutputNo(), 1u);
}

TEST_F(DecOutputTest, OnlineChangesNotifyOnceAndDestructionGoesOffline)
{
    auto output = MakeOutput(false);
    EventRecorder<CDecOutput> events(output.get());
    output->SetOnline();
    output->SetOnline();
    EXPECT_TRUE(output->IsOnline());
    output->SetOffline();
    output->SetOffline();
    output->SetOnline();
    EXPECT_EQ(events.Events(), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(output->GetNotifyType(), 0);
    // The output is online when it is destroyed, so listeners get one last offline event. The
    // recorder is still alive at this point and can be read afterwards.
    output.reset();
    EXPECT_EQ(events.Events(), (std::vector<int>{1, 2, 1, 2}));
    // Being online is a state in memory only and touches no row.
    EXPECT_EQ(m_writes->All(), 0);

    // An output that is already offline has no change to report, so its destruction stays silent.
    auto offline = MakeOutput(false);
    EventRecorder<CDecOutput> quiet(offline.get());
    offline.reset();
    EXPECT_TRUE(quiet.Events().empty());
}

TEST_F(DecOutputTest, DisplayAbilitySelection)
{
    auto output = MakeOutput();
    output->SetDispAbility({{1, 1, CDecOutput::enumXGA_1024x768_60},
                            {1, 2, CDecOutput::enum1080P_1920x1080_60},
                            {1, 1, CDecOutput::enum1080P_1920x1080_50},
                            {0, 2, CDecOutput::enumSVGA_800x600_60}});
    std::vector<CDecOutput::DecOutputDispFormat> formats;
    // Both selectors must match, which picks the first and third entries in the order they were
    // given.
    output->GetDispFormats(formats, 1, 1);
    EXPECT_EQ(formats, (std::vector<CDecOutput::DecOutputDispFormat>{CDecOutput::enumXGA_1024x768_60,
                                                                     CDecOutput::enum1080P_1920x1080_50}));
    std::vector<tagDecoderResolutionAbility> entries;
    // Here only the second selector, the output type, has to match, so the entry whose first
    // selector is 0 is returned as well.
    output->GetDispAbilityByOutputType(entries, 2);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].uFirstSelector, 0u);
    output->SetOutputTypes({4, 8});
    EXPECT_EQ(output->GetSwitchableTypes(), (std::vector<uint32_t>{4, 8}));
}
