// The pattern and patrol pages of the PTZ panel. The wall's panel (kind 1) drops both pages from its
// tab widget but keeps their widgets, so their slots are driven directly on an attached wall panel.
#include "PTZPanelTestSupport.h"

#include "ui_CPTZControlClass.h"

#include "widgets/CPushButton.h"
#include "widgets/CTableView.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

using namespace ptzpanel;
using namespace wallctrl;
using namespace decoderdialogs;

namespace {

// Drives the pattern buttons, the route combo and the patrol point table of the PTZ panel, and
// checks what reaches the simulated decoder against what the table then shows. The fixture
// attaches a kind 1 panel to a playing wall window and empties the journal. A test queues the
// answer to a point dialog first and then triggers the click that opens it, because the dialog
// runs inside that click. The cruise calls are read back from the journal as comparable records,
// so their order and their count both matter.
struct Cruise {
    long long command;
    unsigned int route, point, value;
    bool operator==(const Cruise& o) const
    {
        return command == o.command && route == o.route && point == o.point && value == o.value;
    }
};

std::ostream& operator<<(std::ostream& out, const Cruise& c)
{
    return out << "(" << c.command << ", " << c.route << ", " << c.point << ", " << c.value << ")";
}

// Decodes the journal in call order; route, point and value are the 32-bit numbers at bytes 0, 4
// and 8 of the input. Refused calls are in the journal too, which the refusal test relies on when
// it counts them.
std::vector<Cruise> Cruises()
{
    std::vector<Cruise> cruises;
    for (const BrontelCall& call : Calls("BRONTEL_PTZCruise_Other"))
        cruises.push_back({call.command, U32(call.in, 0), U32(call.in, 4), U32(call.in, 8)});
    return cruises;
}

// Answers the next point dialog: preset combo index, time and speed texts (empty clears the field).
void AnswerPoint(int presetIndex, const QString& time, const QString& speed, bool* seen = nullptr,
                 int* shownTime = nullptr, int* shownPreset = nullptr)
{
    // The handler runs after this function has returned, so it captures by value. The out pointers
    // are copied as pointers: what they point to must live until the dialog has run.
    CModalSeam::PushHandler([=](QDialog* dialog) {
        auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("m_pComboPreset"));
        auto* timeBox = dialog->findChild<QSpinBox*>(QStringLiteral("m_pEditTime"));
        auto* speedBox = dialog->findChild<QSpinBox*>(QStringLiteral("m_pEditSpeed"));
        if (!combo || !timeBox || !speedBox) return QVariant(QDialog::Rejected);
        if (seen) *seen = true;
        // The shown values are taken before the fields are overwritten, so they are what the
        // dialog itself filled in.
        if (shownTime) *shownTime = timeBox->value();
        if (shownPreset) *shownPreset = combo->currentIndex();
        // A negative index leaves the preset the dialog came up with.
        if (presetIndex >= 0) combo->setCurrentIndex(presetIndex);
        // The text goes into the spin box's inner line edit, because setValue() takes a number and
        // cannot leave the field empty.
        timeBox->findChild<QLineEdit*>()->setText(time);
        speedBox->findChild<QLineEdit*>()->setText(speed);
        auto* base = qobject_cast<CBaseDialog*>(dialog);
        // Clicking the real OK button runs the dialog's own field checks, which returning Accepted
        // alone would bypass.
        if (base) base->GetOkBtn()->click();
        return QVariant(QDialog::Accepted);
    });
}

}  // namespace

class PTZPatrolTabsTest : public PTZPanelFixture {
protected:
    void SetUp() override
    {
        // The base must come first, since Target() needs the monitor it creates.
        PTZPanelFixture::SetUp();
        m_panel = std::make_unique<CPTZControlWnd>(nullptr, 1);
        m_panel->SetPTZControl(Target());
        m_panel->show();
        // Cleared last, so calls made while attaching or showing the panel do not count in a test.
        BrontelControl_ClearJournal();
    }
    void TearDown() override
    {
        // The panel goes before the base fixture, so it never outlives the decoder and monitor its
        // target refers to.
        m_panel.reset();
        PTZPanelFixture::TearDown();
    }

    Ui::CPTZControlClass& Form() { return *m_panel->GetForm(); }
    CTableView* Points() { return Form().m_pTreeViewPatrol; }
    QModelIndex Cell(int row, int column) { return Points()->model()->index(row, column); }
    // Column 0 carries the icon flag: on a point it means the point can be removed, on the last
    // row that a point can be added.
    bool IsButton(int row) { return Points()->GetItemData(row, 0, CTableView::ButtonRole).toBool(); }
    // Emits the view's signal directly, so it also works for a row without an icon, which the
    // panel has to ignore.
    void ClickIcon(int row) { emit Points()->ClickedBtn(Cell(row, 0)); }
    // Goes through the add row, which is the last one. The preset is a combo index counted from 0,
    // one less than the number sent to the device. The resulting calls and dialog title stay
    // recorded until a test clears them.
    void AddPoint(int presetIndex, int time, int speed)
    {
        AnswerPoint(presetIndex, QString::number(time), QString::number(speed));
        ClickIcon(Points()->RowCount() - 1);
    }

    std::unique_ptr<CPTZControlWnd> m_panel;
};

TEST_F(PTZPatrolTabsTest, SixteenRoutesAndAnAddRow)
{
    QComboBox* routes = Form().m_pComboPatrol;
    ASSERT_EQ(routes->count(), 16);
    EXPECT_EQ(routes->itemText(0), QStringLiteral("Track 1"));
    EXPECT_EQ(routes->itemText(15), QStringLiteral("Track 16"));
    ASSERT_EQ(Points()->RowCount(), 1);
    EXPECT_TRUE(IsButton(0));
    EXPECT_TRUE(Points()->isHeaderHidden());

    // A panel of the full kind shows the pages, and its handle refuses every command.
    CPTZControlWnd full(nullptr, 2);
    full.SetPTZControl(Target());
    Ui::CPTZControlClass& f = *full.GetForm();
    f.m_pTabWidget->setCurrentIndex(2);
    EXPECT_EQ(f.m_pTabWidget->currentWidget(), f.m_pTabCruise);
    f.m_pBtnPatternStart->click();
    f.m_pBtnPatternEnd->click();
    f.m_pBtnPatternRun->click();
    f.m_pBtnPatternStop->click();
    f.m_pBtnPatrolRun->click();
    f.m_pBtnPatrolStop->click();
    emit f.m_pTreeViewPatrol->ClickedBtn(f.m_pTreeViewPatrol->model()->index(0, 0));
    // The journal has been empty since SetUp, so attaching the full panel is covered as well as
    // the clicks.
    EXPECT_EQ(CModalSeam::Asked().size(), 0);
    EXPECT_TRUE(BrontelControl_Journal().empty());
}

TEST_F(PTZPatrolTabsTest, PatternButtonsSendTrackCommands)
{
    Ui::CPTZControlClass& ui = Form();
    ui.m_pBtnMiddle->click();
    ui.m_pBtnPatternStart->click();
    // Starting a pattern must leave auto-turn off even though the middle button was clicked just
    // before.
    EXPECT_FALSE(m_panel->GetHandle().GetAutoTurnState());
    ui.m_pBtnPatternEnd->click();
    ui.m_pBtnPatternRun->click();
    ui.m_pBtnPatternStop->click();
    std::vector<long long> tracks;
    for (const BrontelCall& call : Calls("BRONTEL_PTZTrack_Other"))
        tracks.push_back(call.command);
    // Start sends 34 and run sends 36, while end and stop share 35.
    EXPECT_EQ(tracks, (std::vector<long long>{34, 35, 36, 35}));
}

TEST_F(PTZPatrolTabsTest, AddingAPointSendsPresetTimeAndSpeedOnTheChosenRoute)
{
    Form().m_pComboPatrol->setCurrentIndex(2);
    AddPoint(4, 12, 9);
    // Index 2 is route 3 and combo index 4 is preset 5. One added point makes three calls for the
    // same route and point: 30 with the preset, 31 with the time, 32 with the speed.
    EXPECT_EQ(Cruises(), (std::vector<Cruise>{{30, 3, 1, 5}, {31, 3, 1, 12}, {32, 3, 1, 9}}));
    ASSERT_EQ(Points()->RowCount(), 2);
    EXPECT_EQ(Points()->GetItemText(0, 1), QStringLiteral("1"));
    EXPECT_EQ(Points()->GetItemText(0, 2), QStringLiteral("Preset 5"));
    EXPECT_EQ(Points()->GetItemText(0, 3), QStringLiteral("12s"));
    EXPECT_EQ(Points()->GetItemText(0, 4), QStringLiteral("9"));
    EXPECT_TRUE(IsButton(0));
    EXPECT_TRUE(IsButton(1));
    EXPECT_EQ(CModalSeam::Asked(), QStringList{QStringLiteral("Add patrol point")});

    // The second point takes the icon from the first; the route runs and stops as route 3.
    AddPoint(0, 3, 1);
    ASSERT_EQ(Points()->RowCount(), 3);
    EXPECT_FALSE(IsButton(0));
    EXPECT_TRUE(IsButton(1));
    EXPECT_EQ(Points()->GetItemText(1, 1), QStringLiteral("2"));
    BrontelControl_ClearJournal();
    Form().m_pBtnPatrolRun->click();
    Form().m_pBtnPatrolStop->click();
    // Run and stop concern the whole route, so point and value are sent as 0.
    EXPECT_EQ(Cruises(), (std::vector<Cruise>{{37, 3, 0, 0}, {38, 3, 0, 0}}));
}

namespace {

// Makes the simulator refuse one cruise command while the others still succeed, so a chain can be
// broken at a chosen step. A rule injected earlier for another command is expected not to
// interfere.
void FailCruise(long long command)
{
    BrontelFailure rule;
    rule.function = "BRONTEL_PTZCruise_Other";
    rule.command = command;
    BrontelControl_InjectFailure(rule);
}

}  // namespace

TEST_F(PTZPatrolTabsTest, RefusedCommandsDecideWhatTheTableShows)
{
    // Preset or time refused: the table stays, and the chain stops there.
    FailCruise(30);
    AddPoint(0, 5, 5);
    // The refused preset call is the single one: time and speed are not sent after it.
    EXPECT_EQ(Cruises().size(), 1u);
    EXPECT_EQ(Points()->RowCount(), 1);
    BrontelControl_ClearJournal();
    FailCruise(31);
    AddPoint(0, 5, 5);
    EXPECT_EQ(Cruises().size(), 2u);
    EXPECT_EQ(Points()->RowCount(), 1);

    // Only the speed refused: the device has preset and time, so the point is shown.
    BrontelControl_ClearJournal();
    FailCruise(32);
    AddPoint(1, 6, 2);
    EXPECT_EQ(Cruises().size(), 3u);
    ASSERT_EQ(Points()->RowCount(), 2);
    EXPECT_EQ(Points()->GetItemText(0, 2), QStringLiteral("Preset 2"));

    // Modifying: any refusal leaves the row as it was.
    BrontelControl_ClearJournal();
    FailCruise(32);
    AnswerPoint(7, QStringLiteral("20"), QStringLiteral("30"));
    // The edit slot works on the current row, so the row has to be selected first.
    Points()->setCurrentIndex(Cell(0, 1));
    m_panel->ClickBtnPatrolEdit();
    EXPECT_EQ(Cruises().size(), 3u);
    // The dialog asked for preset 8 and 20 seconds; the row still shows the values it was added
    // with.
    EXPECT_EQ(Points()->GetItemText(0, 2), QStringLiteral("Preset 2"));
    EXPECT_EQ(Points()->GetItemText(0, 3), QStringLiteral("6s"));
}

TEST_F(PTZPatrolTabsTest, ThirtyTwoPointsAreTheLimit)
{
    for (int i = 0; i < 32; ++i)
        AddPoint(i % 10, 1 + i % 30, 1 + i % 40);
    // 32 points and the add row. The moduli keep the inputs small: preset indexes 0 to 9, times 1
    // to 30, speeds 1 to 32.
    ASSERT_EQ(Points()->RowCount(), 33);
    EXPECT_EQ(Points()->GetItemText(31, 1), QStringLiteral("32"));
    // Forgets the 32 dialogs of the loop, so the check below sees just the click on the full
    // table.
    CModalSeam::Clear();
    BrontelControl_ClearJournal();
    ClickIcon(32);
    EXPECT_EQ(NoticeText(), QStringLiteral("The total patrol path number has already achieved maximum."));
    EXPECT_TRUE(CModalSeam::Asked().isEmpty());
    EXPECT_TRUE(BrontelControl_Journal().empty());
    EXPECT_EQ(Points()->RowCount(), 33);
}

TEST_F(PTZPatrolTabsTest, EmptyFieldsKeepTheDialogOpen)
{
    // Adding and modifying word their messages differently ("cannot" against "can't"), so both
    // paths are tried with both fields.
    struct Case {
        bool modify;
        bool emptyTime;
        const char* message;
    } cases[] = {
        {false, true, "Time cannot be empty."},
        {false, false, "Speed cannot be empty."},
        {true, true, "Time can't be empty."},
        {true, false, "Speed can't be empty."},
    };
    AddPoint(2, 8, 3);
    for (const Case& c : cases) {
        CloseNotices();
        CModalSeam::Clear();
        BrontelControl_ClearJournal();
        // One field is emptied and the other gets a valid 5, so the notice can only come from the
        // empty one.
        AnswerPoint(-1, c.emptyTime ? QString() : QStringLiteral("5"), c.emptyTime ? QStringLiteral("5") : QString());
        CModalSeam::PushAnswer(QDialog::Rejected);  // the second run: cancelled
        if (c.modify)
            emit Points()->doubleClicked(Cell(0, 2));
        else
            ClickIcon(Points()->RowCount() - 1);
        EXPECT_EQ(NoticeText(), QString::fromLatin1(c.message)) << c.message;
        // OK on an empty field raises the notice and runs the dialog again, hence two entries.
        EXPECT_EQ(CModalSeam::Asked().size(), 2) << c.message;
        EXPECT_TRUE(BrontelControl_Journal().empty()) << c.message;
        EXPECT_EQ(Points()->RowCount(), 2) << c.message;
    }
}

TEST_F(PTZPatrolTabsTest, ModifyingAPointStartsFromItsRow)
{
    AddPoint(2, 12, 7);
    BrontelControl_ClearJournal();
    CModalSeam::Clear();
    int shownTime = -1, shownPreset = -1;
    AnswerPoint(-1, QStringLiteral("15"), QStringLiteral("4"), nullptr, &shownTime, &shownPreset);
    emit Points()->doubleClicked(Cell(0, 3));
    EXPECT_EQ(shownTime, 12);
    // The dialog finds its preset by the row's text: "Preset 3" is at combo index 2.
    EXPECT_EQ(shownPreset, 2);
    EXPECT_EQ(CModalSeam::Asked(), QStringList{QStringLiteral("Modify patrol point")});
    // The preset was left alone, yet all three values are sent again for point 1.
    EXPECT_EQ(Cruises(), (std::vector<Cruise>{{30, 1, 1, 3}, {31, 1, 1, 15}, {32, 1, 1, 4}}));
    EXPECT_EQ(Points()->GetItemText(0, 3), QStringLiteral("15s"));
    EXPECT_EQ(Points()->GetItemText(0, 4), QStringLiteral("4"));

    // A renamed preset no longer matches: no entry is chosen.
    Form().m_pTreeViewPreset->SetItemText(2, 1, QStringLiteral("Gate"));
    CModalSeam::Clear();
    AnswerPoint(-1, QStringLiteral("15"), QStringLiteral("4"), nullptr, nullptr, &shownPreset);
    Points()->setCurrentIndex(Cell(0, 1));
    m_panel->ClickBtnPatrolEdit();
    EXPECT_EQ(shownPreset, -1);

    // The add row opens nothing.
    CModalSeam::Clear();
    BrontelControl_ClearJournal();
    // Would cancel a dialog opened by mistake; the empty list below shows that none was.
    CModalSeam::PushAnswer(QDialog::Rejected);
    emit Points()->doubleClicked(Cell(1, 2));
    EXPECT_TRUE(CModalSeam::Asked().isEmpty());
}

TEST_F(PTZPatrolTabsTest, OnlyTheLastPointIsRemoved)
{
    AddPoint(0, 1, 1);
    AddPoint(1, 2, 2);
    AddPoint(2, 3, 3);
    BrontelControl_ClearJournal();
    ClickIcon(0);  // no icon there: nothing
    EXPECT_EQ(Points()->RowCount(), 4);
    ClickIcon(2);
    ASSERT_EQ(Points()->RowCount(), 3);
    EXPECT_TRUE(IsButton(1));
    EXPECT_FALSE(IsButton(0));
    // The third point of route 1 is removed by a single call, 33.
    EXPECT_EQ(Cruises(), (std::vector<Cruise>{{33, 1, 3, 1}}));

    // Removed whatever the device says; the first point's removal leaves the add row.
    FailCruise(33);
    // The device refuses this removal, but the row goes and the icon moves up to row 0, which
    // makes the next click valid.
    ClickIcon(1);
    ClickIcon(0);
    ASSERT_EQ(Points()->RowCount(), 1);
    EXPECT_TRUE(IsButton(0));
    EXPECT_EQ(Points()->GetItemText(0, 1), QString());
}

TEST_F(PTZPatrolTabsTest, DetachingEmptiesThePointTable)
{
    AddPoint(0, 1, 1);
    m_panel->SetPTZControl(nullptr);
    // Without a target even the add row is gone.
    EXPECT_EQ(Points()->RowCount(), 0);
    // The next rebuild brings the add row back (the wall's window reports no points).
    m_panel->SetPTZControl(Target());
    // Changing the route is what triggers the rebuild; attaching a target is not relied on for it.
    Form().m_pComboPatrol->setCurrentIndex(4);
    ASSERT_EQ(Points()->RowCount(), 1);
    EXPECT_TRUE(IsButton(0));
}
