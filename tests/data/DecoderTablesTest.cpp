// Decoders, their outputs, output regions and window divisions in "ResourceSys.db".
#include "DatabaseTest.h"
#include "TestErrors.h"

#include "data/DecoderDataProcess.h"
#include "data/DecoderOutputDataProcess.h"
#include "data/DecoderOutputRegionDataProcess.h"
#include "data/DecoderOutputWndDivideDataProcess.h"
#include "data/MonitorDataProcess.h"
#include "data/StreamOnWallDataProcess.h"
#include "foundation/CError.h"
#include "foundation/Functional.h"
#include "foundation/db/CSQLite3Conn.h"
#include "foundation/db/CSQLite3Transaction.h"
#include "foundation/db/Databases.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>

#include <functional>
#include <set>
#include <thread>

using namespace Korvane;

namespace {

// First value the query gives, as text, read past the accessors. That shows the raw column, such
// as the stored form of a password, which GetAllDecoders would already have turned back.
std::string Text(const std::string& sql)
{
    return TestDatabases::QueryResourceSysText(sql);
}

// The table name is pasted into the statement because SQL cannot bind an identifier, so callers
// pass literals from this file.
long long Count(const char* table)
{
    return TestDatabases::QueryResourceSysInt(std::string("SELECT COUNT(*) FROM ") + table + ";");
}

// A decoder with its stored fields filled and uLsh left at its default of -1. A test can therefore
// tell whether AddDecoder has written a key back. The password here is the clear text that
// PasswordIsStoredProtected searches for in the raw column.
tagDecoderData MakeDecoder(const char* name)
{
    tagDecoderData decoder;
    CopyToField(decoder.szName, name);
    CopyToField(decoder.szAddress, "10.1.2.3");
    CopyToField(decoder.szUserName, "admin");
    CopyToField(decoder.szUserPwd, "pw12345");
    decoder.wPort = 8001;
    CopyToField(decoder.szIdentifier, "SN-0001");
    CopyToField(decoder.szIDForLoginIPServer, "ipserver-id");
    CopyToField(decoder.szIPServerAddr, "ipserver.example");
    decoder.uLoginType = 2;
    decoder.uBNCOutputNum = 4;
    decoder.uVGAOutputNum = 2;
    decoder.uHDMIOutputNum = 1;
    decoder.uDVIOutputNum = 3;
    decoder.uDecodingResolution = 5;
    decoder.uLshMatrix = 7;
    decoder.uSlotNum = 3;
    decoder.wSubSysType = 12;
    decoder.uGuardState = 1;
    // Memory-only values, not stored.
    decoder.uVGAOutputStartNo = 50;
    // Set away from the defaults on purpose: a reader that brought these values back from
    // somewhere would give 1 and 9 where DecoderRoundTrip expects 0 and 1.
    decoder.uDeviceKind = 1;
    decoder.uAbilityFlag2 = 9;
    return decoder;
}

// An output whose name carries its number, so number 25 is called "VGA25". uBackGroundLsh is not
// set here; the tests rely on it being -1 until an update places the output.
tagDecoderOutputData MakeOutput(int32_t decoderLsh, int32_t outputNo)
{
    tagDecoderOutputData output;
    CopyToField(output.szName, "VGA" + std::to_string(outputNo));
    output.uDecoderLsh = decoderLsh;
    output.uOutputNo = outputNo;
    output.uOutputType = 1;
    output.bIsEnable = true;
    output.uDivideType = 4;
    output.uXPos = 1;
    output.uYPos = 2;
    output.uWidth = 3;
    output.uHeight = 4;
    output.uEnableWnd = 5;
    output.uScreenType = 3;
    return output;
}

// Adds nothing to the base fixture but a suite name. The cases count on starting with empty
// tables: several name rows by the keys 1 and 2 that the first inserts get.
class DecoderTablesTest : public DatabaseTest {};

// Writes through AddDecoder and reads through GetAllDecoders. The name holds quotes, a semicolon
// and a whole DROP statement, so it comes back intact, with the table still there for the second
// insert, only when the text is handled as a value and not as SQL.
TEST_F(DecoderTablesTest, DecoderRoundTrip)
{
    tagDecoderData decoder = MakeDecoder("Hall 'A'; DROP TABLE TInfo_Decoder;--");
    DecoderDataProcess::AddDecoder(decoder);
    // The accessor writes the new row's key into the caller's record; in a fresh table the keys
    // run 1, 2.
    EXPECT_EQ(decoder.uLsh, 1);
    tagDecoderData second = MakeDecoder("second");
    DecoderDataProcess::AddDecoder(second);
    EXPECT_EQ(second.uLsh, 2);

    // Four default records are put in first, so a reader that appended instead of replacing would
    // end with six.
    std::vector<tagDecoderData> decoders(4);
    DecoderDataProcess::GetAllDecoders(decoders);
    ASSERT_EQ(decoders.size(), 2u);
    const tagDecoderData& read = decoders[0];
    EXPECT_EQ(read.uLsh, 1);
    EXPECT_STREQ(read.szName, "Hall 'A'; DROP TABLE TInfo_Decoder;--");
    EXPECT_STREQ(read.szAddress, "10.1.2.3");
    EXPECT_STREQ(read.szUserName, "admin");
    EXPECT_STREQ(read.szUserPwd, "pw12345");
    EXPECT_EQ(read.wPort, 8001);
    EXPECT_STREQ(read.szIdentifier, "SN-0001");
    EXPECT_STREQ(read.szIDForLoginIPServer, "ipserver-id");
    EXPECT_STREQ(read.szIPServerAddr, "ipserver.example");
    EXPECT_EQ(read.uLoginType, 2);
    EXPECT_EQ(read.uBNCOutputNum, 4);
    EXPECT_EQ(read.uVGAOutputNum, 2);
    EXPECT_EQ(read.uHDMIOutputNum, 1);
    EXPECT_EQ(read.uDVIOutputNum, 3);
    EXPECT_EQ(read.uDecodingResolution, 5);
    EXPECT_EQ(read.uLshMatrix, 7);
    EXPECT_EQ(read.uSlotNum, 3);
    EXPECT_EQ(read.wSubSysType, 12);
    EXPECT_EQ(read.uGuardState, 1);
    // The memory-only fields come back at their defaults.
    EXPECT_EQ(read.uVGAOutputStartNo, 1);
    EXPECT_EQ(read.uBNCOutputStartNo, 9);
    EXPECT_EQ(read.uHDMIOutputStartNo, 25);
    EXPECT_EQ(read.uDVIOutputStartNo, 29);
    // MakeDecoder put 1 in this field and 9 in the next, so 0 and 1 show that the record was built
    // anew and that these fields have no column behind them.
    EXPECT_EQ(read.uDeviceKind, 0);
    EXPECT_EQ(read.uAbilityFlag2, 1);
}

// The row is written by raw SQL and not by AddDecoder, because a writer and a reader that confused
// the same two columns would cancel out in a round trip. The numeric columns after the port hold 1
// to 10, all different, so a reader off by one position shows a neighbour's number.
TEST_F(DecoderTablesTest, ColumnsArePlacedAsTheTableOrders)
{
    // Every column written by name, then read by position.
    TestDatabases::ExecResourceSys(
        "INSERT INTO TInfo_Decoder (Name, Address, UserName, UserPwd, Port, Identifier, IPServerAddr, LoginType, "
        "BNCOutputNum, VGAOutputNum, HDMIOutputNum, DVIOutputNum, DecodingResolution, Lsh_Matrix, SubSysType, "
        "SlotNum, GuardState, IDForLoginIPServer) VALUES ('n', 'a', 'u', 'p', 70000, 'i', 's', 1, 2, 3, 4, 5, 6, 7, "
        "8, 9, 10, 'x');");
    // The port in the row is 70000. Cut to 16 bits it would become 70000 - 65536 = 4464, a valid
    // port of something else, so the reader has to give 0 for it.
    std::vector<tagDecoderData> decoders;
    DecoderDataProcess::GetAllDecoders(decoders);
    ASSERT_EQ(decoders.size(), 1u);
    const tagDecoderData& d = decoders[0];
    EXPECT_STREQ(d.szName, "n");
    EXPECT_STREQ(d.szAddress, "a");
    EXPECT_STREQ(d.szUserName, "u");
    // The stored 'p' lacks the "enc1:" mark of a protected password and is handed over as it
    // stands.
    EXPECT_STREQ(d.szUserPwd, "p");
    // Outside 1-65535: never cut down to another port.
    EXPECT_EQ(d.wPort, 0);
    EXPECT_STREQ(d.szIdentifier, "i");
    EXPECT_STREQ(d.szIPServerAddr, "s");
    EXPECT_EQ(d.uLoginType, 1);
    EXPECT_EQ(d.uBNCOutputNum, 2);
    EXPECT_EQ(d.uVGAOutputNum, 3);
    EXPECT_EQ(d.uHDMIOutputNum, 4);
    EXPECT_EQ(d.uDVIOutputNum, 5);
    EXPECT_EQ(d.uDecodingResolution, 6);
    EXPECT_EQ(d.uLshMatrix, 7);
    EXPECT_EQ(d.wSubSysType, 8);
    EXPECT_EQ(d.uSlotNum, 9);
    EXPECT_EQ(d.uGuardState, 10);
    EXPECT_STREQ(d.szIDForLoginIPServer, "x");
}

// Covers what an update writes, what it leaves alone, and what a single read does to the fields
// and records it has no data for.
TEST_F(DecoderTablesTest, UpdateAndSingleRead)
{
    tagDecoderData decoder = MakeDecoder("old");
    DecoderDataProcess::AddDecoder(decoder);
    CopyToField(decoder.szName, "new");
    CopyToField(decoder.szUserPwd, "changed");
    // These two are changed in memory only to catch an update that writes them: the row must still
    // hold MakeDecoder's 7 and 3 afterwards, while the guard state of 0 is expected to arrive.
    decoder.uLshMatrix = 70;
    decoder.uSlotNum = 30;
    decoder.uGuardState = 0;
    DecoderDataProcess::UpdateDecoder(decoder);

    tagDecoderData read;
    // Set before the read, since GetDecoder fills a record the caller already has. GetAllDecoders
    // differs in this: it builds new records with defaults.
    read.uAbilityFlag1 = 44;
    DecoderDataProcess::GetDecoder(decoder.uLsh, read);
    EXPECT_STREQ(read.szName, "new");
    EXPECT_STREQ(read.szUserPwd, "changed");
    EXPECT_EQ(read.uGuardState, 0);
    // Not rewritten by an update.
    EXPECT_EQ(read.uLshMatrix, 7);
    EXPECT_EQ(read.uSlotNum, 3);
    // The caller's memory-only values stay.
    EXPECT_EQ(read.uAbilityFlag1, 44);

    // Key 99 has no row. The read then raises nothing and leaves the record as it was, so a caller
    // can recognise a missing decoder by its unchanged uLsh and not by an error.
    tagDecoderData untouched = MakeDecoder("keep");
    DecoderDataProcess::GetDecoder(99, untouched);
    EXPECT_STREQ(untouched.szName, "keep");
    EXPECT_EQ(untouched.uLsh, -1);
}

// Follows one password through four states: stored protected, replaced by clear text, protected
// again by an update, and altered so that it can no longer be read.
TEST_F(DecoderTablesTest, PasswordIsStoredProtected)
{
    tagDecoderData decoder = MakeDecoder("d");
    DecoderDataProcess::AddDecoder(decoder);
    const std::string raw = Text("SELECT UserPwd FROM TInfo_Decoder;");
    // Searching backwards from position 0 can match at the very start and nowhere else, so a
    // result of 0 means the value begins with the prefix.
    EXPECT_EQ(raw.rfind("enc1:", 0), 0u);
    EXPECT_EQ(raw.find("pw12345"), std::string::npos);

    // A clear value has to stay readable, and the next UpdateDecoder turns it into the protected
    // form without changing what the reader returns. Old rows are thus converted when they are
    // next saved.
    TestDatabases::ExecResourceSys("UPDATE TInfo_Decoder SET UserPwd = 'clear-from-old-data';");
    std::vector<tagDecoderData> decoders;
    DecoderDataProcess::GetAllDecoders(decoders);
    ASSERT_EQ(decoders.size(), 1u);
    EXPECT_STREQ(decoders[0].szUserPwd, "clear-from-old-data");
    DecoderDataProcess::UpdateDecoder(decoders[0]);
    EXPECT_EQ(Text("SELECT UserPwd FROM TInfo_Decoder;").rfind("enc1:", 0), 0u);
    DecoderDataProcess::GetAllDecoders(decoders);
    EXPECT_STREQ(decoders[0].szUserPwd, "clear-from-old-data");

    // Tampering is reported, never cleared.
    std::string tampered = Text("SELECT UserPwd FROM TInfo_Decoder;");
    // Changes the third character from the end to one that surely differs: 'A' becomes 'B', and
    // any other becomes 'A'. Writing a fixed letter would change nothing whenever that letter was
    // already there.
    tampered[tampered.size() - 3] = tampered[tampered.size() - 3] == 'A' ? 'B' : 'A';
    TestDatabases::ExecResourceSys("UPDATE TInfo_Decoder SET UserPwd = '" + tampered + "';");
    // The damaged row makes the whole read raise an error, with a code other than ERROR_DATABASE,
    // so callers can tell unusable data from a failing database.
    EXPECT_EQ(ErrorOf([&] { DecoderDataProcess::GetAllDecoders(decoders); }).GetCode(), ERROR_ABNORMAL_DATA);
}

// Two decoders get the same set of dependent rows and one is deleted. Having the second one in
// place shows that the deletion is limited to the rows of its own decoder.
TEST_F(DecoderTablesTest, RemovingADecoderRemovesWhatHangsOnItsOutputs)
{
    tagDecoderData gone = MakeDecoder("gone");
    tagDecoderData kept = MakeDecoder("kept");
    DecoderDataProcess::AddDecoder(gone);
    DecoderDataProcess::AddDecoder(kept);
    for (const tagDecoderData* decoder : {&gone, &kept}) {
        tagDecoderOutputData output = MakeOutput(decoder->uLsh, 1);
        DecoderOutputDataProcess::AddOutput(output);
        // The region, the divide type and the stream below are given the output's key and no
        // decoder key. Deleting a decoder therefore has to work out its outputs before their rows
        // are gone, or nothing would say which dependants belong to it.
        tagDecoderOutputRegionData region;
        region.uDecoderOutputLsh = output.uLsh;
        region.uRegionNo = 0;
        DecoderOutputRegionDataProcess::AddRegion(region);
        DecoderOutputWndDivideDataProcess::AddDivideTypes({tagDecoderOutputData::enumDivide4}, output.uLsh);
        tagStreamOnWall stream;
        stream.uDecoderOutputLsh = output.uLsh;
        stream.uRegionNo = 0;
        StreamOnWallDataProcess::AddStreamOnWall(stream);
    }
    DecoderDataProcess::DeleteDecoder(gone.uLsh);
    // group_concat joins the names of all rows with commas, so "kept" proves in one value both how
    // many decoders are left and which one.
    EXPECT_EQ(Text("SELECT group_concat(Name) FROM TInfo_Decoder;"), "kept");
    EXPECT_EQ(Count("TInfo_DecoderOutput"), 1);
    for (const char* table : {"TInfo_DecoderOutputRegion", "TInfo_DecoderOutputWndDivide", "TInfo_StreamOnWall"}) {
        // The outputs were added in turn, so the deleted decoder's has key 1 and the kept one's
        // has key 2. One row for output 2 and one row in total together mean that the rows of
        // output 1 are gone.
        EXPECT_EQ(TestDatabases::QueryResourceSysInt(std::string("SELECT COUNT(*) FROM ") + table +
                                                     " WHERE DecoderOutputLSH = 2;"),
                  1)
            << table;
        EXPECT_EQ(Count(table), 1) << table;
    }

    DecoderDataProcess::DeleteAllDecoders();
    for (const char* table : {"TInfo_Decoder", "TInfo_DecoderOutput", "TInfo_DecoderOutputRegion",
                              "TInfo_DecoderOutputWndDivide", "TInfo_StreamOnWall"}) {
        EXPECT_EQ(Count(table), 0) << table;
    }
}

// Covers the order of a read, the background default, the filters by background and screen type,
// and the deletions.
TEST_F(DecoderTablesTest, OutputsRoundTripInOutputNumberOrder)
{
    // Stored as 25, 1, 9, which gives the keys 1, 2, 3. A reader that followed the keys would
    // return 25 first; the expected order is 1, 9, 25.
    for (int no : {25, 1, 9}) {
        tagDecoderOutputData output = MakeOutput(3, no);
        DecoderOutputDataProcess::AddOutput(output);
        EXPECT_GT(output.uLsh, 0);
        EXPECT_EQ(output.uBackGroundLsh, -1);
    }
    // An output of another decoder, there to show that reads and deletions for decoder 3 leave it
    // out.
    tagDecoderOutputData other = MakeOutput(4, 2);
    DecoderOutputDataProcess::AddOutput(other);

    std::vector<tagDecoderOutputData> outputs(5);
    DecoderOutputDataProcess::GetOutputsOfDecoder(outputs, 3);
    ASSERT_EQ(outputs.size(), 3u);
    EXPECT_EQ(outputs[0].uOutputNo, 1);
    EXPECT_EQ(outputs[1].uOutputNo, 9);
    EXPECT_EQ(outputs[2].uOutputNo, 25);
    const tagDecoderOutputData& o = outputs[0];
    EXPECT_STREQ(o.szName, "VGA1");
    EXPECT_EQ(o.uDecoderLsh, 3);
    EXPECT_EQ(o.uOutputType, 1);
    EXPECT_TRUE(o.bIsEnable);
    EXPECT_EQ(o.uDivideType, 4);
    EXPECT_EQ(o.uXPos, 1);
    EXPECT_EQ(o.uYPos, 2);
    EXPECT_EQ(o.uWidth, 3);
    EXPECT_EQ(o.uHeight, 4);
    EXPECT_EQ(o.uEnableWnd, 5);
    EXPECT_EQ(o.uScreenType, 3);
    // The table's default until the first update.
    EXPECT_EQ(o.uBackGroundLsh, -1);
    // Row 1 is the output inserted first, number 25. It is not outputs[0], which is number 1 with
    // key 2.
    EXPECT_EQ(Text("SELECT BackGroundLsh FROM TInfo_DecoderOutput WHERE LSH = 1;"), "-1");

    // A copy, because the reads that follow refill the vector and a reference into it would no
    // longer hold this output. It is number 9, with key 3.
    tagDecoderOutputData placed = outputs[1];
    placed.uBackGroundLsh = 6;
    placed.uScreenType = 7;
    placed.bIsEnable = false;
    DecoderOutputDataProcess::UpdateOutput(placed);
    DecoderOutputDataProcess::GetOutputsOfBackGround(outputs, 6, 7);
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_EQ(outputs[0].uLsh, placed.uLsh);
    EXPECT_FALSE(outputs[0].bIsEnable);
    // Same background but the former screen type: both values have to match, so nothing is found.
    DecoderOutputDataProcess::GetOutputsOfBackGround(outputs, 6, 3);
    EXPECT_TRUE(outputs.empty());
    // Four outputs were made with screen type 3 and one has moved to type 7. Numbers 25 and 1 of
    // decoder 3 and number 2 of decoder 4 remain, which also shows that this read goes across
    // decoders.
    DecoderOutputDataProcess::GetOutputsOfScreenType(outputs, 3);
    EXPECT_EQ(outputs.size(), 3u);

    // A stored 2 must read as enabled, so the reader tests for non-zero and does not compare with
    // 1.
    TestDatabases::ExecResourceSys("UPDATE TInfo_DecoderOutput SET IsEnable = 2;");
    DecoderOutputDataProcess::GetOutputsOfDecoder(outputs, 4);
    ASSERT_EQ(outputs.size(), 1u);
    EXPECT_TRUE(outputs[0].bIsEnable);

    DecoderOutputDataProcess::DeleteOutput(other.uLsh);
    DecoderOutputDataProcess::GetOutputsOfDecoder(outputs, 4);
    EXPECT_TRUE(outputs.empty());
    // Takes all three outputs of decoder 3, the one placed on a background included. The fourth
    // went by its own key just above, so the table ends empty.
    DecoderOutputDataProcess::DeleteOutputsOfDecoder(3);
    EXPECT_EQ(Count("TInfo_DecoderOutput"), 0);
}

// A monitor is the same TInfo_DecoderOutput row seen through another record. The row is put in by
// SQL because the monitor accessors refuse to write.
TEST_F(DecoderTablesTest, MonitorViewReadsOnlyAndStoresNothing)
{
    TestDatabases::ExecResourceSys(
        "INSERT INTO TInfo_DecoderOutput (Name, DecoderLSH, OutputNo, OutputType, GlobNum, "
        "LocalNum) VALUES ('m1', 8, 3, 2, 11, 12);");
    std::vector<_tagMonitor> monitors(2);
    MonitorDataProcess::GetMonitorsOfDecoder(monitors, 8);
    ASSERT_EQ(monitors.size(), 1u);
    EXPECT_EQ(monitors[0].uLsh, 1);
    EXPECT_EQ(monitors[0].uDecoderLsh, 8);
    EXPECT_EQ(monitors[0].uGlobNum, 11);
    EXPECT_EQ(monitors[0].uLocalNum, 12);
    EXPECT_STREQ(monitors[0].szName, "m1");
    EXPECT_EQ(monitors[0].uOutputType, 2);
    EXPECT_EQ(monitors[0].uOutputNo, 3);

    _tagMonitor monitor = monitors[0];
    // Key 1, decoder 8 and output type 2 all name the one row that exists. A writer that did take
    // effect would therefore change the count at the end, not just its return value.
    EXPECT_FALSE(MonitorDataProcess::AddMonitor(monitor));
    EXPECT_FALSE(MonitorDataProcess::UpdateMonitor(monitor));
    EXPECT_FALSE(MonitorDataProcess::DeleteMonitor(1));
    EXPECT_FALSE(MonitorDataProcess::DeleteMonitorsOfDecoder(8));
    EXPECT_FALSE(MonitorDataProcess::DeleteMonitorsOfOutputType(2));
    MonitorDataProcess::DeleteAllMonitors();
    EXPECT_EQ(Count("TInfo_DecoderOutput"), 1);
}

// A region is identified by its output and its number together; number 0 exists under both output
// 5 and output 6 here.
TEST_F(DecoderTablesTest, RegionsAreNamedByOutputAndNumber)
{
    for (int no = 0; no < 3; ++no) {
        tagDecoderOutputRegionData region;
        region.uDecoderOutputLsh = 5;
        region.uRegionNo = no;
        CopyToField(region.szRegionIndex, "r" + std::to_string(no));
        region.uUsage = no;
        DecoderOutputRegionDataProcess::AddRegion(region);
    }
    tagDecoderOutputRegionData other;
    other.uDecoderOutputLsh = 6;
    other.uRegionNo = 0;
    DecoderOutputRegionDataProcess::AddRegion(other);

    // The arguments are the new index text, the usage, the output and then the region number, so
    // this sets usage 2 on region 1 of output 5. The three numbers can be swapped without a
    // complaint from the compiler, so keep 2, 5 and 1 different. DeleteRegion takes the output
    // first.
    DecoderOutputRegionDataProcess::UpdateRegion("it's; here", 2, 5, 1);
    DecoderOutputRegionDataProcess::DeleteRegion(5, 2);
    std::vector<tagDecoderOutputRegionData> regions(7);
    DecoderOutputRegionDataProcess::GetRegions(regions, 5);
    ASSERT_EQ(regions.size(), 2u);
    EXPECT_EQ(regions[0].uDecoderOutputLsh, 5);
    EXPECT_EQ(regions[0].uRegionNo, 0);
    EXPECT_STREQ(regions[0].szRegionIndex, "r0");
    EXPECT_EQ(regions[0].uUsage, 0);
    EXPECT_EQ(regions[1].uRegionNo, 1);
    EXPECT_STREQ(regions[1].szRegionIndex, "it's; here");
    EXPECT_EQ(regions[1].uUsage, 2);

    DecoderOutputRegionDataProcess::DeleteAllRegions();
    // Output 6 is read because neither the update nor the deletion above touched it, so its region
    // can only have gone with DeleteAllRegions.
    DecoderOutputRegionDataProcess::GetRegions(regions, 6);
    EXPECT_TRUE(regions.empty());
}

// A list of divide types is stored as one row each, inside one transaction, so a failure part of
// the way leaves none of them behind.
TEST_F(DecoderTablesTest, DivideTypesAreStoredTogetherOrNotAtAll)
{
    typedef tagDecoderOutputData::DivideType Type;
    EXPECT_TRUE(DecoderOutputWndDivideDataProcess::AddDivideTypes({Type(1)}, 3));
    EXPECT_TRUE(DecoderOutputWndDivideDataProcess::AddDivideTypes({Type(4), Type(9), Type(16)}, 4));
    std::vector<Type> types(2);
    DecoderOutputWndDivideDataProcess::GetDivideTypes(types, 4);
    // The types come back in the order given, and the two entries the vector started with are
    // replaced.
    EXPECT_EQ(types, (std::vector<Type>{Type(4), Type(9), Type(16)}));
    DecoderOutputWndDivideDataProcess::GetDivideTypes(types, 3);
    EXPECT_EQ(types, (std::vector<Type>{Type(1)}));

    // The trigger lets 4 in and stops 99, so the failure comes at the second of three inserts,
    // with one row already written. RAISE(ABORT) undoes just the failing statement; the first row
    // disappears only if the accessor rolls its transaction back.
    TestDatabases::ExecResourceSys(
        "CREATE TRIGGER Refuse BEFORE INSERT ON TInfo_DecoderOutputWndDivide WHEN "
        "NEW.WndDivideType = 99 BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    const CError error = ErrorOf([] {
        DecoderOutputWndDivideDataProcess::AddDivideTypes({Type(4), Type(99), Type(9)}, 5);
    });
    EXPECT_EQ(error.GetCode(), ERROR_DATABASE);
    EXPECT_EQ(error.GetSubCode(), SQLITE_CONSTRAINT);
    DecoderOutputWndDivideDataProcess::GetDivideTypes(types, 5);
    EXPECT_TRUE(types.empty()) << "the first insert was rolled back";
    // No transaction was left open.
    EXPECT_TRUE(DecoderOutputWndDivideDataProcess::AddDivideTypes({Type(4), Type(9)}, 5));
    DecoderOutputWndDivideDataProcess::GetDivideTypes(types, 5);
    EXPECT_EQ(types.size(), 2u);
}

// SQLite transactions do not nest, so inside a caller's transaction AddDivideTypes has to join it
// and must neither begin nor end one.
TEST_F(DecoderTablesTest, DivideTypesInsideACallersTransactionAreTheCallersToKeepOrUndo)
{
    typedef tagDecoderOutputData::DivideType Type;
    CSQLite3Conn* db = GetResourceSysDB();
    {
        // No Commit follows in this block, so the end of the scope rolls back. The rows are gone
        // afterwards even though AddDivideTypes returned true: its result does not mean committed
        // when a caller's transaction is open.
        CSQLite3Transaction outer(db);
        EXPECT_TRUE(DecoderOutputWndDivideDataProcess::AddDivideTypes({Type(4), Type(9)}, 6));
        // Neither committed nor ended behind the caller's back.
        EXPECT_TRUE(db->IsInTransaction());
    }
    std::vector<Type> types;
    DecoderOutputWndDivideDataProcess::GetDivideTypes(types, 6);
    EXPECT_TRUE(types.empty()) << "undone with the caller's transaction";

    {
        // The same calls with a Commit: the two rows stay, and the connection is out of the
        // transaction once the block has ended.
        CSQLite3Transaction outer(db);
        EXPECT_TRUE(DecoderOutputWndDivideDataProcess::AddDivideTypes({Type(4), Type(9)}, 6));
        outer.Commit();
    }
    DecoderOutputWndDivideDataProcess::GetDivideTypes(types, 6);
    EXPECT_EQ(types.size(), 2u);
    EXPECT_FALSE(db->IsInTransaction());
}

// Makes a write and a read fail in different ways and checks that both raise ERROR_DATABASE with
// SQLite's own result code as the sub-code.
TEST_F(DecoderTablesTest, FailuresArriveAsDatabaseErrors)
{
    tagDecoderData decoder = MakeDecoder("d");
    TestDatabases::ExecResourceSys("PRAGMA query_only = 1;");
    const CError readOnly = ErrorOf([&] { DecoderDataProcess::AddDecoder(decoder); });
    EXPECT_EQ(readOnly.GetCode(), ERROR_DATABASE);
    EXPECT_EQ(readOnly.GetSubCode(), SQLITE_READONLY);
    // The key is written back after a successful insert alone, so a failed one leaves -1 and the
    // record does not pass for a stored one.
    EXPECT_EQ(decoder.uLsh, -1);
    // Has to be switched off first, or SQLite would refuse the DROP TABLE below as well.
    TestDatabases::ExecResourceSys("PRAGMA query_only = 0;");

    TestDatabases::ExecResourceSys("DROP TABLE TInfo_DecoderOutput;");
    std::vector<tagDecoderOutputData> outputs;
    const CError dropped = ErrorOf([&] { DecoderOutputDataProcess::GetOutputsOfDecoder(outputs, 1); });
    EXPECT_EQ(dropped.GetCode(), ERROR_DATABASE);
    EXPECT_EQ(dropped.GetSubCode(), SQLITE_ERROR);
    // The table lock was released: another thread gets through.
    std::thread other([] {
        // The table is still missing, so this thread gets an error too. What counts is that it
        // gets one at all: a lock kept by the failed read would leave it waiting and the join
        // would not return.
        tagDecoderOutputData output = MakeOutput(1, 1);
        EXPECT_EQ(ErrorOf([&] { DecoderOutputDataProcess::AddOutput(output); }).GetCode(), ERROR_DATABASE);
    });
    other.join();
}

// Each insert must hand back the key of its own row. If the key were fetched after another
// thread's insert had slipped in between, two records could end up with the same key.
TEST_F(DecoderTablesTest, InsertsFromTwoThreadsEachGetTheirOwnKey)
{
    const int count = 20;
    // Both vectors have their full size before the threads start, so nothing is reallocated while
    // they run, and each thread writes to its own vector.
    std::vector<tagDecoderData> first(count), second(count);
    auto add = [](std::vector<tagDecoderData>* decoders, char tag) {
        for (size_t i = 0; i < decoders->size(); ++i) {
            (*decoders)[i] = MakeDecoder((std::string(1, tag) + std::to_string(i)).c_str());
            DecoderDataProcess::AddDecoder((*decoders)[i]);
        }
    };
    std::thread a(add, &first, 'a');
    std::thread b(add, &second, 'b');
    a.join();
    b.join();
    // A set drops duplicates, so 40 entries at the end mean 40 different keys.
    std::set<int> keys;
    for (const auto* decoders : {&first, &second}) {
        for (const tagDecoderData& decoder : *decoders) {
            keys.insert(decoder.uLsh);
            // Looks the row up by the returned key and compares names such as "a7" and "b7", which
            // catches a key that exists but belongs to another record.
            EXPECT_EQ(Text("SELECT Name FROM TInfo_Decoder WHERE LSH = " + std::to_string(decoder.uLsh) + ";"),
                      decoder.szName);
        }
    }
    EXPECT_EQ(keys.size(), 2u * count);
}

// Uses its own helper and not the fixture, because "ResourceSys.db" must be absent: just
// "Ardel.db" is made.
TEST(DecoderTablesMissingFileTest, MissingDatabaseIsAnErrorAndNoFileIsMade)
{
    TestDatabases databases(TestDatabases::ArdelFile);
    std::vector<tagDecoderData> decoders;
    const CError error = ErrorOf([&] { DecoderDataProcess::GetAllDecoders(decoders); });
    EXPECT_EQ(error.GetCode(), ERROR_DATABASE);
    // This code shows that the open itself failed. A connection allowed to create the file would
    // get an empty database and fail later, with SQLITE_ERROR for a missing table.
    EXPECT_EQ(error.GetSubCode(), SQLITE_CANTOPEN);
    EXPECT_FALSE(QFile::exists(databases.GetResourceSysPath()));
    // Later statements fail the same way; nothing is made behind the caller's back.
    EXPECT_EQ(ErrorOf([&] { DecoderDataProcess::GetAllDecoders(decoders); }).GetCode(), ERROR_DATABASE);
    EXPECT_FALSE(QFile::exists(databases.GetResourceSysPath()));
}

}  // namespace
