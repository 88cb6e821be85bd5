// The PTZ panel's handle on its target window and the registry of open panels.
#include "PTZPanelTestSupport.h"

#include "tvwall/ptz/CPTZControlHandle.h"

#include <gtest/gtest.h>

#include <QTimer>

using namespace ptzpanel;
using namespace wallctrl;

// Drives the handle and the panel registry against a simulated control library whose journal
// records the calls that reach the device. A handle takes one target, sends moves, presets and
// cruises to the device, and keeps light, wiper and auto-turn marks in the monitor information
// under the target's window. The registry files panels under their target's monitor, so an update
// started by one panel can reach others. It is a singleton that outlives a test, which is why
// counts are compared with a value taken beforehand.
class PTZControlHandleTest : public PTZPanelFixture {};

TEST_F(PTZControlHandleTest, AHandleOfAnotherKindRefusesEverything)
{
    auto target = Target();
    // Kind 2 is refused at SetTarget, so the later calls meet a handle without a target and must
    // answer with false, null or 0.
    CPTZControlHandle handle(2);
    EXPECT_FALSE(handle.SetTarget(target.get()));
    EXPECT_EQ(handle.GetTarget(), nullptr);
    EXPECT_FALSE(handle.IsValid());
    EXPECT_FALSE(handle.GetMonitorInfoId().IsValid());
    EXPECT_EQ(handle.GetRegionIndex(), 0);
    EXPECT_FALSE(handle.SetLightState(true));
    EXPECT_FALSE(handle.GetLightState());
    EXPECT_FALSE(handle.PTZControl(21, false, 4));
    EXPECT_FALSE(handle.PTZPreset(39, 1));
    EXPECT_FALSE(handle.PTZTrack(36));
    EXPECT_FALSE(handle.PTZCruise(37, 1, 0, 0));
    uint8_t points[128] = {};
    EXPECT_FALSE(handle.GetCruisePoints(1, points));
    // The empty journal shows that the refusals happen before the device is called, not because
    // the device turned the calls down.
    EXPECT_TRUE(BrontelControl_Journal().empty());
}

TEST_F(PTZControlHandleTest, TheTargetIsTakenOnceAndForwardsWithItsWindow)
{
    auto target = Target();
    CPTZControlHandle handle(CPTZControlHandle::TYPE_TVWALL);
    EXPECT_FALSE(handle.PTZControl(21, false, 4));
    // Null returns false while there is nothing to release; the same call further down returns
    // true because a target is held by then.
    EXPECT_FALSE(handle.SetTarget(nullptr));
    EXPECT_TRUE(handle.SetTarget(target.get()));
    // Even the same pointer is refused a second time. A handle has to be released with null before
    // it can take another target.
    EXPECT_FALSE(handle.SetTarget(target.get()));
    EXPECT_EQ(handle.GetMonitorInfoId(), m_id);
    EXPECT_EQ(handle.GetRegionIndex(), 5);
    EXPECT_TRUE(handle.IsValid());

    // A window that stopped playing: not valid, but marks and forwards still work.
    SetPlaying(m_id, 5, false);
    EXPECT_FALSE(handle.IsValid());
    EXPECT_TRUE(handle.SetWiperState(true));
    EXPECT_TRUE(handle.GetWiperState());
    ASSERT_TRUE(handle.PTZControl(22, true, 3));
    EXPECT_EQ(Moves(), (std::vector<Move>{Move(22, 1, 3)}));
    EXPECT_EQ(Calls("BRONTEL_PTZControlWithSpeed_Other").at(0).channel, 4);
    ASSERT_TRUE(handle.PTZPreset(39, 17));
    // The preset number is the first value of the input buffer; for the cruise below, the last
    // argument, 9, is read at offset 8.
    EXPECT_EQ(U32(Calls("BRONTEL_PTZPreset_Other").at(0).in, 0), 17u);
    ASSERT_TRUE(handle.PTZCruise(30, 2, 3, 9));
    EXPECT_EQ(U32(Calls("BRONTEL_PTZCruise_Other").at(0).in, 8), 9u);
    ASSERT_TRUE(handle.PTZTrack(34));

    // One injected failure checks that a refusal by the device comes back to the caller as false.
    BrontelControl_FailNext("BRONTEL_PTZPreset_Other", BRONTEL_ERR_BUSY, 1);
    EXPECT_FALSE(handle.PTZPreset(9, 1));

    EXPECT_TRUE(handle.SetTarget(nullptr));
    EXPECT_EQ(handle.GetRegionIndex(), 0);
    // The wiper mark was set to true above, so false here comes from the handle having no target.
    EXPECT_FALSE(handle.GetWiperState());
}

TEST_F(PTZControlHandleTest, MarksAreTheWindowsOwnBytes)
{
    auto onFive = Target(5);
    auto onOne = Target(1);
    CPTZControlHandle five(1);
    CPTZControlHandle one(1);
    ASSERT_TRUE(five.SetTarget(onFive.get()));
    ASSERT_TRUE(one.SetTarget(onOne.get()));

    EXPECT_TRUE(five.SetLightState(true));
    EXPECT_TRUE(five.SetAutoTurnState(true));
    EXPECT_TRUE(one.SetWiperState(true));
    uint8_t light = 0, wiper = 0, turn = 0;
    auto info = Info(m_id);
    // Reading the bytes directly ties each mark to its store: light to the first attribute, wiper
    // to the second, auto turn to the third. Window 5 has wiper 0 because that mark was set
    // through the handle on window 1.
    ASSERT_TRUE(info->GetSubWindowAttr(5, light) && info->GetSubWindowAttr2(5, wiper) &&
                info->GetSubWindowAttr3(5, turn));
    EXPECT_EQ(light, 1);
    EXPECT_EQ(wiper, 0);
    EXPECT_EQ(turn, 1);
    EXPECT_FALSE(one.GetLightState());
    EXPECT_TRUE(one.GetWiperState());
    EXPECT_FALSE(five.GetWiperState());
    EXPECT_TRUE(five.SetLightState(false));
    EXPECT_FALSE(five.GetLightState());

    // The information is looked up on every call: once removed, nothing is read or written.
    CMonitorInfoMgr::GetInstance()->RemoveMonitorInfo(m_id);
    EXPECT_FALSE(five.GetAutoTurnState());
    EXPECT_FALSE(five.SetAutoTurnState(true));
}

TEST_F(PTZControlHandleTest, TheRegistryKeepsOneEntryPerPanelUnderItsMonitor)
{
    CPTZMgr* mgr = CPTZMgr::GetInstance();
    EXPECT_FALSE(mgr->AddPTZWnd(nullptr));
    EXPECT_FALSE(mgr->RemovePTZWnd(nullptr));
    // Has no result to check; a null panel must simply be tolerated.
    mgr->UpdatePTZWnds(nullptr, 3, -1);

    CPTZControlWnd panel(nullptr, 1);
    const int before = mgr->Count();
    EXPECT_FALSE(mgr->AddPTZWnd(&panel));  // no target: no monitor
    EXPECT_EQ(mgr->Count(), before);
    // Removal reports success even for a panel that was not registered; null is what it refuses.
    EXPECT_TRUE(mgr->RemovePTZWnd(&panel));

    // A target whose monitor could not be bound keeps an invalid key and is not registered.
    tagMonitorCreateData data;
    data.iScreenLsh = m_iScreen;
    data.struRowColumn = tagRowColumn(1, 1);
    data.iRowIndex = 3;
    data.iColumnIndex = 3;
    const MONITORINFO_ID other = TvwallFactory::GetInstance()->CreateMonitor(data);
    auto unbound = std::make_unique<Korvane::CTvwallPTZControl>();
    EXPECT_FALSE(unbound->SetMonitor(MONITORINFO_ID()));
    panel.SetPTZControl(std::move(unbound));
    EXPECT_FALSE(mgr->IsRegistered(&panel));

    panel.SetPTZControl(Target());
    EXPECT_TRUE(mgr->IsRegistered(&panel));
    EXPECT_EQ(mgr->Count(), before + 1);
    auto elsewhere = std::make_unique<Korvane::CTvwallPTZControl>();
    elsewhere->SetMonitor(other);  // unbound, but its key is kept
    panel.SetPTZControl(std::move(elsewhere));
    EXPECT_TRUE(mgr->IsRegistered(&panel));
    // The count stays at before + 1 because a new target moves the panel's entry to the other
    // monitor instead of adding a second one.
    EXPECT_EQ(mgr->Count(), before + 1);
    EXPECT_EQ(panel.GetMonitorInfoEx(), other);
    panel.SetPTZControl(nullptr);
    EXPECT_FALSE(mgr->IsRegistered(&panel));
    EXPECT_EQ(mgr->Count(), before);

    // A destroyed panel leaves the registry.
    {
        CPTZControlWnd gone(nullptr, 1);
        gone.SetPTZControl(Target());
        EXPECT_TRUE(mgr->IsRegistered(&gone));
    }
    EXPECT_EQ(mgr->Count(), before);
}

TEST_F(PTZControlHandleTest, AnUpdateReachesEveryPanelOnTheMonitorAndEachReadsItsWindow)
{
    const MONITORINFO_ID second = PlainMonitor(m_hDecoder, 3, 2, 1, 1);
    JoinChannel(kDecoder, 3, 2, 7);
    SetPlaying(second, 2, true);

    CPTZControlWnd onZero(nullptr, 1), onThree(nullptr, 1), onOther(nullptr, 1);
    JoinChannel(kDecoder, 2, 0, 2);
    JoinChannel(kDecoder, 2, 3, 3);
    SetPlaying(m_id, 0, true);
    SetPlaying(m_id, 3, true);
    onZero.SetPTZControl(Target(0));
    onThree.SetPTZControl(Target(3));
    {
        auto target = std::make_unique<Korvane::CTvwallPTZControl>();
        ASSERT_TRUE(target->SetMonitor(second));
        onOther.SetPTZControl(std::move(target));
    }
    // Light on in window 3 and in the other monitor's window, set behind the panels' backs.
    Info(m_id)->SetSubWindowAttr(3, 1);
    Info(second)->SetSubWindowAttr(2, 1);

    // The update names onZero, but each panel reached reads its own window: window 0 is dark and
    // stays still, window 3 is lit and starts blinking. The lit window on the other monitor shows
    // that the update stays within one monitor.
    CPTZMgr::GetInstance()->UpdatePTZWnds(&onZero, CPTZControlWnd::STATE_LIGHT, -1);
    EXPECT_FALSE(onZero.GetLightTimer()->isActive());
    EXPECT_TRUE(onThree.GetLightTimer()->isActive());
    EXPECT_FALSE(onOther.GetLightTimer()->isActive());
}
