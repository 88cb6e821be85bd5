// The PTZ panel: its form by target kind, direction, lens and auto-turn commands from buttons and
// keys, light and wiper marks shared by the panels on one monitor, presets, closing and ownership of
// its target.
#include "PTZPanelTestSupport.h"

#include "ui_CPTZControlClass.h"

#include "widgets/CPushButton.h"
#include "widgets/CSlider.h"
#include "widgets/CTableView.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace ptzpanel;
using namespace wallctrl;
using namespace decoderdialogs;

namespace {

// A target that counts the live ones, so ownership shows.
class CountedTarget : public Korvane::CTvwallPTZControl {
public:
    CountedTarget() { ++s_live; }
    ~CountedTarget() override { --s_live; }
    // Reset in SetUp and expected to be 0 once TearDown has destroyed the panel, so a target that
    // leaks or is freed twice fails the test that caused it.
    static int s_live;
};
int CountedTarget::s_live = 0;

// Renders at one fixed size and pixel format, because QImage comparison treats images of different
// size or format as unequal.
QImage IconImage(const QIcon& icon)
{
    return icon.pixmap(QSize(21, 21)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// QIcon has no equality operator, so the button's icon and the picture at the path are compared by
// their pixels.
bool Shows(const QPushButton* button, const char* path)
{
    return IconImage(button->icon()) == IconImage(QIcon(QString::fromLatin1(path)));
}

// Delivers the event synchronously and straight to the widget, whatever has the focus. With
// autoRepeat set it imitates the release and press pairs that Qt reports while a key is held down.
void SendKey(QWidget* widget, QEvent::Type type, int key, bool autoRepeat = false)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(widget, &event);
}

const char* const kLightOn = ":/images/MainView/PTZ/light.png";
const char* const kLightOff = ":/images/MainView/PTZ/LightFalse.png";
const char* const kWiperOn = ":/images/MainView/PTZ/rain_brush.png";
const char* const kWiperOff = ":/images/MainView/PTZ/WiperLeft.png";

}  // namespace

// Gives each test a visible panel of kind 1 without a target. Tests attach one through Attach, or
// through Counted when they need to see when it is deleted.
class PTZControlWndTest : public PTZPanelFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first because targets are bound to the monitor it provides.
        PTZPanelFixture::SetUp();
        CountedTarget::s_live = 0;
        m_panel = std::make_unique<CPTZControlWnd>(nullptr, 1);
        m_panel->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The panel must be destroyed before the count is checked, since it deletes its target,
        // and before the base fixture takes down what that target refers to.
        m_panel.reset();
        EXPECT_EQ(CountedTarget::s_live, 0);
        PTZPanelFixture::TearDown();
    }

    // Returns an owning raw pointer, which the caller has to hand to a panel. The window is
    // written to the monitor information before SetMonitor, which picks it up while binding; a
    // later call with another window leaves targets bound earlier on their own.
    CountedTarget* Counted(int window = 5)
    {
        Info(m_id)->SetParam4(window);
        auto* target = new CountedTarget();
        EXPECT_TRUE(target->SetMonitor(m_id));
        return target;
    }
    Ui::CPTZControlClass& Form() { return *m_panel->GetForm(); }
    void Attach(int window = 5) { m_panel->SetPTZControl(Target(window)); }

    std::unique_ptr<CPTZControlWnd> m_panel;
};

TEST_F(PTZControlWndTest, TheWallKindShowsOnlyPresetsAndCallingThem)
{
    Ui::CPTZControlClass& ui = Form();
    ASSERT_EQ(ui.m_pTabWidget->count(), 1);
    EXPECT_EQ(ui.m_pTabWidget->tabText(0), QStringLiteral("Preset"));
    EXPECT_TRUE(ui.m_pBtn3D->isHidden());
    EXPECT_TRUE(ui.m_pBtnPresetEdit->isHidden());
    EXPECT_TRUE(ui.m_pBtnPresetRemove->isHidden());
    EXPECT_FALSE(ui.m_pBtnPresetRun->isHidden());
    EXPECT_EQ(m_panel->GetTitle(), QStringLiteral("PTZ"));
    EXPECT_EQ(ui.m_pBtnPresetRun->toolTip(), QStringLiteral("Call Preset"));
    // The starting speed of 4 is the one that the expected moves carry in tests that leave the
    // slider alone.
    EXPECT_EQ(ui.m_pSliderSpeed->value(), 4);
    EXPECT_EQ(ui.m_pSliderSpeed->minimum(), 1);
    EXPECT_EQ(ui.m_pSliderSpeed->maximum(), 7);

    // Another kind keeps all three pages and every button, but its handle takes no target.
    CPTZControlWnd full(nullptr, 2);
    Ui::CPTZControlClass& f = *full.GetForm();
    ASSERT_EQ(f.m_pTabWidget->count(), 3);
    EXPECT_EQ(f.m_pTabWidget->tabText(1), QStringLiteral("Pattern"));
    EXPECT_EQ(f.m_pTabWidget->tabText(2), QStringLiteral("Patrol"));
    EXPECT_FALSE(f.m_pBtn3D->isHidden());
    EXPECT_FALSE(f.m_pBtnPresetRemove->isHidden());
    // The panel takes ownership even when its handle refuses the target, so the caller must not
    // delete it afterwards.
    full.SetPTZControl(Counted());
    EXPECT_EQ(CountedTarget::s_live, 0);  // refused and deleted
    EXPECT_EQ(full.GetHandle().GetTarget(), nullptr);
    full.show();
    // With no target in the handle, mouse, click and key input on every page must end before the
    // device is called.
    QTest::mousePress(f.m_pBtnLeft, Qt::LeftButton);
    QTest::mouseRelease(f.m_pBtnLeft, Qt::LeftButton);
    f.m_pBtnMiddle->click();
    f.m_pBtnPresetRun->click();
    f.m_pBtnPatternRun->click();
    f.m_pBtnPatrolRun->click();
    SendKey(&full, QEvent::KeyPress, Qt::Key_Up);
    SendKey(&full, QEvent::KeyRelease, Qt::Key_Up);
    EXPECT_TRUE(BrontelControl_Journal().empty());
}

TEST_F(PTZControlWndTest, ThePresetListHas255NumberedRows)
{
    CTableView* view = Form().m_pTreeViewPreset;
    // Used on the fresh list, after attaching and after detaching. A failed ASSERT_EQ leaves just
    // the lambda, so the later steps of the test still run.
    auto check = [&] {
        ASSERT_EQ(view->RowCount(), 255);
        // Picks the rows where the format changes. Row n shows n + 1 padded to two digits, so row
        // 8 gives "09" and row 99 gives "100".
        const std::pair<int, const char*> numbers[] = {{0, "01"}, {8, "09"}, {98, "99"}, {99, "100"}, {254, "255"}};
        for (const auto& n : numbers) {
            EXPECT_EQ(view->GetItemText(n.first, 0), QString::fromLatin1(n.second));
            EXPECT_EQ(view->GetItemText(n.first, 1), QStringLiteral("Preset ") + QString::number(n.first + 1));
        }
    };
    check();
    EXPECT_EQ(view->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("No."));
    EXPECT_EQ(view->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
    EXPECT_EQ(view->currentIndex().row(), 0);
    Attach();
    check();
    // Detaching puts renamed rows back to their defaults.
    view->SetItemText(10, 1, QStringLiteral("Gate"));
    m_panel->SetPTZControl(nullptr);
    check();
}

TEST_F(PTZControlWndTest, ButtonsSendStartOnPressAndStopOnReleaseWithTheSliderSpeed)
{
    Attach();
    Ui::CPTZControlClass& ui = Form();
    // Pairs each button with the command it must send: 21 to 28 for the directions, 11 to 16 for
    // the lens.
    const std::pair<QWidget*, int> buttons[] = {
        {ui.m_pBtnUp, 21},
        {ui.m_pBtnDown, 22},
        {ui.m_pBtnLeft, 23},
        {ui.m_pBtnRight, 24},
        {ui.m_pBtnLeftUp, 25},
        {ui.m_pBtnRightUp, 26},
        {ui.m_pBtnLeftDown, 27},
        {ui.m_pBtnRightDown, 28},
        {ui.m_pBtnFocusDistanceAdd, 11},
        {ui.m_pBtnFocusDistanceSub, 12},
        {ui.m_pBtnFocusPointAdd, 13},
        {ui.m_pBtnFocusPointSub, 14},
        {ui.m_pBtnApertureAdd, 15},
        {ui.m_pBtnApertureSub, 16},
    };
    for (const auto& b : buttons) {
        // Clearing per button lets the comparison below demand exactly one start (0) and one stop
        // (1), with nothing left over from the button before.
        BrontelControl_ClearJournal();
        QTest::mousePress(b.first, Qt::LeftButton);
        // The command stays active while the button is held and returns to -1 on release; the
        // panel relies on it to know whether a stop is due.
        EXPECT_EQ(m_panel->GetActiveCommand(), b.second);
        QTest::mouseRelease(b.first, Qt::LeftButton);
        EXPECT_EQ(Moves(), (std::vector<Move>{Move(b.second, 0, 4), Move(b.second, 1, 4)})) << b.second;
        EXPECT_EQ(m_panel->GetActiveCommand(), -1);
    }
    EXPECT_EQ(Calls("BRONTEL_PTZControlWithSpeed_Other").at(0).channel, 4);

    // The slider's speed; a right button sends nothing; the lens captions carry no action.
    BrontelControl_ClearJournal();
    ui.m_pSliderSpeed->setValue(7);
    QTest::mousePress(ui.m_pBtnLeft, Qt::RightButton);
    QTest::mouseRelease(ui.m_pBtnLeft, Qt::RightButton);
    QTest::mouseClick(ui.m_pBtnApertureSub_2, Qt::LeftButton);
    EXPECT_TRUE(Moves().empty());
    QTest::mousePress(ui.m_pBtnLeft, Qt::LeftButton);
    QTest::mouseRelease(ui.m_pBtnLeft, Qt::LeftButton);
    // The moves carry the new speed 7, and the list holds just this pair because the right button
    // and the caption sent nothing.
    EXPECT_EQ(Moves(), (std::vector<Move>{Move(23, 0, 7), Move(23, 1, 7)}));

    // A window that does not play: nothing.
    BrontelControl_ClearJournal();
    SetPlaying(m_id, 5, false);
    QTest::mousePress(ui.m_pBtnLeft, Qt::LeftButton);
    QTest::mouseRelease(ui.m_pBtnLeft, Qt::LeftButton);
    EXPECT_TRUE(BrontelControl_Journal().empty());
}

TEST_F(PTZControlWndTest, ArrowKeysSendOnePairEvenWhenTheKeyRepeats)
{
    Attach();
    SendKey(m_panel.get(), QEvent::KeyPress, Qt::Key_Right);
    SendKey(m_panel.get(), QEvent::KeyRelease, Qt::Key_Right);
    SendKey(m_panel.get(), QEvent::KeyPress, Qt::Key_Up);
    SendKey(m_panel.get(), QEvent::KeyRelease, Qt::Key_Up);
    EXPECT_EQ(Moves(), (std::vector<Move>{Move(24, 0, 4), Move(24, 1, 4), Move(21, 0, 4), Move(21, 1, 4)}));

    BrontelControl_ClearJournal();
    SendKey(m_panel.get(), QEvent::KeyPress, Qt::Key_Down);
    // Five repeats arrive as release and press pairs. Acting on them would stop and restart the
    // camera again and again, so the panel has to ignore them and keep 22 active until the real
    // release.
    for (int i = 0; i < 5; ++i) {
        SendKey(m_panel.get(), QEvent::KeyRelease, Qt::Key_Down, true);
        SendKey(m_panel.get(), QEvent::KeyPress, Qt::Key_Down, true);
    }
    EXPECT_EQ(m_panel->GetActiveCommand(), 22);
    SendKey(m_panel.get(), QEvent::KeyRelease, Qt::Key_Down);
    EXPECT_EQ(Moves(), (std::vector<Move>{Move(22, 0, 4), Move(22, 1, 4)}));

    // Keys test the window as the buttons do.
    BrontelControl_ClearJournal();
    SetPlaying(m_id, 5, false);
    SendKey(m_panel.get(), QEvent::KeyPress, Qt::Key_Left);
    SendKey(m_panel.get(), QEvent::KeyRelease, Qt::Key_Left);
    EXPECT_TRUE(BrontelControl_Journal().empty());
}

TEST_F(PTZControlWndTest, AutoTurnTogglesOnSuccessAndArrowKeysEndIt)
{
    Attach();
    Ui::CPTZControlClass& ui = Form();
    // Kept as the reference for the idle look, to which the button must return whenever the auto
    // turn ends.
    const QString normal = ui.m_pBtnMiddle->styleSheet();
    ui.m_pBtnMiddle->click();
    EXPECT_TRUE(m_panel->GetHandle().GetAutoTurnState());
    EXPECT_EQ(ui.m_pBtnMiddle->styleSheet(),
              QStringLiteral("QPushButton{border-image:url(:/images/button/button_hover.png); border: none;}"));

    // A failed stop keeps the mark.
    BrontelControl_FailNext("BRONTEL_PTZControlWithSpeed_Other", BRONTEL_ERR_BUSY, 1);
    ui.m_pBtnMiddle->click();
    EXPECT_TRUE(m_panel->GetHandle().GetAutoTurnState());
    // The mark is still set after the failed stop, so this click sends the stop again rather than
    // a new start.
    ui.m_pBtnMiddle->click();
    EXPECT_FALSE(m_panel->GetHandle().GetAutoTurnState());
    EXPECT_EQ(ui.m_pBtnMiddle->styleSheet(), normal);
    const auto moves = Moves();
    // Start, refused stop, accepted stop: the journal records a call even when the device refuses
    // it.
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[0], Move(29, 0, 4));
    EXPECT_EQ(moves[2], Move(29, 1, 4));

    // A mouse-driven direction leaves the mark; an arrow key ends it.
    ui.m_pBtnMiddle->click();
    QTest::mousePress(ui.m_pBtnUp, Qt::LeftButton);
    QTest::mouseRelease(ui.m_pBtnUp, Qt::LeftButton);
    EXPECT_TRUE(m_panel->GetHandle().GetAutoTurnState());
    SendKey(m_panel.get(), QEvent::KeyPress, Qt::Key_Left);
    // The mark is gone on the key press already, before the release below.
    EXPECT_FALSE(m_panel->GetHandle().GetAutoTurnState());
    EXPECT_EQ(ui.m_pBtnMiddle->styleSheet(), normal);
    SendKey(m_panel.get(), QEvent::KeyRelease, Qt::Key_Left);

    // The mark belongs to the window: a new panel on it shows it.
    ui.m_pBtnMiddle->click();
    CPTZControlWnd second(nullptr, 1);
    second.SetPTZControl(Target());
    EXPECT_EQ(second.GetForm()->m_pBtnMiddle->styleSheet(), ui.m_pBtnMiddle->styleSheet());
}

TEST_F(PTZControlWndTest, LightAndWiperBlinkInEveryPanelOnTheMonitor)
{
    Attach();
    // The second panel shares window 5 with the fixture's panel, while the third sits on another
    // monitor and must not react to their buttons.
    CPTZControlWnd second(nullptr, 1), elsewhere(nullptr, 1);
    second.SetPTZControl(Target());
    const MONITORINFO_ID other = PlainMonitor(m_hDecoder, 3, 0, 1, 1);
    JoinChannel(kDecoder, 3, 0, 8);
    SetPlaying(other, 0, true);
    {
        auto target = std::make_unique<Korvane::CTvwallPTZControl>();
        ASSERT_TRUE(target->SetMonitor(other));
        elsewhere.SetPTZControl(std::move(target));
    }
    Ui::CPTZControlClass& ui = Form();
    EXPECT_TRUE(Shows(ui.m_pBtnLight, kLightOff));

    // A click in one panel sets the window's mark, and the registry then makes both panels on this
    // monitor read it again and start their timers.
    ui.m_pBtnLight->click();
    for (CPTZControlWnd* panel : {m_panel.get(), &second}) {
        CPushButton* light = panel->GetForm()->m_pBtnLight;
        ASSERT_TRUE(panel->GetLightTimer()->isActive());
        EXPECT_EQ(panel->GetLightTimer()->interval(), 500);
        EXPECT_TRUE(Shows(light, kLightOn));
        // Calling the update by hand plays one timer tick. No event loop runs in between, so the
        // real 500 ms timer cannot add a tick and upset the order on, off, on.
        panel->UpdateLightIcon();
        EXPECT_TRUE(Shows(light, kLightOff));
        panel->UpdateLightIcon();
        EXPECT_TRUE(Shows(light, kLightOn));
    }
    EXPECT_FALSE(elsewhere.GetLightTimer()->isActive());
    EXPECT_TRUE(BrontelControl_Journal().empty());  // a mark only

    // Clicked in the other panel this time, to show that the marks spread in both directions.
    second.GetForm()->m_pBtnWiper->click();
    EXPECT_TRUE(m_panel->GetWiperTimer()->isActive());
    EXPECT_TRUE(Shows(ui.m_pBtnWiper, kWiperOn));
    m_panel->UpdateWiperIcon();
    EXPECT_TRUE(Shows(ui.m_pBtnWiper, kWiperOff));

    // Off: the timers stop on the "off" pictures.
    ui.m_pBtnLight->click();
    // Both marks go off from the first panel although the wiper was switched on in the second,
    // because the state belongs to the window and not to the panel that set it.
    ui.m_pBtnWiper->click();
    for (CPTZControlWnd* panel : {m_panel.get(), &second}) {
        EXPECT_FALSE(panel->GetLightTimer()->isActive());
        EXPECT_FALSE(panel->GetWiperTimer()->isActive());
        EXPECT_TRUE(Shows(panel->GetForm()->m_pBtnLight, kLightOff));
        EXPECT_TRUE(Shows(panel->GetForm()->m_pBtnWiper, kWiperOff));
    }

    // Detaching shows every mark off though the window keeps them.
    ui.m_pBtnLight->click();
    ui.m_pBtnMiddle->click();
    const QString turning = ui.m_pBtnMiddle->styleSheet();
    m_panel->SetPTZControl(nullptr);
    EXPECT_FALSE(m_panel->GetLightTimer()->isActive());
    EXPECT_TRUE(Shows(ui.m_pBtnLight, kLightOff));
    EXPECT_NE(ui.m_pBtnMiddle->styleSheet(), turning);
    // The other panel keeps blinking, which shows that detaching left the light mark in the window
    // untouched.
    EXPECT_TRUE(second.GetLightTimer()->isActive());
}

TEST_F(PTZControlWndTest, PresetsAreCalledAndRemovedByRowNumber)
{
    Attach();
    Ui::CPTZControlClass& ui = Form();
    CTableView* view = ui.m_pTreeViewPreset;
    // Rows count from 0 and presets from 1, so row 11 calls preset 12.
    view->setCurrentIndex(view->model()->index(11, 0));
    ui.m_pBtnPresetRun->click();
    // The double click acts on the row it names, not on the current one: row 99 calls preset 100
    // while row 11 is still current.
    emit view->doubleClicked(view->model()->index(99, 1));
    const auto calls = Calls("BRONTEL_PTZPreset_Other");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].command, 39);
    EXPECT_EQ(U32(calls[0].in, 0), 12u);
    EXPECT_EQ(U32(calls[1].in, 0), 100u);

    // Calling a preset ends the auto turn.
    ui.m_pBtnMiddle->click();
    ui.m_pBtnPresetRun->click();
    EXPECT_FALSE(m_panel->GetHandle().GetAutoTurnState());

    // Removing preset 7 resets its name first, even when the device refuses.
    CPTZControlWnd second(nullptr, 1);
    second.SetPTZControl(Target());
    // Different names in the two panels make it visible which list a removal has reset.
    second.GetForm()->m_pTreeViewPreset->SetItemText(6, 1, QStringLiteral("Door"));
    view->SetItemText(6, 1, QStringLiteral("Gate"));
    view->setCurrentIndex(view->model()->index(6, 1));
    BrontelControl_ClearJournal();
    BrontelControl_FailNext("BRONTEL_PTZPreset_Other", BRONTEL_ERR_BUSY, 1);
    // Called directly because the remove button is hidden for this kind of panel.
    m_panel->ClickBtnPresetRemove();
    EXPECT_EQ(view->GetItemText(6, 1), QStringLiteral("Preset 7"));
    // After a refusal the name is reset in the panel that asked, but the other panel is not told
    // and keeps its own.
    EXPECT_EQ(second.GetForm()->m_pTreeViewPreset->GetItemText(6, 1), QStringLiteral("Door"));
    // Accepted: every panel on the monitor resets the name.
    m_panel->ClickBtnPresetRemove();
    EXPECT_EQ(second.GetForm()->m_pTreeViewPreset->GetItemText(6, 1), QStringLiteral("Preset 7"));
    const auto removes = Calls("BRONTEL_PTZPreset_Other");
    // The refused removal is recorded too, so the accepted one is the second entry.
    ASSERT_EQ(removes.size(), 2u);
    EXPECT_EQ(removes[1].command, 9);
    EXPECT_EQ(U32(removes[1].in, 0), 7u);
}

TEST_F(PTZControlWndTest, ADuplicatePresetNameIsRefusedWithANotice)
{
    CTableView* view = Form().m_pTreeViewPreset;
    QSignalSpy closed(m_panel.get(), &CPTZControlWnd::ClosePresetDlg);
    // Saving applies to the current row, here row 2 with the default name "Preset 3". No target is
    // attached, so the name check does not depend on one.
    view->setCurrentIndex(view->model()->index(2, 1));
    m_panel->OnSavePresetData(QStringLiteral("Preset 3"));  // its own name
    EXPECT_EQ(closed.count(), 1);
    m_panel->OnSavePresetData(QStringLiteral("Preset 9"));
    EXPECT_EQ(NoticeText(), QStringLiteral("This preset name already exist."));
    // The name "Preset 9" belongs to row 8. The close signal is not sent again, so the count stays
    // at 1, and the row keeps its old name.
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(view->GetItemText(2, 1), QStringLiteral("Preset 3"));
}

TEST_F(PTZControlWndTest, EscapeStopsTheHeldMoveAndDetaches)
{
    Attach();
    Ui::CPTZControlClass& ui = Form();
    QTest::mousePress(ui.m_pBtnLeft, Qt::LeftButton);
    SendKey(m_panel.get(), QEvent::KeyPress, Qt::Key_Escape);
    // The stop has to go out before the target is dropped, because afterwards there would be no
    // window left to send it to.
    EXPECT_EQ(Moves(), (std::vector<Move>{Move(23, 0, 4), Move(23, 1, 4)}));
    EXPECT_FALSE(m_panel->isVisible());
    EXPECT_EQ(m_panel->GetHandle().GetTarget(), nullptr);
    EXPECT_FALSE(CPTZMgr::GetInstance()->IsRegistered(m_panel.get()));

    // Detached: nothing does anything.
    BrontelControl_ClearJournal();
    m_panel->show();
    // The button was pressed before the panel detached. Its late release must not send a second
    // stop.
    QTest::mouseRelease(ui.m_pBtnLeft, Qt::LeftButton);
    ui.m_pBtnLight->click();
    ui.m_pBtnWiper->click();
    ui.m_pBtnMiddle->click();
    ui.m_pBtnPresetRun->click();
    SendKey(m_panel.get(), QEvent::KeyPress, Qt::Key_Up);
    SendKey(m_panel.get(), QEvent::KeyRelease, Qt::Key_Up);
    EXPECT_TRUE(BrontelControl_Journal().empty());
    EXPECT_FALSE(m_panel->GetLightTimer()->isActive());
    // Starts at 9, a value the marks do not use, so reading 0 proves that the byte was really
    // fetched and that the light click wrote nothing.
    uint8_t light = 9;
    Info(m_id)->GetSubWindowAttr(5, light);
    EXPECT_EQ(light, 0);

    // The title bar's close button does the same.
    Attach();
    QTest::mousePress(ui.m_pBtnRight, Qt::LeftButton);
    m_panel->GetCloseBtn()->click();
    // Asserted so that back() below is not called on an empty list.
    ASSERT_FALSE(Moves().empty());
    EXPECT_EQ(Moves().back(), Move(24, 1, 4));
    EXPECT_EQ(m_panel->GetHandle().GetTarget(), nullptr);
}

TEST_F(PTZControlWndTest, ReturnHidesAndKeepsTheTarget)
{
    Attach();
    QTest::mousePress(Form().m_pBtnDown, Qt::LeftButton);
    SendKey(m_panel.get(), QEvent::KeyPress, Qt::Key_Return);
    EXPECT_FALSE(m_panel->isVisible());
    // Unlike Escape, Return leaves the target in place, so the panel still belongs to its window
    // while hidden.
    EXPECT_NE(m_panel->GetHandle().GetTarget(), nullptr);
    EXPECT_EQ(Moves(), (std::vector<Move>{Move(22, 0, 4), Move(22, 1, 4)}));  // hidden: the move stops

    // A later target works as usual.
    BrontelControl_ClearJournal();
    m_panel->SetPTZControl(Target(1));
    m_panel->show();
    Form().m_pBtnPresetRun->click();
    // Channel 6 belongs to window 1, whereas window 5 is on channel 4, so the call went to the new
    // target.
    EXPECT_EQ(Calls("BRONTEL_PTZPreset_Other").at(0).channel, 6);
}

TEST_F(PTZControlWndTest, ThePanelOwnsItsTarget)
{
    CountedTarget* first = Counted();
    m_panel->SetPTZControl(first);
    EXPECT_EQ(CountedTarget::s_live, 1);
    // Deleting the old target before comparing pointers would leave the handle with a freed object
    // here.
    m_panel->SetPTZControl(first);  // the same object again: kept, not freed
    EXPECT_EQ(CountedTarget::s_live, 1);
    EXPECT_EQ(m_panel->GetHandle().GetTarget(), first);

    // Retargeting frees the previous one; a held move is stopped on the window it started on.
    QTest::mousePress(Form().m_pBtnUp, Qt::LeftButton);
    // The new target is created before the call, so two are alive for a moment; the count of 1
    // afterwards shows that the previous one was freed.
    m_panel->SetPTZControl(Counted(1));
    EXPECT_EQ(CountedTarget::s_live, 1);
    const auto calls = Calls("BRONTEL_PTZControlWithSpeed_Other");
    ASSERT_EQ(calls.size(), 2u);
    // Channel 4 is window 5, where the move started, and the first input value 1 marks the call as
    // a stop. The panel has to send it before it swaps targets.
    EXPECT_EQ(calls[1].channel, 4);
    EXPECT_EQ(U32(calls[1].in, 0), 1u);
    QTest::mouseRelease(Form().m_pBtnUp, Qt::LeftButton);

    m_panel->SetPTZControl(nullptr);
    EXPECT_EQ(CountedTarget::s_live, 0);
    // Detaching twice is harmless; the second call finds nothing to free.
    m_panel->SetPTZControl(nullptr);
    m_panel->SetPTZControl(Counted());
    EXPECT_EQ(CountedTarget::s_live, 1);  // freed with the panel (TearDown)
}

TEST_F(PTZControlWndTest, EveryStopAnswersTheStartItEnds)
{
    Ui::CPTZControlClass& ui = Form();
    // A window that stops playing while a button is held still gets the stop on release.
    Attach();
    QTest::mousePress(ui.m_pBtnLeft, Qt::LeftButton);
    SetPlaying(m_id, 5, false);
    // The release goes by the active command and does not ask again whether the window plays.
    // Otherwise the camera would go on turning.
    QTest::mouseRelease(ui.m_pBtnLeft, Qt::LeftButton);
    EXPECT_EQ(Moves(), (std::vector<Move>{Move(23, 0, 4), Move(23, 1, 4)}));
    EXPECT_EQ(m_panel->GetActiveCommand(), -1);

    // Pressed while the window did not play, released once it plays: no start, so no stop.
    BrontelControl_ClearJournal();
    // The press is dropped because the window is not playing and no command becomes active, so the
    // release has nothing to stop even though the window plays by then.
    QTest::mousePress(ui.m_pBtnDown, Qt::LeftButton);
    SetPlaying(m_id, 5, true);
    QTest::mouseRelease(ui.m_pBtnDown, Qt::LeftButton);
    // A release without any press before it must be ignored as well.
    SendKey(m_panel.get(), QEvent::KeyRelease, Qt::Key_Up);
    // The preset list takes the press of an arrow key for itself; its release reaches the panel.
    ui.m_pTreeViewPreset->setFocus();
    QTest::keyClick(ui.m_pTreeViewPreset, Qt::Key_Down);
    // The row moved from 0 to 1, so the list used the press itself and the panel saw a release
    // without a start.
    EXPECT_EQ(ui.m_pTreeViewPreset->currentIndex().row(), 1);
    EXPECT_TRUE(Moves().empty());

    // A move ended by another start is not stopped a second time, which would halt the new one.
    SendKey(m_panel.get(), QEvent::KeyPress, Qt::Key_Up);
    SendKey(m_panel.get(), QEvent::KeyPress, Qt::Key_Right);
    SendKey(m_panel.get(), QEvent::KeyRelease, Qt::Key_Up);
    EXPECT_EQ(m_panel->GetActiveCommand(), 24);
    SendKey(m_panel.get(), QEvent::KeyRelease, Qt::Key_Right);
    QTest::mousePress(ui.m_pBtnRightUp, Qt::LeftButton);
    SendKey(m_panel.get(), QEvent::KeyPress, Qt::Key_Left);
    QTest::mouseRelease(ui.m_pBtnRightUp, Qt::LeftButton);
    SendKey(m_panel.get(), QEvent::KeyRelease, Qt::Key_Left);
    EXPECT_EQ(Moves(), (std::vector<Move>{Move(21, 0, 4), Move(21, 1, 4), Move(24, 0, 4), Move(24, 1, 4),
                                          Move(26, 0, 4), Move(26, 1, 4), Move(23, 0, 4), Move(23, 1, 4)}));

    // Retargeted while held: the old window got the stop, the new one gets nothing on release.
    BrontelControl_ClearJournal();
    QTest::mousePress(ui.m_pBtnUp, Qt::LeftButton);
    m_panel->SetPTZControl(Target(1));
    QTest::mouseRelease(ui.m_pBtnUp, Qt::LeftButton);
    const auto calls = Calls("BRONTEL_PTZControlWithSpeed_Other");
    // Two calls in all, both on channel 4: the start and the stop sent while retargeting. The
    // release afterwards adds none, on either window.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].channel, 4);
    EXPECT_EQ(calls[1].channel, 4);
    EXPECT_EQ(Moves(), (std::vector<Move>{Move(21, 0, 4), Move(21, 1, 4)}));
}

TEST_F(PTZControlWndTest, LeavingThePanelStopsAHeldKey)
{
    // The release of a key held while another window takes the keyboard goes to that window.
    Attach();
    m_panel->activateWindow();
    // The panel must really be active first, because a window that was not active gets no
    // deactivation when another one opens.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_panel.get()));
    SendKey(m_panel.get(), QEvent::KeyPress, Qt::Key_Right);
    QWidget other;
    other.show();
    other.activateWindow();
    // Activation is asynchronous, so the test has to wait until the other window has it before the
    // stop can be expected.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(Moves(), (std::vector<Move>{Move(24, 0, 4), Move(24, 1, 4)}));
    EXPECT_EQ(m_panel->GetActiveCommand(), -1);
    // Losing the keyboard ends the move but does not detach the panel, so it can go on being used
    // when the user returns.
    EXPECT_NE(m_panel->GetHandle().GetTarget(), nullptr);
}
