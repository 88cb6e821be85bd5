// The kit's date edit and date-time edit: their start, and the pop-ups a press
// opens in place of Qt's calendar, with what each pop-up gives back to the edit.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "KitTestSupport.h"
#include "widgets/CCalendarModel.h"
#include "widgets/CCalendarTextNavigator.h"
#include "widgets/CCalendarTimePopup.h"
#include "widgets/CCalendarView.h"
#include "widgets/CCalendarWidget.h"
#include "widgets/CComplexCalendarTimePopup.h"
#include "widgets/CDateEdit.h"
#include "widgets/CDateTimeEdit.h"

namespace {

QPoint CellCentre(CCalendarWidget* calendar, const QDate& date)
{
    auto* view = calendar->findChild<CCalendarView*>();
    auto* model = calendar->findChild<CCalendarModel*>();
    int row = -1;
    int column = -1;
    model->CellForDate(date, &row, &column);
    return view->visualRect(model->index(row, column)).center();
}

void ClickDay(CCalendarWidget* calendar, const QDate& date)
{
    QTest::mouseClick(calendar->findChild<CCalendarView*>()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      CellCentre(calendar, date));
}

void PressOutside(QWidget* popup)
{
    const QPoint local(-30, -30);
    QMouseEvent press(QEvent::MouseButtonPress, local, popup->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(popup, &press);
}

// A press on the edit itself (its frame, where the arrow is), not on its text.
void PressEdit(QWidget* edit, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(edit, button, Qt::NoModifier, QPoint(edit->width() - 4, edit->height() / 2));
}

// The pop-up stands at the edit's bottom-left corner (the offscreen platform's
// window frame may shift positions by its margin).
void ExpectBelow(QWidget* popup, QWidget* edit)
{
    const QPoint expected = edit->mapToGlobal(edit->rect().bottomLeft());
    EXPECT_LE((popup->pos() - expected).manhattanLength(), 4)
        << popup->pos().x() << "," << popup->pos().y() << " for " << expected.x() << "," << expected.y();
}

// The offscreen platform shows a frameless window moved by the frame margins of a framed
// one: the shift between where a plain pop-up is asked to go and where it shows.
QPoint PlatformShift()
{
    QWidget probe(nullptr, Qt::Popup);
    probe.resize(10, 10);
    probe.move(100, 100);
    probe.show();
    const QPoint shift = probe.pos() - QPoint(100, 100);
    probe.close();
    return shift;
}

// Where the edit asked its pop-up to be, in global coordinates.
QRect PlacedGeometry(QWidget* popup)
{
    static const QPoint shift = PlatformShift();
    return popup->geometry().translated(-shift);
}

// The pop-up's bottom meets the edit's top.
void ExpectAbove(QWidget* popup, QWidget* edit)
{
    EXPECT_EQ(PlacedGeometry(popup).bottom() + 1, edit->mapToGlobal(QPoint(0, 0)).y());
}

QRect ScreenArea(QWidget* widget)
{
    return widget->screen()->availableGeometry();
}

// The whole pop-up lies in the available area of its screen.
void ExpectOnScreen(QWidget* popup)
{
    const QRect area = ScreenArea(popup);
    const QRect placed = PlacedGeometry(popup);
    EXPECT_TRUE(area.contains(placed)) << placed.x() << "," << placed.y() << " " << placed.width() << "x"
                                       << placed.height() << " outside " << area.width() << "x" << area.height();
}

template <typename Edit>
std::unique_ptr<Edit> ShownEdit(const QPoint& pos)
{
    auto edit = std::make_unique<Edit>(nullptr);
    edit->resize(160, 24);
    edit->move(pos);
    edit->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(edit.get()));
    return edit;
}

TEST(CDateTimeEditTest, NewFieldShowsTodayAtMidnight)
{
    CDateTimeEdit edit(nullptr);
    EXPECT_TRUE(edit.calendarPopup());
    EXPECT_EQ(edit.displayFormat(), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    EXPECT_EQ(edit.dateTime(), QDateTime(QDate::currentDate(), QTime(0, 0, 0)));
    EXPECT_EQ(edit.text(), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"));
    EXPECT_EQ(edit.GetPopup(), nullptr);

    // An initial date-time keeps its date.
    CDateTimeEdit given(QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)), nullptr);
    EXPECT_EQ(given.text(), QStringLiteral("2021-03-04 05:06:07"));
    CDateTimeEdit timeOnly(QTime(8, 9, 10), nullptr);
    EXPECT_EQ(timeOnly.time(), QTime(8, 9, 10));
}

TEST(CDateTimeEditTest, PressOpensThePopupWithItsValueAboveAnEditNearTheBottom)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    auto edit = ShownEdit<CDateTimeEdit>(area.bottomLeft() + QPoint(200, -40));  // near the bottom of the screen
    edit->setDateTime(QDateTime(QDate(2024, 5, 14), QTime(10, 7, 42)));
    edit->setDateRange(QDate(2024, 5, 1), QDate(2024, 6, 30));
    edit->findChild<QLineEdit*>()->setCursorPosition(8);

    PressEdit(edit.get(), Qt::RightButton);
    CComplexCalendarTimePopup* popup = edit->GetPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->parentWidget(), edit.get());
    // No room below: the pop-up, "Confirm" with it, stands above the edit.
    ExpectAbove(popup, edit.get());
    ExpectOnScreen(popup);
    auto* confirm = popup->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"));
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(ScreenArea(popup).contains(QRect(confirm->mapToGlobal(QPoint(0, 0)), confirm->size())));
    EXPECT_EQ(edit->findChild<QLineEdit*>()->cursorPosition(), 0);

    auto* calendar = popup->findChild<CCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->GetSelectedDate(), QDate(2024, 5, 14));
    EXPECT_EQ(calendar->GetMinimumDate(), QDate(2024, 5, 1));
    EXPECT_EQ(calendar->GetMaximumDate(), QDate(2024, 6, 30));
    auto* time = popup->findChild<QTimeEdit*>(QStringLiteral("m_pTimeEdit"));
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->time(), QTime(10, 7, 42));

    // A day outside the edit's range cannot be chosen.
    ClickDay(calendar, QDate(2024, 4, 30));
    EXPECT_EQ(calendar->GetSelectedDate(), QDate(2024, 5, 14));
}

TEST(CDateTimeEditTest, OnlyAConfirmedChangeReachesTheEdit)
{
    auto edit = ShownEdit<CDateTimeEdit>(QPoint(100, 100));
    edit->setDateTime(QDateTime(QDate(2024, 5, 14), QTime(10, 7, 42)));
    QSignalSpy changed(edit.get(), &QDateTimeEdit::dateTimeChanged);

    PressEdit(edit.get());
    CComplexCalendarTimePopup* popup = edit->GetPopup();
    ASSERT_NE(popup, nullptr);
    auto* confirm = popup->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"));
    ASSERT_NE(confirm, nullptr);
    confirm->click();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(changed.count(), 0);

    // A new day and a press outside: nothing; the next showing starts from the edit again.
    PressEdit(edit.get());
    auto* calendar = popup->findChild<CCalendarWidget*>();
    ClickDay(calendar, QDate(2024, 5, 20));
    EXPECT_TRUE(popup->isVisible());
    PressOutside(popup);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(changed.count(), 0);
    PressEdit(edit.get());
    EXPECT_EQ(calendar->GetSelectedDate(), QDate(2024, 5, 14));

    ClickDay(calendar, QDate(2024, 5, 20));
    confirm->click();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(edit->dateTime(), QDateTime(QDate(2024, 5, 20), QTime(10, 7, 42)));
}

TEST(CDateEditTest, CalendarPopupFollowsAndGivesBack)
{
    auto edit = ShownEdit<CDateEdit>(QPoint(100, 100));
    EXPECT_TRUE(edit->calendarPopup());
    EXPECT_EQ(edit->GetPopup(), nullptr);
    edit->setDate(QDate(2024, 5, 14));
    edit->setDateRange(QDate(2024, 5, 10), QDate(2024, 5, 25));

    PressEdit(edit.get(), Qt::MiddleButton);
    CCalendarTimePopup* popup = edit->GetPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    ExpectBelow(popup, edit.get());
    CCalendarWidget* calendar = popup->calendarWidget();
    EXPECT_EQ(calendar->GetMinimumDate(), QDate(2024, 5, 10));
    EXPECT_EQ(calendar->GetMaximumDate(), QDate(2024, 5, 25));

    // Keyboard moves set the edit at once; Escape puts the old date back.
    auto* view = calendar->findChild<CCalendarView*>();
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(edit->date(), QDate(2024, 5, 15));
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(edit->date(), QDate(2024, 5, 14));

    // A click on a day sets it and closes.
    PressEdit(edit.get());
    ClickDay(calendar, QDate(2024, 5, 22));
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(edit->date(), QDate(2024, 5, 22));

    // A press outside leaves the date as the calendar last set it.
    PressEdit(edit.get());
    QTest::keyClick(view, Qt::Key_Left);
    PressOutside(popup);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(edit->date(), QDate(2024, 5, 21));

    // Days outside the range cannot be chosen.
    PressEdit(edit.get());
    ClickDay(calendar, QDate(2024, 5, 27));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(edit->date(), QDate(2024, 5, 21));
}

// Both pop-ups stay on the edit's screen: below the edit where there is room, else above
// it, and moved in from the screen's side edges.
template <typename Edit>
void ExpectPlacedOnScreen(const char* what)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    enum class Side { EditLeft, ScreenRight, ScreenLeft };
    struct Case {
        const char* where;
        QPoint pos;
        bool above;
        Side side;  // what the pop-up lines up with horizontally
    };
    const QPoint inside = area.topLeft() + QPoint(100, 100);
    const std::vector<Case> cases = {
        {"room below", inside, false, Side::EditLeft},
        {"bottom", QPoint(inside.x(), area.bottom() - 40), true, Side::EditLeft},
        {"right edge", QPoint(area.right() - 100, inside.y()), false, Side::ScreenRight},
        {"bottom-right corner", QPoint(area.right() - 100, area.bottom() - 30), true, Side::ScreenRight},
        {"left edge, partly off", QPoint(area.left() - 50, inside.y()), false, Side::ScreenLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(what) + ", " + c.where);
        auto edit = ShownEdit<Edit>(c.pos);
        PressEdit(edit.get());
        QWidget* popup = edit->GetPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->isVisible());
        ExpectOnScreen(popup);
        const QRect placed = PlacedGeometry(popup);
        if (c.above) {
            ExpectAbove(popup, edit.get());
        } else {
            EXPECT_EQ(placed.top(), edit->mapToGlobal(edit->rect().bottomLeft()).y());
        }
        switch (c.side) {
            case Side::EditLeft:
                EXPECT_EQ(placed.left(), edit->mapToGlobal(QPoint(0, 0)).x());
                break;
            case Side::ScreenRight:
                EXPECT_EQ(placed.right(), area.right());
                break;
            case Side::ScreenLeft:
                EXPECT_EQ(placed.left(), area.left());
                break;
        }
        popup->close();
    }
}

TEST(CDateEditsTest, PopupsStayOnTheEditsScreen)
{
    ExpectPlacedOnScreen<CDateEdit>("date edit");
    ExpectPlacedOnScreen<CDateTimeEdit>("date-time edit");
}

// A read-only edit opens nothing: by no mouse button, no key, neither before nor after its
// pop-up has been made, so its value never changes through a pop-up.
template <typename Edit>
void ExpectReadOnlyOpensNothing(const char* what)
{
    SCOPED_TRACE(what);
    auto edit = ShownEdit<Edit>(QPoint(100, 100));
    edit->setDateTime(QDateTime(QDate(2024, 5, 14), QTime(10, 7, 42)));
    const QDateTime before = edit->dateTime();
    QSignalSpy changed(edit.get(), &QDateTimeEdit::dateTimeChanged);
    for (int round = 0; round < 2; ++round) {
        edit->setReadOnly(true);
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            PressEdit(edit.get(), button);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << round << " button " << int(button);
        }
        edit->setFocus();
        for (const QKeySequence& keys : {QKeySequence(Qt::Key_F4), QKeySequence(Qt::ALT | Qt::Key_Down),
                                         QKeySequence(Qt::ALT | Qt::Key_Up), QKeySequence(Qt::Key_Space)}) {
            QTest::keySequence(edit.get(), keys);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << round << " " << keys.toString().toStdString();
        }
        if (edit->GetPopup()) {
            EXPECT_FALSE(edit->GetPopup()->isVisible()) << round;
        }
        EXPECT_EQ(edit->dateTime(), before) << round;

        // Writable, the edit opens its pop-up; closed again, the next round asks read-only once more.
        edit->setReadOnly(false);
        PressEdit(edit.get());
        ASSERT_NE(edit->GetPopup(), nullptr);
        EXPECT_TRUE(edit->GetPopup()->isVisible());
        edit->GetPopup()->close();
    }
    EXPECT_EQ(changed.count(), 0);
}

TEST(CDateEditsTest, ReadOnlyOpensNothing)
{
    ExpectReadOnlyOpensNothing<CDateEdit>("date edit");
    ExpectReadOnlyOpensNothing<CDateTimeEdit>("date-time edit");
}

// Picks 2024-05-21 in an open pop-up the way the operator hands a value back.
void PickInPopup(CDateEdit* edit)
{
    ClickDay(edit->GetPopup()->findChild<CCalendarWidget*>(), QDate(2024, 5, 21));
}

void PickInPopup(CDateTimeEdit* edit)
{
    ClickDay(edit->GetPopup()->findChild<CCalendarWidget*>(), QDate(2024, 5, 21));
    edit->GetPopup()->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->click();
}

// An edit that turns read-only or disabled while its pop-up is open closes the pop-up: it
// hands no value back, and no pop-up is left that no click or key could close.
template <typename Edit>
void ExpectLockedEditClosesItsPopup(const char* what)
{
    struct Case {
        const char* how;
        std::function<void(QWidget* window, Edit* edit)> lock;
    };
    const std::vector<Case> cases = {
        {"read-only", [](QWidget*, Edit* edit) { edit->setReadOnly(true); }},
        {"disabled", [](QWidget*, Edit* edit) { edit->setEnabled(false); }},
        {"window disabled", [](QWidget* window, Edit*) { window->setEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(what) + ", " + c.how);
        QWidget window;
        window.setGeometry(100, 100, 300, 100);
        auto* edit = new Edit(&window);
        edit->setGeometry(10, 10, 160, 24);
        edit->setDateTime(QDateTime(QDate(2024, 5, 14), QTime(10, 7, 42)));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QSignalSpy changed(edit, &QDateTimeEdit::dateTimeChanged);
        PressEdit(edit);
        ASSERT_NE(edit->GetPopup(), nullptr);
        ASSERT_TRUE(edit->GetPopup()->isVisible());

        c.lock(&window, edit);
        EXPECT_FALSE(edit->GetPopup()->isVisible());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        if (edit->GetPopup()->isVisible()) {
            PickInPopup(edit);
            edit->GetPopup()->close();
        }
        EXPECT_EQ(edit->dateTime(), QDateTime(QDate(2024, 5, 14), QTime(10, 7, 42)));
        EXPECT_EQ(changed.count(), 0);
    }
}

TEST(CDateEditsTest, EditLockedWhileItsPopupIsOpenClosesIt)
{
    ExpectLockedEditClosesItsPopup<CDateEdit>("date edit");
    ExpectLockedEditClosesItsPopup<CDateTimeEdit>("date-time edit");
}

// What the calendar's date typing still has pending (its accept timer) runs now.
void RunPendingTyping(CCalendarWidget* calendar)
{
    auto* navigator = calendar->findChild<CCalendarTextNavigator*>();
    for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(navigator)) {
        QTimerEvent event(timer.timerId);
        QCoreApplication::sendEvent(navigator, &event);
    }
}

// A date half typed into the pop-up's calendar never reaches the edit after the pop-up
// has gone: a click on a day wins over it, a press outside takes it over at once.
TEST(CDateEditTest, TypingInThePopupEndsWithIt)
{
    auto edit = ShownEdit<CDateEdit>(QPoint(100, 100));
    edit->setDate(QDate(2024, 5, 14));
    PressEdit(edit.get());
    CCalendarTimePopup* popup = edit->GetPopup();
    ASSERT_NE(popup, nullptr);
    CCalendarWidget* calendar = popup->calendarWidget();
    calendar->setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));  // "dd/MM/yyyy"
    auto* view = calendar->findChild<CCalendarView*>();

    QTest::keyClicks(view, QStringLiteral("2"));
    ClickDay(calendar, QDate(2024, 5, 25));
    EXPECT_FALSE(popup->isVisible());
    RunPendingTyping(calendar);
    EXPECT_EQ(edit->date(), QDate(2024, 5, 25));

    PressEdit(edit.get());
    QTest::keyClicks(view, QStringLiteral("20"));
    PressOutside(popup);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(edit->date(), QDate(2024, 5, 20));
    QSignalSpy changed(edit.get(), &QDateEdit::dateChanged);
    RunPendingTyping(calendar);
    EXPECT_EQ(changed.count(), 0);
}

}  // namespace
