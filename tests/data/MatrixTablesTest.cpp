// Matrices, streams on the wall and the TV-wall setting in "ResourceSys.db".
#include "DatabaseTest.h"
#include "TestErrors.h"

#include "data/MatrixDataProcess.h"
#include "data/StreamOnWallDataProcess.h"
#include "data/TVWallDataProcess.h"
#include "foundation/CError.h"
#include "foundation/Functional.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <functional>

using namespace Korvane;

namespace {

// Fills the fields the round trip compares with values that mostly differ, so that swapped columns
// show up, for example 11 for uGlobNum against 12 for uLocalNum. The key uLsh stays 0 until
// AddMatrix sets it.
_tagMatrix MakeMatrix(int32_t domain, const char* name)
{
    _tagMatrix matrix;
    // Clears the whole record as raw bytes, so whatever is not set below is 0.
    std::memset(&matrix, 0, sizeof(matrix));
    matrix.uLshDom = domain;
    matrix.uGlobNum = 11;
    matrix.uLocalNum = 12;
    CopyToField(matrix.szMatrixName, name);
    CopyToField(matrix.szUserName, "admin");
    CopyToField(matrix.szUserPwd, "matrixpw");
    CopyToField(matrix.szDeviceIP, "10.9.8.7");
    CopyToField(matrix.szGateWay, "10.9.8.1");
    matrix.wPort = 8003;
    CopyToField(matrix.szIdentifier, "MX-1");
    matrix.uMatrixType = 5;
    matrix.uGuardState = 1;
    return matrix;
}

class MatrixTablesTest : public DatabaseTest {};

TEST_F(MatrixTablesTest, MatrixRoundTripWithProtectedPassword)
{
    // The quote, semicolon and comment mark would break a statement that had the name pasted in
    // unescaped. It has to come back unchanged below.
    _tagMatrix matrix = MakeMatrix(0, "M 'zero'; --");
    EXPECT_TRUE(MatrixDataProcess::AddMatrix(matrix));
    // AddMatrix writes the new row's key back into its argument. This is the first row of the
    // table, so the key is 1.
    EXPECT_EQ(matrix.uLsh, 1);
    _tagMatrix other = MakeMatrix(2, "other domain");
    EXPECT_TRUE(MatrixDataProcess::AddMatrix(other));
    // Reads the column directly, because GetMatrix and GetMatricesOfDomain would return the
    // password already in clear.
    const std::string raw = TestDatabases::QueryResourceSysText("SELECT UserPwd FROM TMatrix WHERE Lsh = 1;");
    // A search from position 0 backwards can only match at the start, so this is a prefix test.
    EXPECT_EQ(raw.rfind("enc1:", 0), 0u);
    EXPECT_EQ(raw.find("matrixpw"), std::string::npos);

    // Starts with three records, so a size of 1 after the load shows that the old content was
    // replaced, not added to. It also shows that the row of domain 2 was left out.
    std::vector<_tagMatrix> matrices(3);
    EXPECT_TRUE(MatrixDataProcess::GetMatricesOfDomain(matrices, 0));
    ASSERT_EQ(matrices.size(), 1u);
    const _tagMatrix& m = matrices[0];
    EXPECT_EQ(m.uLsh, 1);
    EXPECT_EQ(m.uLshDom, 0);
    EXPECT_EQ(m.uGlobNum, 11);
    EXPECT_EQ(m.uLocalNum, 12);
    EXPECT_STREQ(m.szMatrixName, "M 'zero'; --");
    EXPECT_STREQ(m.szUserName, "admin");
    EXPECT_STREQ(m.szUserPwd, "matrixpw");
    EXPECT_STREQ(m.szDeviceIP, "10.9.8.7");
    EXPECT_STREQ(m.szGateWay, "10.9.8.1");
    EXPECT_EQ(m.wPort, 8003);
    EXPECT_STREQ(m.szIdentifier, "MX-1");
    EXPECT_EQ(m.uMatrixType, 5);
    EXPECT_EQ(m.uGuardState, 1);

    // The copy keeps uLsh 1, which tells UpdateMatrix the row to write.
    _tagMatrix changed = m;
    CopyToField(changed.szUserPwd, "newpw");
    changed.wPort = 9000;
    MatrixDataProcess::UpdateMatrix(changed);
    _tagMatrix read;
    EXPECT_TRUE(MatrixDataProcess::GetMatrix(read, 1));
    EXPECT_STREQ(read.szUserPwd, "newpw");
    EXPECT_EQ(read.wPort, 9000);

    EXPECT_TRUE(MatrixDataProcess::DeleteMatrix(1));
    // The row is already gone, and deleting it again still returns true: the result does not tell
    // whether a row existed.
    EXPECT_TRUE(MatrixDataProcess::DeleteMatrix(1));
    EXPECT_TRUE(MatrixDataProcess::DeleteMatricesOfDomain(2));
    MatrixDataProcess::DeleteAllMatrices();
    // A domain without rows is a success with an empty list. The vector still held the matrix of
    // domain 0, so the load must also clear it.
    EXPECT_TRUE(MatrixDataProcess::GetMatricesOfDomain(matrices, 2));
    EXPECT_TRUE(matrices.empty());
}

TEST_F(MatrixTablesTest, ColumnsAndCuts)
{
    // Plain SQL puts in values the record could not carry: a port above 16 bits, an identifier of
    // 300 characters and an unprotected password.
    TestDatabases::ExecResourceSys(
        "INSERT INTO TMatrix (Lsh_Dom, GlobNum, LocalNum, MatrixName, UserName, UserPwd, DeviceIP, GateWay, Port, "
        "Identifier, MatrixType, GuardState) VALUES (0, 1, 2, 'name', 'user', 'clearpw', 'ip', 'gw', 65536, "
        "'" +
        std::string(300, 'i') + "', 3, 4);");
    _tagMatrix m;
    ASSERT_TRUE(MatrixDataProcess::GetMatrix(m, 1));
    EXPECT_EQ(m.uGlobNum, 1);
    EXPECT_EQ(m.uLocalNum, 2);
    EXPECT_STREQ(m.szMatrixName, "name");
    EXPECT_STREQ(m.szUserName, "user");
    // Text without the protected form is returned as it stands.
    EXPECT_STREQ(m.szUserPwd, "clearpw");
    EXPECT_STREQ(m.szDeviceIP, "ip");
    EXPECT_STREQ(m.szGateWay, "gw");
    // 65536 is one more than 16 bits can hold, and its low 16 bits are 0.
    EXPECT_EQ(m.wPort, 0);
    // The 300 characters are cut to 255. Building a string from the field stops at its terminator,
    // so this also checks that the cut text is terminated.
    EXPECT_EQ(std::string(m.szIdentifier), std::string(255, 'i'));
    EXPECT_EQ(m.uMatrixType, 3);
    EXPECT_EQ(m.uGuardState, 4);
}

TEST_F(MatrixTablesTest, MissingMatrixGivesAZeroRecord)
{
    // The record starts out filled, so a reader that merely returned false would leave these
    // values behind.
    _tagMatrix matrix = MakeMatrix(4, "stale");
    EXPECT_FALSE(MatrixDataProcess::GetMatrix(matrix, 42));
    _tagMatrix zero;
    std::memset(&zero, 0, sizeof(zero));
    // Compares every byte, padding included, which is why the expected record is made with memset
    // as well.
    EXPECT_EQ(std::memcmp(&matrix, &zero, sizeof(zero)), 0);
}

// A plain TEST, since this case needs its own set of databases: just ResourceSysFile is requested.
// The matrices are in that database, yet the load fails with SQLITE_CANTOPEN because it opens a
// second one.
TEST(MatrixTablesMissingFileTest, TheDomainLoadOpensTheClientDatabaseToo)
{
    TestDatabases databases(TestDatabases::ResourceSysFile);
    std::vector<_tagMatrix> matrices;
    const CError error = ErrorOf([&] { MatrixDataProcess::GetMatricesOfDomain(matrices, 0); });
    EXPECT_EQ(error.GetCode(), ERROR_DATABASE);
    EXPECT_EQ(error.GetSubCode(), SQLITE_CANTOPEN);
}

TEST_F(MatrixTablesTest, StreamsOnARegion)
{
    // The first two rows share output 1 and region 0, the third differs in region and the fourth
    // in output, so a filter that ignored either value would return too many rows.
    const struct {
        int output;
        int region;
        bool enable;
    } rows[] = {{1, 0, true}, {1, 0, false}, {1, 1, true}, {2, 0, true}};
    int key = 0;
    for (const auto& row : rows) {
        tagStreamOnWall stream;
        stream.uDecoderOutputLsh = row.output;
        stream.uRegionNo = row.region;
        stream.uGroupLsh = 10 + row.output;
        // Here key still counts the rows added before, giving streams 100 to 103. The check below
        // raises it first, so the expected keys are 1 to 4.
        stream.uStreamLsh = 100 + key;
        stream.bStreamEnable = row.enable;
        StreamOnWallDataProcess::AddStreamOnWall(stream);
        EXPECT_EQ(stream.uLsh, ++key);
    }
    EXPECT_EQ(TestDatabases::QueryResourceSysText("SELECT group_concat(StreamEnable) FROM TInfo_StreamOnWall;"),
              "1,0,1,1");

    std::vector<tagStreamOnWall> streams(6);
    StreamOnWallDataProcess::GetStreamsOnWall(streams, 1, 0);
    ASSERT_EQ(streams.size(), 2u);
    EXPECT_EQ(streams[0].uLsh, 1);
    EXPECT_EQ(streams[0].uDecoderOutputLsh, 1);
    EXPECT_EQ(streams[0].uRegionNo, 0);
    EXPECT_EQ(streams[0].uGroupLsh, 11);
    EXPECT_EQ(streams[0].uStreamLsh, 100);
    EXPECT_TRUE(streams[0].bStreamEnable);
    EXPECT_FALSE(streams[1].bStreamEnable);

    // Stores a number that is neither 0 nor 1; it must read as true, so the reader may not compare
    // with 1.
    TestDatabases::ExecResourceSys("UPDATE TInfo_StreamOnWall SET StreamEnable = 5 WHERE LSH = 2;");
    StreamOnWallDataProcess::GetStreamsOnWall(streams, 1, 0);
    ASSERT_EQ(streams.size(), 2u);
    EXPECT_TRUE(streams[1].bStreamEnable);

    StreamOnWallDataProcess::DeleteStreamsOnWall(1, 0);
    StreamOnWallDataProcess::GetStreamsOnWall(streams, 1, 0);
    EXPECT_TRUE(streams.empty());
    // Key 3 is the row of output 1, region 1, which the delete by output and region did not name.
    StreamOnWallDataProcess::DeleteStreamOnWall(3);
    StreamOnWallDataProcess::GetStreamsOnWall(streams, 1, 1);
    EXPECT_TRUE(streams.empty());
    StreamOnWallDataProcess::DeleteAllStreamsOnWall();
    // None of the deletes before named output 2, so the empty result comes from
    // DeleteAllStreamsOnWall.
    StreamOnWallDataProcess::GetStreamsOnWall(streams, 2, 0);
    EXPECT_TRUE(streams.empty());
}

TEST_F(MatrixTablesTest, TVWallSetting)
{
    tagTVWallData wall;
    // Stale values: a read that finds no row must put back the defaults, -1 for the key and 0 for
    // the configuration.
    wall.uLsh = 9;
    wall.uCurOutputCfg = 9;
    EXPECT_FALSE(TVWallDataProcess::GetTVWall(wall));
    EXPECT_EQ(wall.uLsh, -1);
    EXPECT_EQ(wall.uCurOutputCfg, 0);

    tagTVWallData first;
    first.uCurOutputCfg = 3;
    TVWallDataProcess::AddTVWall(first);
    tagTVWallData second;
    second.uCurOutputCfg = 4;
    TVWallDataProcess::AddTVWall(second);
    EXPECT_EQ(second.uLsh, 2);
    // With two rows in the table the one with key 1 is returned. Once it is deleted below, the
    // same call returns key 2.
    EXPECT_TRUE(TVWallDataProcess::GetTVWall(wall));
    EXPECT_EQ(wall.uLsh, 1);
    EXPECT_EQ(wall.uCurOutputCfg, 3);

    first.uCurOutputCfg = 8;
    TVWallDataProcess::UpdateTVWall(first);
    TVWallDataProcess::GetTVWall(wall);
    EXPECT_EQ(wall.uCurOutputCfg, 8);
    TVWallDataProcess::DeleteTVWall(1);
    TVWallDataProcess::GetTVWall(wall);
    EXPECT_EQ(wall.uLsh, 2);
}

TEST_F(MatrixTablesTest, FailuresArriveAsDatabaseErrors)
{
    // Must come before query_only below, which would refuse the drop too.
    TestDatabases::ExecResourceSys("DROP TABLE TInfo_StreamOnWall;");
    tagStreamOnWall stream;
    const CError error = ErrorOf([&] { StreamOnWallDataProcess::AddStreamOnWall(stream); });
    EXPECT_EQ(error.GetCode(), ERROR_DATABASE);
    EXPECT_EQ(error.GetSubCode(), SQLITE_ERROR);
    // The key is still the default, so a failed insert does not touch it.
    EXPECT_EQ(stream.uLsh, -1);
    // This setting belongs to one connection, so the test relies on the helper and AddMatrix
    // sharing theirs.
    TestDatabases::ExecResourceSys("PRAGMA query_only = 1;");
    _tagMatrix matrix = MakeMatrix(0, "m");
    // A marker that a failed AddMatrix must leave in place.
    matrix.uLsh = 77;
    EXPECT_EQ(ErrorOf([&] { MatrixDataProcess::AddMatrix(matrix); }).GetSubCode(), SQLITE_READONLY);
    EXPECT_EQ(matrix.uLsh, 77);
}

}  // namespace
