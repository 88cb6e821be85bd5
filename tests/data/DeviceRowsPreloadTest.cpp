// The start-up's one read per table: inside a read transaction the per-device readers answer
// as their queries do, and from the first write on they query again.
#include "DatabaseTest.h"

#include "data/BigScreenInfoDataProcess.h"
#include "data/CDeviceRowsPreload.h"
#include "data/DecoderOutputDataProcess.h"
#include "data/DecoderOutputRegionDataProcess.h"
#include "foundation/Functional.h"
#include "foundation/db/CSQLite3Conn.h"
#include "foundation/db/CSQLite3ReadScope.h"
#include "foundation/db/Databases.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace Korvane;

namespace {

// Compares the records byte by byte, so no field can be forgotten when a record grows. This needs
// plain records without pointers or owning members, and both lists filled from the same starting
// state, since padding and the bytes after a string's end count too. The size check comes first
// because the loop indexes both lists by the length of the first.
template <typename Record>
bool Same(const std::vector<Record>& a, const std::vector<Record>& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::memcmp(&a[i], &b[i], sizeof(Record)) != 0) return false;
    return true;
}

// Keys of the outputs in the order a reader gave them.
std::string Keys(const std::vector<tagDecoderOutputData>& outputs)
{
    // Each key is followed by a space, the last one too, so expected texts have to end in a space.
    std::string keys;
    for (const tagDecoderOutputData& output : outputs)
        keys += std::to_string(output.uLsh) + " ";
    return keys;
}

// Fills three tables so that each reader has keys with several rows, with one row and with none,
// and stores the rows in an order that differs from the one some readers must return.
class DeviceRowsPreloadTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        // The override replaces the base set-up, which would not run without this call.
        DatabaseTest::SetUp();
        // Outputs stored out of number order, on two wall screens and none.
        const struct {
            int32_t decoder, number, backGround, screenType;
        } outputs[] = {{1, 3, 7, 1}, {1, 1, 7, 1}, {2, 2, 8, 2}, {1, 2, -1, 1},
                       {1, 4, 7, 1}, {2, 1, 8, 1}, {3, 5, 7, 1}};
        // Fills m_outputKeys in the order of the list above: index 0 is number 3 of decoder 1,
        // index 1 is its number 1, index 3 its number 2 and index 4 its number 4.
        for (const auto& o : outputs) {
            tagDecoderOutputData output;
            CopyToField(output.szName, "out " + std::to_string(o.number));
            output.uDecoderLsh = o.decoder;
            output.uOutputNo = o.number;
            output.uScreenType = o.screenType;
            DecoderOutputDataProcess::AddOutput(output);
            // A new row has the table's default background until its first update, so the wanted
            // one is stored by a second call.
            output.uBackGroundLsh = o.backGround;
            DecoderOutputDataProcess::UpdateOutput(output);
            m_outputKeys.push_back(output.uLsh);
        }
        // Regions stored out of number order.
        for (const int32_t number : {4, 0, 2}) {
            tagDecoderOutputRegionData region;
            // All three regions go to the first output. The second gets none, which gives ReadAll
            // an output whose answer is empty.
            region.uDecoderOutputLsh = m_outputKeys[0];
            region.uRegionNo = number;
            CopyToField(region.szRegionIndex, std::to_string(number));
            DecoderOutputRegionDataProcess::AddRegion(region);
        }
        const struct {
            int32_t matrix, decoder, id;
        } bigScreens[] = {{0, 1, 5}, {4, 0, 1}, {0, 1, 2}, {0, 2, 1}};
        // Matrix 0 with decoder 1 gets two big screens, stored with ID 5 before ID 2. The pairs
        // (4, 0) and (0, 2) get one each.
        for (const auto& b : bigScreens) {
            tagBigScreenInfo bigScreen;
            bigScreen.uMatrixLsh = b.matrix;
            bigScreen.uDecLsh = b.decoder;
            bigScreen.uBigScreenID = b.id;
            BigScreenInfoDataProcess::AddBigScreen(bigScreen);
        }
    }

    // Every per-device read, of keys with rows and without.
    struct Reads {
        // One entry for each reader call, in the fixed order of ReadAll, so two results can be
        // compared index by index.
        std::vector<std::vector<tagDecoderOutputData>> outputs;
        std::vector<std::vector<tagDecoderOutputRegionData>> regions;
        std::vector<std::vector<tagBigScreenInfo>> bigScreens;
    };
    Reads ReadAll() const
    {
        Reads reads;
        // Decoder 99 has no outputs. Here and below, each list starts with one default record,
        // which shows that a reader empties it even when it finds nothing.
        for (const int32_t decoder : {1, 2, 3, 99}) {
            std::vector<tagDecoderOutputData> rows(1);
            DecoderOutputDataProcess::GetOutputsOfDecoder(rows, decoder);
            reads.outputs.push_back(rows);
        }
        // Screen 7 of type 1 takes outputs from decoders 1 and 3. Screen 8 exists with types 1 and
        // 2, so a lookup that ignored the type would mix the two, and (9, 1) matches nothing.
        for (const auto& screen : {std::make_pair(7, 1), std::make_pair(8, 1), std::make_pair(8, 2),
                                   std::make_pair(-1, 1), std::make_pair(9, 1)}) {
            std::vector<tagDecoderOutputData> rows(1);
            DecoderOutputDataProcess::GetOutputsOfBackGround(rows, screen.first, screen.second);
            reads.outputs.push_back(rows);
        }
        for (const int32_t output : {m_outputKeys[0], m_outputKeys[1]}) {
            std::vector<tagDecoderOutputRegionData> rows(1);
            DecoderOutputRegionDataProcess::GetRegions(rows, output);
            reads.regions.push_back(rows);
        }
        // The last pair, (0, 3), has no big screen.
        for (const auto& device :
             {std::make_pair(0, 1), std::make_pair(4, 0), std::make_pair(0, 2), std::make_pair(0, 3)}) {
            std::vector<tagBigScreenInfo> rows(1);
            BigScreenInfoDataProcess::GetBigScreens(device.first, device.second, rows);
            reads.bigScreens.push_back(rows);
        }
        return reads;
    }
    // Number of reader calls, not of rows: 4 decoders, 5 screens, 2 outputs and 4 devices make 15.
    static size_t Count(const Reads& reads)
    {
        return reads.outputs.size() + reads.regions.size() + reads.bigScreens.size();
    }

    std::vector<int32_t> m_outputKeys;
};

// Runs the same reads first as queries and then against the preload, and expects equal bytes,
// order included.
TEST_F(DeviceRowsPreloadTest, AnswersAsTheQueriesDo)
{
    // Must come before the preload exists, since this is the reference the preloaded answers are
    // measured by.
    const Reads queried = ReadAll();
    // Pins the reference itself: numbers 1, 2, 3, 4 are at the indexes 1, 3, 0, 4, which in a
    // fresh table gives "2 4 1 5 ". Without this, two equally wrong results would pass.
    ASSERT_EQ(Keys(queried.outputs[0]), std::to_string(m_outputKeys[1]) + " " + std::to_string(m_outputKeys[3]) + " " +
                                            std::to_string(m_outputKeys[0]) + " " + std::to_string(m_outputKeys[4]) +
                                            " ");
    ASSERT_EQ(queried.regions[0].size(), 3u);

    // The transaction has to be open before the preload is made, as a preload without one gives no
    // answers. Being declared first, it also ends last.
    CSQLite3ReadScope scope(GetResourceSysDB());
    CDeviceRowsPreload preload;
    // The counter is static and keeps running across cases, so tests compare differences and not
    // totals.
    const int before = CDeviceRowsPreload::AnsweredCount();
    const Reads preloaded = ReadAll();
    // The count must rise by all 15 calls. Those with an empty result are included: a key without
    // rows is an answer too and must not fall back to a query.
    EXPECT_EQ(CDeviceRowsPreload::AnsweredCount() - before, static_cast<int>(Count(preloaded)));
    ASSERT_EQ(preloaded.outputs.size(), queried.outputs.size());
    for (size_t i = 0; i < queried.outputs.size(); ++i)
        EXPECT_TRUE(Same(preloaded.outputs[i], queried.outputs[i]))
            << "read " << i << ": " << Keys(preloaded.outputs[i]) << "/ " << Keys(queried.outputs[i]);
    for (size_t i = 0; i < queried.regions.size(); ++i)
        EXPECT_TRUE(Same(preloaded.regions[i], queried.regions[i])) << "regions " << i;
    for (size_t i = 0; i < queried.bigScreens.size(); ++i)
        EXPECT_TRUE(Same(preloaded.bigScreens[i], queried.bigScreens[i])) << "big screens " << i;
}

// A preload must stop answering at the first write, whatever table it concerns, because its rows
// may then be out of date.
TEST_F(DeviceRowsPreloadTest, FromTheFirstWriteOnTheReadersQueryAgain)
{
    // Three ways to end the answers: a change to a preloaded table, a change to a table no reader
    // here uses, and the end of the transaction without any change.
    const struct {
        const char* what;
        std::function<void(DeviceRowsPreloadTest&)> write;
    } writes[] = {
        {"an accessor's insert",
         [](DeviceRowsPreloadTest&) {
             tagDecoderOutputData output;
             output.uDecoderLsh = 1;
             output.uOutputNo = 0;
             DecoderOutputDataProcess::AddOutput(output);
         }},
        {"a statement of another table",
         [](DeviceRowsPreloadTest&) {
             TestDatabases::ExecResourceSys("INSERT INTO TInfo_TVWall (CurOutputCfg) VALUES (1);");
         }},
        {"a statement that ends the transaction",
         [](DeviceRowsPreloadTest&) { EXPECT_TRUE(GetResourceSysDB()->Commit()); }},
    };
    for (const auto& w : writes) {
        // Each pass opens a new transaction and a new preload, since the write of the pass before
        // has put an end to the former one.
        CSQLite3ReadScope scope(GetResourceSysDB());
        CDeviceRowsPreload preload;
        std::vector<tagDecoderOutputData> rows;
        const int before = CDeviceRowsPreload::AnsweredCount();
        // One answered read before the write proves that the preload was working; otherwise the
        // unchanged count below would prove nothing.
        DecoderOutputDataProcess::GetOutputsOfDecoder(rows, 1);
        EXPECT_EQ(CDeviceRowsPreload::AnsweredCount(), before + 1) << w.what;

        w.write(*this);
        // Fifteen more reads, and the count stays where it was: all of them went to the database.
        const Reads afterWrite = ReadAll();
        EXPECT_EQ(CDeviceRowsPreload::AnsweredCount(), before + 1) << w.what;
        std::vector<tagDecoderOutputData> queried;
        DecoderOutputDataProcess::GetOutputsOfDecoder(queried, 1);
        EXPECT_TRUE(Same(afterWrite.outputs[0], queried)) << w.what;
    }
    // The inserted output, number 0, comes first.
    std::vector<tagDecoderOutputData> rows;
    // Decoder 1 had four outputs and the first pass added a fifth, which has outlived the
    // transaction it was written in.
    DecoderOutputDataProcess::GetOutputsOfDecoder(rows, 1);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].uOutputNo, 0);
}

// Checks the two conditions for an answer, an open transaction and the thread that made the
// preload, and that a second preload does no harm.
TEST_F(DeviceRowsPreloadTest, NeedsATransactionAndAnswersItsOwnThreadOnly)
{
    std::vector<tagDecoderOutputData> rows;
    int before = CDeviceRowsPreload::AnsweredCount();
    {
        // No transaction: nothing to keep the rows from changing.
        CDeviceRowsPreload preload;
        DecoderOutputDataProcess::GetOutputsOfDecoder(rows, 1);
        EXPECT_EQ(CDeviceRowsPreload::AnsweredCount(), before);
    }
    std::vector<tagDecoderOutputData> expected;
    // Queried without a preload, as the reference for both threads below.
    DecoderOutputDataProcess::GetOutputsOfDecoder(expected, 2);

    CSQLite3ReadScope scope(GetResourceSysDB());
    CDeviceRowsPreload preload;
    {
        // A second one at the same time does nothing, and leaves the first in place.
        CDeviceRowsPreload second;
    }
    // Taken after the second preload has gone out of scope, so what follows also shows that its
    // end did not take the first one down.
    before = CDeviceRowsPreload::AnsweredCount();
    std::vector<tagDecoderOutputData> fromOtherThread;
    // This thread has to get the right rows through a query, with the count unchanged.
    std::thread other([&] { DecoderOutputDataProcess::GetOutputsOfDecoder(fromOtherThread, 2); });
    other.join();
    EXPECT_EQ(CDeviceRowsPreload::AnsweredCount(), before);
    EXPECT_TRUE(Same(fromOtherThread, expected));
    // The thread that made the preload is still answered from it, so the other thread's read has
    // not ended it either.
    DecoderOutputDataProcess::GetOutputsOfDecoder(rows, 2);
    EXPECT_EQ(CDeviceRowsPreload::AnsweredCount(), before + 1);
    EXPECT_TRUE(Same(rows, expected));
}

// Keys and order values that a record holds as some other 32-bit value: NULL, a text, a wider
// number, a fraction. The queries' bound keys and ORDER BY do not take them for that value.
TEST_F(DeviceRowsPreloadTest, OddKeysAnswerAsTheQueriesDo)
{
    // Read as 32-bit integers, several of these would look like a real key: '5x' and 5.5 give 5,
    // 4294967301 is 2^32 + 5 and is cut to 5, and NULL gives 0. A preload that grouped rows by the
    // converted value would hand them to device (0, 5), decoder 0 or output 0, where the queries
    // do not find them.
    TestDatabases::ExecResourceSys(
        "INSERT INTO TInfo_BigScreenInfo (BigScreenName, MatrixLsh, DecLsh, BigScreenID) VALUES "
        "('null matrix', NULL, 5, 1), ('text', 0, '5x', 2), ('wide', 0, 4294967301, 3), ('fraction', 0, 5.5, 4), "
        "('plain', 0, 5, 6);"
        "INSERT INTO TInfo_DecoderOutput (Name, DecoderLSH, OutputNo, ScreenType) VALUES "
        "('null decoder', NULL, 1, 1), ('null number', 6, NULL, 1), ('number -1', 6, -1, 1), ('decoder 0', 0, 1, 1);"
        "INSERT INTO TInfo_DecoderOutputRegion (DecoderOutputLSH, RegionNo, RegionIndex) VALUES "
        "(77, 0, 'zero'), (NULL, 1, 'null output');");
    // Puts the names each reader returns into one text, so that a single comparison covers
    // membership and order, and a failure prints the rows concerned.
    auto read = [] {
        std::string text;
        for (const auto& device : {std::make_pair(0, 5), std::make_pair(0, 1)}) {
            std::vector<tagBigScreenInfo> rows;
            BigScreenInfoDataProcess::GetBigScreens(device.first, device.second, rows);
            text += "big screens of " + std::to_string(device.second) + ":";
            for (const tagBigScreenInfo& row : rows)
                text += std::string(" ") + row.szBigScreenName;
            text += "\n";
        }
        for (const int32_t decoder : {0, 6}) {
            std::vector<tagDecoderOutputData> rows;
            DecoderOutputDataProcess::GetOutputsOfDecoder(rows, decoder);
            text += "outputs of " + std::to_string(decoder) + ":";
            for (const tagDecoderOutputData& row : rows)
                text += std::string(" ") + row.szName;
            text += "\n";
        }
        // Output 0 has no region of its own; the row with a NULL output must not turn up under it.
        for (const int32_t output : {77, 0}) {
            std::vector<tagDecoderOutputRegionData> rows;
            DecoderOutputRegionDataProcess::GetRegions(rows, output);
            text += "regions of " + std::to_string(output) + ":";
            for (const tagDecoderOutputRegionData& row : rows)
                text += std::string(" ") + row.szRegionIndex;
            text += "\n";
        }
        return text;
    };
    const std::string queried = read();
    // The line break right after "plain" matters: it rules out any further row, so none of the
    // four odd ones was matched.
    ASSERT_NE(queried.find("big screens of 5: plain\n"), std::string::npos) << queried;
    // SQLite sorts NULL before all numbers, so the output without a number comes ahead of number
    // -1. Sorted by the converted value, 0, it would come after it.
    ASSERT_NE(queried.find("outputs of 6: null number number -1\n"), std::string::npos) << queried;

    CSQLite3ReadScope scope(GetResourceSysDB());
    CDeviceRowsPreload preload;
    EXPECT_EQ(read(), queried);
}

// The regions of an output come in table order, with the shipped index and without it (older files).
TEST_F(DeviceRowsPreloadTest, RegionsComeInTableOrderWhateverTheIndex)
{
    // Used both with and without a preload, so the two ways of reading are held to the same
    // expected text.
    auto numbers = [&] {
        std::vector<tagDecoderOutputRegionData> regions;
        DecoderOutputRegionDataProcess::GetRegions(regions, m_outputKeys[0]);
        std::string text;
        for (const tagDecoderOutputRegionData& region : regions)
            text += std::to_string(region.uRegionNo) + " ";
        return text;
    };
    // The pass with the index has to come first, because the DROP below is not undone.
    for (const bool withIndex : {true, false}) {
        if (!withIndex) TestDatabases::ExecResourceSys("DROP INDEX IX_DecoderOutputRegion_Output;");
        // The numbers in the order they were stored. Sorted by number they would read "0 2 4 ".
        EXPECT_EQ(numbers(), "4 0 2 ") << "index " << withIndex;
        CSQLite3ReadScope scope(GetResourceSysDB());
        CDeviceRowsPreload preload;
        EXPECT_EQ(numbers(), "4 0 2 ") << "index " << withIndex;
    }
}

// Statements that change rows but count no changes, and another file at the same handle address.
TEST_F(DeviceRowsPreloadTest, ATableReplacedOrANewFileEndsTheAnswers)
{
    {
        // This block ends before the part with two files begins, so its transaction and preload
        // are gone by then.
        CSQLite3ReadScope scope(GetResourceSysDB());
        CDeviceRowsPreload preload;
        std::vector<tagBigScreenInfo> rows;
        BigScreenInfoDataProcess::GetBigScreens(0, 1, rows);
        ASSERT_EQ(rows.size(), 2u);
        // Copies all big screens but those of decoder 1, then puts the copy in place under the old
        // name. The preload still holds two rows for device (0, 1) that the table no longer has,
        // so the read below must come back empty.
        TestDatabases::ExecResourceSys(
            "CREATE TABLE Kept AS SELECT * FROM TInfo_BigScreenInfo WHERE DecLsh <> 1; "
            "DROP TABLE TInfo_BigScreenInfo; ALTER TABLE Kept RENAME TO TInfo_BigScreenInfo;");
        const int before = CDeviceRowsPreload::AnsweredCount();
        BigScreenInfoDataProcess::GetBigScreens(0, 1, rows);
        EXPECT_TRUE(rows.empty());
        EXPECT_EQ(CDeviceRowsPreload::AnsweredCount(), before);
    }

    // Rows written through connections of their own, so that the library's connections to both
    // files count no changes; the second one then tends to get the first one's address.
    TestDatabases second;
    // Both files get a row for the same device, (0, 9), and differ in its name, so the name in an
    // answer tells which file it came from.
    auto addBigScreen = [](const QString& path, const char* name) {
        CSQLite3Conn writer;
        writer.Open(path.toStdString());
        writer.Execute(
            "INSERT INTO TInfo_BigScreenInfo (BigScreenName, MatrixLsh, DecLsh, BigScreenID) "
            "VALUES (?, 0, 9, 1);",
            {name});
    };
    addBigScreen(second.GetResourceSysPath(), "second file");
    addBigScreen(m_databases.GetResourceSysPath(), "first file");
    // Making the second helper moved the data directory to its own files; this goes back to the
    // first before the preload is made.
    SetDataDir(m_databases.GetDir());
    CSQLite3ReadScope scope(GetResourceSysDB());
    CDeviceRowsPreload preload;
    std::vector<tagBigScreenInfo> rows;
    BigScreenInfoDataProcess::GetBigScreens(0, 9, rows);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_STREQ(rows[0].szBigScreenName, "first file");

    // The library now works on the second file while the preload of the first is still alive.
    SetDataDir(second.GetDir());
    // Opens a transaction on the second file too, so that a missing transaction cannot be the
    // reason why the preload keeps silent. The assertion after it makes sure of that.
    CSQLite3ReadScope secondScope(GetResourceSysDB());
    ASSERT_TRUE(GetResourceSysDB()->IsInTransaction());
    const int before = CDeviceRowsPreload::AnsweredCount();
    BigScreenInfoDataProcess::GetBigScreens(0, 9, rows);
    ASSERT_EQ(rows.size(), 1u);
    // An answer from the old preload would say "first file" here, and the count below would have
    // gone up by one.
    EXPECT_STREQ(rows[0].szBigScreenName, "second file");
    EXPECT_EQ(CDeviceRowsPreload::AnsweredCount(), before);
}

}  // namespace
