// The "Copy to" pop-up: one report per checked day in the group's order, "All", and
// the holiday box that only a week with a holiday row has.
#include "KitTestSupport.h"

#include "widgets/ScheduleDaySelect.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

// A child of the form by its object name.
template <typename T = QAbstractButton>
T* Child(const QWidget& popup, const char* name)
{
    // A missing child is recorded with EXPECT, because ASSERT cannot be used in a function that
    // returns a value. The test runs on and the null pointer is handed back, so a caller that uses
    // the result must check it or crash.
    T* child = popup.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Takes the first argument of each recorded signal in the order of emission, so a comparison with
// a list checks the order of the reports as well as the days.
QList<int> Reported(const QSignalSpy& spy)
{
    QList<int> days;
    for (const QList<QVariant>& args : spy)
        days << args.at(0).toInt();
    return days;
}

TEST(ScheduleDaySelectTest, TheFormAndTheDayIds)
{
    QWidget parent;
    ScheduleDaySelect popup(&parent, true);
    auto* grid = Child<QGridLayout>(popup, "gridLayout");
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(popup.windowFlags() & Qt::Popup);
    EXPECT_EQ(popup.windowTitle(), QStringLiteral("Form"));

    // Ids 1 to 7 are Monday to Sunday and 8 is the holiday. QButtonGroup::id() answers -1 for a
    // button outside the group, so the -1 rows say that "All", "OK" and "Cancel" must stay out of
    // it, or they would be reported as days.
    const struct {
        QAbstractButton* box;
        int row;
        int column;
        const char* text;
        int id;
    } cases[] = {
        {Child(popup, "pAllChkBox"), 0, 0, "All", -1},        {Child(popup, "pMonChkBox"), 1, 0, "Monday", 1},
        {Child(popup, "pFriChkBox"), 1, 1, "Friday", 5},      {Child(popup, "pTueChkBox"), 2, 0, "Tuesday", 2},
        {Child(popup, "pSatChkBox"), 2, 1, "Saturday", 6},    {Child(popup, "pWedChkBox"), 3, 0, "Wednesday", 3},
        {Child(popup, "pSunChkBox"), 3, 1, "Sunday", 7},      {Child(popup, "pThuChkBox"), 4, 0, "Thursday", 4},
        {Child(popup, "pHolidayChkBox"), 4, 1, "Holiday", 8}, {Child(popup, "pOkBtn"), 5, 0, "OK", -1},
        {Child(popup, "pCancelBtn"), 5, 1, "Cancel", -1},
    };
    QButtonGroup* group = popup.GetButtonGroup();
    ASSERT_NE(group, nullptr);
    // Several days can be checked at once, which an exclusive group would prevent.
    EXPECT_FALSE(group->exclusive());
    for (const auto& c : cases) {
        // getItemPosition() leaves these untouched for an index of -1, so a box that is not in the
        // grid fails against its expected row instead of passing by chance.
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(c.box), &row, &column, &rowSpan, &columnSpan);
        EXPECT_EQ(row, c.row) << c.text;
        EXPECT_EQ(column, c.column) << c.text;
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(group->id(c.box), c.id) << c.text;
    }
    // The group's order is the grid's, row by row.
    QList<int> order;
    for (QAbstractButton* box : group->buttons())
        order << group->id(box);
    // The left column holds Monday to Thursday and the right one Friday to Holiday, so reading row
    // by row gives 1, 5, then 2, 6, and so on. The reports of the OK button follow this same
    // order.
    EXPECT_EQ(order, (QList<int>{1, 5, 2, 6, 3, 7, 4, 8}));
}

TEST(ScheduleDaySelectTest, OkReportsTheCheckedDaysInTheGroupsOrder)
{
    QWidget parent;
    ScheduleDaySelect popup(&parent, false);
    QSignalSpy days(&popup, &ScheduleDaySelect::CheckedDay);
    popup.show();

    // Nothing checked: nothing reported, the pop-up closes.
    Child(popup, "pOkBtn")->click();
    EXPECT_TRUE(days.isEmpty());
    EXPECT_FALSE(popup.isVisible());

    popup.show();
    // Friday is checked before Monday on purpose: the expected 1, 5 then comes from the group's
    // order and not from the order of checking.
    Child(popup, "pFriChkBox")->setChecked(true);
    Child(popup, "pMonChkBox")->setChecked(true);
    Child(popup, "pOkBtn")->click();
    EXPECT_EQ(Reported(days), (QList<int>{1, 5}));
    EXPECT_FALSE(popup.isVisible());

    // The marks stay for the next showing; Cancel reports nothing.
    days.clear();
    popup.show();
    // Closing hides the pop-up and does not reset it, so Friday is still checked from the showing
    // before.
    EXPECT_TRUE(Child(popup, "pFriChkBox")->isChecked());
    Child(popup, "pCancelBtn")->click();
    EXPECT_FALSE(popup.isVisible());
    EXPECT_TRUE(days.isEmpty());
}

TEST(ScheduleDaySelectTest, AllChecksTheDaysOfTheWeekItHas)
{
    for (bool holiday : {false, true}) {
        QWidget parent;
        ScheduleDaySelect popup(&parent, holiday);
        QSignalSpy days(&popup, &ScheduleDaySelect::CheckedDay);
        // The pop-up is not shown in this test, so isVisible() would be false for all its boxes.
        // isVisibleTo() tells whether the box would appear together with its parent.
        EXPECT_EQ(Child(popup, "pHolidayChkBox")->isVisibleTo(&popup), holiday);

        Child(popup, "pAllChkBox")->setChecked(true);
        int checked = 0;
        // The search also finds the "All" box itself, which is left out of the count. The sum adds
        // 1 for a checked day box and 0 otherwise.
        for (QCheckBox* box : popup.findChildren<QCheckBox*>())
            checked += box != Child(popup, "pAllChkBox") && box->isChecked();
        // Without a holiday row the hidden holiday box must stay unchecked, or OK would report day
        // 8 for a week that has no such line.
        EXPECT_EQ(checked, holiday ? 8 : 7);
        popup.OnClickOkBtn();
        EXPECT_EQ(Reported(days), holiday ? (QList<int>{1, 5, 2, 6, 3, 7, 4, 8}) : (QList<int>{1, 5, 2, 6, 3, 7, 4}));

        // Unchecking "All" unchecks every day, also those checked by hand.
        Child(popup, "pAllChkBox")->setChecked(false);
        // Tuesday is checked alone first, then "All" goes on and off. Tuesday must fall with the
        // others and not return to its earlier mark.
        Child(popup, "pTueChkBox")->setChecked(true);
        Child(popup, "pAllChkBox")->setChecked(true);
        Child(popup, "pAllChkBox")->setChecked(false);
        for (QAbstractButton* box : popup.GetButtonGroup()->buttons())
            EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
    }
}

TEST(ScheduleDaySelectTest, APressOutsideClosesThePopup)
{
    QWidget parent;
    ScheduleDaySelect popup(&parent, false);
    popup.move(100, 100);
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    // Sends a left press straight to the pop-up with matching local and global positions.
    // sendEvent() delivers before it returns, so the event can live on the stack and the result
    // can be checked at once.
    auto press = [&](QPoint global) {
        const QPointF local = popup.mapFromGlobal(QPointF(global));
        QMouseEvent event(QEvent::MouseButtonPress, local, QPointF(global), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&popup, &event);
    };
    press(popup.geometry().center());
    EXPECT_TRUE(popup.isVisible());
    // Twenty pixels beyond the corner in both directions, so the local position lies outside the
    // pop-up's rectangle although the pop-up receives the event.
    press(popup.geometry().bottomRight() + QPoint(20, 20));
    EXPECT_FALSE(popup.isVisible());
    // With this attribute Qt does not pass the closing press on to the widget below, so a click on
    // the button that opened the pop-up does not open it again.
    EXPECT_TRUE(popup.testAttribute(Qt::WA_NoMouseReplay));
}

}  // namespace
