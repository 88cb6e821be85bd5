/*
 * Checks that the module's ports are filled by its start-up, emptied by its release and filled
 * again by a second start-up. One table holds, for every port, a probe for an installed
 * implementation and a question whose true result means that the default answered; the tests walk
 * it in each of those states. A message handler that stays in place for the whole suite counts the
 * warnings by port name, and the counts carry over from test to test. ExpectDefaults wants a count
 * of exactly one, so the handler must be there before the first question and the counts must not
 * be cleared between tests.
 */
#include "ModuleDataDirTest.h"
#include "TestDatabases.h"

#include "devices/CDecoder.h"
#include "devices/DECRCCDecoderMgr.h"
#include "devices/IBigScreenJoins.h"
#include "devices/IDecoderRegistrar.h"
#include "devices/IWallOutputUse.h"
#include "devices/IWallScreenMonitors.h"
#include "management/IDisplayRefresh.h"
#include "module/ModuleFrames.h"
#include "module/ModuleStartup.h"
#include "module/ModuleWiring.h"
#include "remoteconfig/ISystemParamSource.h"
#include "tvwall/control/IHostDecodeSources.h"
#include "tvwall/control/IHostStreamCatalogue.h"
#include "tvwall/control/IHostWallServices.h"
#include "tvwall/control/IManagementTableModels.h"
#include "tvwall/control/ITvwallStartup.h"

#include <vistrel/Vistrel.h>

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QMap>
#include <QString>

#include <functional>
#include <vector>

namespace {

// One port: whether something is installed, and one question through it that is true when the
// answer is "not available".
struct PortCase {
    // Doubles as the search text in CountWarnings and as the key of g_warnings, so it must match
    // the name in the port's warning letter for letter.
    const char* name;
    std::function<bool()> installed;
    // ExpectDefaults calls this twice in a row, so a question must not depend on being the first
    // one asked.
    std::function<bool()> askUnavailable;
};

// The table is built on the first call, whether that comes from a test or from the message
// handler.
const std::vector<PortCase>& Ports()
{
    static const std::vector<PortCase> ports = {
        {"IWallScreenMonitors", [] { return IWallScreenMonitors::Port().IsInstalled(); },
         [] {
             IWallScreenMonitors* monitors = IWallScreenMonitors::Get();
             std::vector<MONITORINFO_ID> ids;
             monitors->FindMonitorIDsByScreen(1, ids);
             int row = -1;
             int column = -1;
             // Gives no result to judge; the call only has to return with no monitor behind it.
             monitors->RemoveMonitor(MONITORINFO_ID());
             return ids.empty() && !monitors->GetMonitorCell(MONITORINFO_ID(), row, column) &&
                    !monitors->CreateBackGroundFromDb(tagMatrixBackGround());
         }},
        {"IBigScreenJoins", [] { return IBigScreenJoins::Port().IsInstalled(); },
         [] {
             tagBRONTEL_BIGSCREENCFG join = {};
             return !IBigScreenJoins::Get()->GetJoinScreenInfo(1, 0, &join) &&
                    !IBigScreenJoins::Get()->ClearJoinConfig_Matrix(1, 0);
         }},
        {"IWallOutputUse", [] { return IWallOutputUse::Port().IsInstalled(); },
         [] {
             // While the port reports that no window is held, the decoder manager is expected to
             // answer true for the same output.
             return !IWallOutputUse::Get()->IsWindowHeld(1, 9, 1) &&
                    DECRCCDecoderMgr::GetInstance()->CheckCallBack(1, 9, 1);
         }},
        {"IDecoderRegistrar", [] { return IDecoderRegistrar::Port().IsInstalled(); },
         [] { return !IDecoderRegistrar::Get()->RegisterDecoder(HDecoder()); }},
        {"IHostStreamCatalogue", [] { return IHostStreamCatalogue::Port().IsInstalled(); },
         [] {
             std::vector<Korvane::tagGroupData> groups;
             // Starts as an arbitrary non-null address that is never read through, so the final
             // comparison proves that the default itself set the handle to null.
             Korvane::CObservable* stream = reinterpret_cast<Korvane::CObservable*>(&groups);
             return !IHostStreamCatalogue::Get()->GetAllGroups(&groups) &&
                    !IHostStreamCatalogue::Get()->GetStreamHandle(1, &stream) && stream == nullptr;
         }},
        {"IHostDecodeSources", [] { return IHostDecodeSources::Port().IsInstalled(); },
         [] {
             tagSMSData server = {};
             return !IHostDecodeSources::Get()->FindSMS(1, &server);
         }},
        {"IHostWallServices", [] { return IHostWallServices::Port().IsInstalled(); },
         [] { return !IHostWallServices::Get()->ReportOperation(1700); }},
        {"IManagementTableModels", [] { return IManagementTableModels::Port().IsInstalled(); },
         [] { return IManagementTableModels::Get()->MakeTableModel(3) == nullptr; }},
        {"ITvwallStartup", [] { return ITvwallStartup::Port().IsInstalled(); },
         [] { return !ITvwallStartup::Get()->Run(); }},
        {"ISystemParamSource", [] { return ISystemParamSource::Port().IsInstalled(); },
         [] {
             tagSystemParamData params = {};
             return !ISystemParamSource::Get()->GetSystemParamData(&params);
         }},
        {"IDisplayRefresh", [] { return IDisplayRefresh::Port().IsInstalled(); },
         [] {
             // There is no result to look at, so for this port the installed probe and the warning
             // count do the checking.
             IDisplayRefresh::Get()->RefreshDisplayFrame();
             return true;
         }},
    };
    return ports;
}

// Every warning of the process that names a port, counted from before the first question.
QMap<QString, int> g_warnings;
QtMessageHandler g_previousHandler = nullptr;

// Counts a warning under the port it names, then passes every message on, so the log still shows
// what it would without the counter.
void CountWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg) {
        for (const PortCase& port : Ports())
            if (text.contains(QLatin1String(port.name) + QLatin1String(" is not installed"))) ++g_warnings[port.name];
    }
    if (g_previousHandler) g_previousHandler(type, context, text);
}

}  // namespace

class ModuleWiringTest : public ModuleDataDirTest {
protected:
    // Runs before the first fixture object exists, so warnings raised while a test's data
    // directory is prepared are counted too.
    static void SetUpTestSuite() { g_previousHandler = qInstallMessageHandler(CountWarnings); }
    static void TearDownTestSuite() { qInstallMessageHandler(g_previousHandler); }

    // Each port's default answers "not available", however often asked, and has warned once in all.
    static void ExpectDefaults()
    {
        for (const PortCase& port : Ports()) {
            EXPECT_FALSE(port.installed()) << port.name;
            EXPECT_TRUE(port.askUnavailable()) << port.name;
            // The repeat must give the same answer without raising the count checked below.
            EXPECT_TRUE(port.askUnavailable()) << port.name;
            // value() gives 0 for a port that never warned, so a missing warning fails here just
            // as a repeated one does.
            EXPECT_EQ(g_warnings.value(port.name), 1) << port.name;
        }
    }
};

TEST_F(ModuleWiringTest, WithNothingInstalledEveryPortAnswersNotAvailable)
{
    // Takes out what an earlier start-up in the same process may have installed, so the result
    // does not depend on the test order.
    ModuleWiring::Remove();
    ExpectDefaults();
}

TEST_F(ModuleWiringTest, ReleaseTakesEveryPortOutAndASecondStartUpPutsThemBack)
{
    ModuleFrames::BuildFrames();
    for (const PortCase& port : Ports())
        EXPECT_TRUE(port.installed()) << port.name;

    // If the test above ran first, the counts are already 1 and must stay there; run alone, this
    // test takes them from 0 to 1.
    ASSERT_TRUE(ReleaseVistrel());
    ExpectDefaults();

    ASSERT_TRUE(ModuleStartup::Run());
    for (const PortCase& port : Ports())
        EXPECT_TRUE(port.installed()) << port.name;
    // The installed ones answer for the module again: the start-up makes the management tables.
    QAbstractItemModel* table = IManagementTableModels::Get()->MakeTableModel(3);
    EXPECT_NE(table, nullptr);
    // The caller owns the model it was handed.
    delete table;
}

TEST_F(ModuleWiringTest, RemovalLeavesAStandInInstalledInTheWiringsPlace)
{
    // Lives on this test's stack, so the port must let go of it before the test ends.
    struct CStandIn : IHostWallServices {
        bool FindStream(int, int, Korvane::tagStreamData*) override { return true; }
        bool FindStreamByDev(const char*, unsigned short, unsigned char, Korvane::tagStreamData*) override
        {
            return true;
        }
        bool IsStreamInGroup(int, int, int*) override { return true; }
        bool ReportOperation(int) override { return true; }
    } standIn;
    ModuleWiring::Install();
    IHostWallServices::Port().Install(&standIn);
    // The port now holds the test's object instead of the wiring's, and removal must leave what it
    // did not install.
    ModuleWiring::Remove();
    EXPECT_EQ(IHostWallServices::Get(), &standIn);
    IHostWallServices::Port().Remove(&standIn);
    EXPECT_FALSE(IHostWallServices::Port().IsInstalled());
}
