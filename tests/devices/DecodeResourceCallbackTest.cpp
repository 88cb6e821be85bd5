// The TV wall's resource callback: a channel joined to a window may be taken back unless a monitor of the
// wall is bound to that decoder output with at least that many cells.
#include "../tvwall/WallTestRows.h"
#include "DecodeResourceFixture.h"

#include "tvwall/control/CWallOutputUse.h"
#include "tvwall/control/IsDecoderOutputFree.h"
#include "tvwall/control/TvwallFactory.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"

#include <gtest/gtest.h>

using namespace decrctest;
using namespace nameMonitorInfoData;

namespace {

const char* const kAddress = "10.50.0.28";

// A plain monitor bound to the decoder output with that many cells.
MONITORINFO_ID BoundMonitor(int decoderKey, int outputNo, int cells)
{
    tagMonitorCreateData data;
    data.iScreenLsh = 1;
    data.struRowColumn = tagRowColumn(1, 1);
    data.iRowIndex = 0;
    data.iColumnIndex = 0;
    const MONITORINFO_ID id = TvwallFactory::GetInstance()->CreateMonitor(data);
    EXPECT_TRUE(id.IsValid());
    std::unique_ptr<MonitorInfo_Base> info = WallTestRows::InfoOf(id);
    if (info) {
        info->SetBindKey1(decoderKey);
        info->SetBindKey2(outputNo);
        info->SetCellCount(cells);
    }
    return id;
}

}  // namespace

class DecodeResourceCallbackTest : public DecodeResourceFixture {
protected:
    void SetUp() override
    {
        DecodeResourceFixture::SetUp();
        CMonitorInfoMgr::GetInstance()->DeleteAll();
    }
    void TearDown() override
    {
        CMonitorInfoMgr::GetInstance()->DeleteAll();
        DecodeResourceFixture::TearDown();
    }
};

TEST_F(DecodeResourceCallbackTest, OutputInUseByAMonitorKeepsItsWindows)
{
    BoundMonitor(12, 9, 4);
    struct Case {
        int decoder;
        int output;
        int window;
        bool free;
    };
    const Case cases[] = {
        {12, 9, 1, false}, {12, 9, 4, false}, {12, 9, 5, true}, {12, 10, 1, true},
        {13, 9, 1, true},  {-1, 9, 1, true},  {-5, 0, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsDecoderOutputFree(c.decoder, c.output, c.window), c.free)
            << c.decoder << "/" << c.output << "/" << c.window;
}

TEST_F(DecodeResourceCallbackTest, InstalledCallbackDecidesTheSearch)
{
    DECRCCDecoder* pRc = AddResourceDecoder(DecoderDesc(kAddress, 28, 4, 2, 4), "wall");
    ASSERT_NE(pRc, nullptr);
    static CWallOutputUse s_wallOutputUse;
    IWallOutputUse::Port().Install(&s_wallOutputUse);
    // Output 9 shows channels 1 and 2 in windows 1 and 2 and is on the wall in a 1-cell monitor; output 10
    // shows channel 3 in window 1 and no monitor uses it.
    JoinWindows(kAddress, 9, {1, 2});
    JoinWindows(kAddress, 10, {3});
    BoundMonitor(pRc->GetKey(), 9, 1);

    std::vector<tagDecRcInfo> out;
    tagDecJoinStatus blocking = {};
    // Window 1 of output 9 is in use; window 2 lies beyond the monitor's cells.
    ASSERT_TRUE(pRc->GetOutputRc(1, 3, out, blocking)) << DECRCGetLastError();
    EXPECT_EQ(Channels(out), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(blocking.byDecChan, 1);
    EXPECT_EQ(JoinedChannels(kAddress, 9, 2), (std::vector<int>{1, 0}));
    EXPECT_EQ(JoinedChannels(kAddress, 10, 1), (std::vector<int>{0}));
}
