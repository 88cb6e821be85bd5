// The calendar pop-up of the date edit: its shape, the day a click picks, the
// keyboard and Escape, presses outside, and the not-replayed press on the arrow.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QTest>

#include <memory>

#include "KitTestSupport.h"
#include "widgets/CCalendarModel.h"
#include "widgets/CCalendarTimePopup.h"
#include "widgets/CCalendarView.h"
#include "widgets/CCalendarWidget.h"

namespace {

// Drives a date pop-up through real and hand-made events and checks its signals, visibility and
// held date. Each test starts from a shown QDateEdit with a fresh pop-up parented to it; the
// calendar, view and model are looked up inside that pop-up. A test usually attaches signal spies,
// calls Open to load a date and show the pop-up, then sends a click, key or press. Cell positions
// come from the page on show, so Open has to run before PointOf.
class CCalendarTimePopupTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use the pointers
    // unchecked. The edit owns the pop-up as its parent, which is why the pop-up is held in a
    // plain pointer and never deleted by the fixture.
    void SetUp() override
    {
        edit = std::make_unique<QDateEdit>(QDate(2024, 5, 14));
        edit->setCalendarPopup(true);
        edit->move(300, 300);
        edit->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(edit.get()));
        popup = new CCalendarTimePopup(edit.get());
        calendar = popup->calendarWidget();
        view = calendar->findChild<CCalendarView*>();
        model = calendar->findChild<CCalendarModel*>();
        ASSERT_TRUE(calendar && view && model);
    }
    // Loads the date before showing, as the edit would, and places the pop-up at the edit's lower
    // left corner. The ASSERT leaves only this helper, not the calling test.
    void Open(const QDate& date)
    {
        popup->setDate(date);
        popup->move(edit->mapToGlobal(edit->rect().bottomLeft()));
        popup->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    }
    QPoint PointOf(const QDate& date) const
    {
        int row = -1;
        int column = -1;
        model->CellForDate(date, &row, &column);
        return view->visualRect(model->index(row, column)).center();
    }
    // A pop-up receives presses made outside its own rectangle, so the event goes to the pop-up
    // with a negative local position. 20 pixels left of its edge is also left of the edit, so the
    // press cannot land on the arrow.
    void PressOutside()
    {
        const QPoint local(-20, -20);
        QMouseEvent press(QEvent::MouseButtonPress, local, popup->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(popup, &press);
    }
    // Sends the key straight to the view, so the result does not depend on which widget has the
    // focus.
    void Key(int key, const QString& text = QString())
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(view, &press);
    }

    std::unique_ptr<QDateEdit> edit;
    CCalendarTimePopup* popup = nullptr;
    CCalendarWidget* calendar = nullptr;
    CCalendarView* view = nullptr;
    CCalendarModel* model = nullptr;
};

TEST_F(CCalendarTimePopupTest, PopupIsTheCalendarWithRoundedTop)
{
    EXPECT_EQ(popup->windowType(), Qt::Popup);
    EXPECT_EQ(popup->parentWidget(), edit.get());
    EXPECT_TRUE(popup->testAttribute(Qt::WA_WindowPropagation));
    EXPECT_EQ(popup->size(), QSize(183, 200));
    EXPECT_EQ(calendar->parentWidget(), popup);
    const QRegion mask = popup->mask();
    // Both top corners are cut, while the middle of the top edge stays. At the left edge the curve
    // has ended by row 2, and the bottom corners, (0, 199) and (182, 199) in a 183 by 200 window,
    // are square.
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    EXPECT_FALSE(mask.contains(QPoint(182, 0)));
    EXPECT_TRUE(mask.contains(QPoint(91, 0)));
    EXPECT_TRUE(mask.contains(QPoint(0, 2)));
    EXPECT_TRUE(mask.contains(QPoint(0, 199)));
    EXPECT_TRUE(mask.contains(QPoint(182, 199)));

    popup->setDateRange(QDate(2024, 5, 10), QDate(2024, 5, 20));
    EXPECT_EQ(calendar->GetMinimumDate(), QDate(2024, 5, 10));
    EXPECT_EQ(calendar->GetMaximumDate(), QDate(2024, 5, 20));
    popup->setFirstDayOfWeek(Qt::Monday);
    EXPECT_EQ(calendar->GetFirstDayOfWeek(), Qt::Monday);
}

TEST_F(CCalendarTimePopupTest, DayClickActivatesAndCloses)
{
    // The spies are attached before Open, so that a signal sent while the date is loaded would be
    // counted too.
    QSignalSpy activated(popup, &CCalendarTimePopup::activated);
    QSignalSpy reset(popup, &CCalendarTimePopup::resetButton);
    QSignalSpy hiding(popup, &CCalendarTimePopup::hidingCalendar);
    QSignalSpy selected(popup, &CCalendarTimePopup::newDateSelected);
    Open(QDate(2024, 5, 14));
    EXPECT_EQ(selected.count(), 0);  // loading the date is no choice
    EXPECT_EQ(popup->selectedDate(), QDate(2024, 5, 14));

    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(QDate(2024, 5, 22)));
    EXPECT_FALSE(popup->isVisible());
    // The number of activations is left open; what counts is that the first one carries the
    // clicked day.
    ASSERT_GE(activated.count(), 1);
    EXPECT_EQ(activated.first().at(0).toDate(), QDate(2024, 5, 22));
    EXPECT_EQ(selected.count(), 1);
    EXPECT_GE(reset.count(), 1);
    // hidingCalendar stands for closing without a choice, so a picked day must not send it.
    EXPECT_EQ(hiding.count(), 0);
}

TEST_F(CCalendarTimePopupTest, EscapeAfterKeyboardMovesGivesTheOpeningDateBack)
{
    QSignalSpy selected(popup, &CCalendarTimePopup::newDateSelected);
    QSignalSpy hiding(popup, &CCalendarTimePopup::hidingCalendar);
    Open(QDate(2024, 5, 14));
    // Right goes from the 14th to the 15th and Down adds a week, giving the 22nd. Each step is
    // reported at once, so on Escape the listener needs the opening date to undo them.
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    ASSERT_EQ(selected.count(), 2);
    EXPECT_EQ(selected.at(0).at(0).toDate(), QDate(2024, 5, 15));
    EXPECT_EQ(selected.at(1).at(0).toDate(), QDate(2024, 5, 22));

    Key(Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_FALSE(popup->isVisible());
    ASSERT_EQ(hiding.count(), 1);
    EXPECT_EQ(hiding.at(0).at(0).toDate(), QDate(2024, 5, 14));
}

TEST_F(CCalendarTimePopupTest, PressOutsideReportsHidingUntilADateWasChosen)
{
    QSignalSpy hiding(popup, &CCalendarTimePopup::hidingCalendar);
    QSignalSpy reset(popup, &CCalendarTimePopup::resetButton);
    // First showing, nothing chosen: the old date comes back.
    Open(QDate(2024, 5, 14));
    PressOutside();
    EXPECT_FALSE(popup->isVisible());
    ASSERT_EQ(hiding.count(), 1);
    EXPECT_EQ(hiding.at(0).at(0).toDate(), QDate(2024, 5, 14));
    EXPECT_EQ(reset.count(), 1);

    // A change of the selection in one showing: later presses outside only reset the arrow.
    Open(QDate(2024, 5, 14));
    // Moves the selection to the 13th, which counts as a choice. That state outlasts the showing:
    // loading 1 June in the next Open does not clear it, so neither press adds to the hiding count
    // of 1, while the resets rise to 3.
    Key(Qt::Key_Left);
    PressOutside();
    Open(QDate(2024, 6, 1));
    PressOutside();
    EXPECT_EQ(hiding.count(), 1);
    EXPECT_EQ(reset.count(), 3);

    // Escape clears it again.
    Open(QDate(2024, 6, 1));
    Key(Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_EQ(hiding.count(), 2);
    Open(QDate(2024, 6, 1));
    PressOutside();
    ASSERT_EQ(hiding.count(), 3);
    EXPECT_EQ(hiding.last().at(0).toDate(), QDate(2024, 6, 1));
}

TEST_F(CCalendarTimePopupTest, PressOnTheEditsArrowIsNotReplayed)
{
    Open(QDate(2024, 5, 14));
    QStyleOptionComboBox option;
    option.initFrom(edit.get());
    const QRect arrow =
        edit->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, edit.get());
    ASSERT_TRUE(arrow.isValid());
    const QPoint global = edit->mapToGlobal(arrow.center());
    // The local position is worked out from the global one so that both name the same spot on the
    // edit, seen from the pop-up.
    QMouseEvent press(QEvent::MouseButtonPress, popup->mapFromGlobal(global), global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(popup, &press);
    // With this attribute Qt does not deliver the closing press again to the widget below.
    // Otherwise the arrow would get it and open the calendar anew.
    EXPECT_TRUE(popup->testAttribute(Qt::WA_NoMouseReplay));
    EXPECT_FALSE(popup->isVisible());

    QSignalSpy reset(popup, &CCalendarTimePopup::resetButton);
    // A release no longer lists its own button among those held, hence NoButton. The pop-up is
    // already hidden here and still has to reset the arrow.
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(5, 5), popup->mapToGlobal(QPoint(5, 5)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(popup, &release);
    EXPECT_EQ(reset.count(), 1);
}

TEST_F(CCalendarTimePopupTest, ACalendarPassedInIsInstalled)
{
    auto* own = new CCalendarWidget;
    own->SetSelectedDate(QDate(2020, 2, 2));
    // The pop-up takes over the calendar as its child. It stands on the stack and so goes before
    // the edit, its parent, which then has nothing left to delete twice.
    CCalendarTimePopup other(edit.get(), own);
    EXPECT_EQ(other.calendarWidget(), own);
    EXPECT_EQ(own->parentWidget(), &other);
    EXPECT_EQ(other.selectedDate(), QDate(2020, 2, 2));
    EXPECT_EQ(other.size(), QSize(183, 200));

    // Replacing the calendar deletes the one held so far.
    QPointer<CCalendarWidget> first = own;
    other.setCalendarWidget(new CCalendarWidget);
    // The pointer is null right after the call, so the old calendar is deleted at once and not
    // later from the event loop.
    EXPECT_TRUE(first.isNull());
}

}  // namespace
