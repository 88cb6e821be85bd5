// The calendar's grid view on its own: clicks, drags over a range, the wheel,
// cursor keys and Return, and what a view without selection leaves alone.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <memory>

#include "KitTestSupport.h"
#include "widgets/CCalendarModel.h"
#include "widgets/CCalendarView.h"

namespace {

class CCalendarViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        view = std::make_unique<CCalendarView>();
        model = new CCalendarModel(view.get());
        model->SetWeekNumbersShown(false);
        model->SetFirstDayOfWeek(Qt::Sunday);
        model->ShowMonth(2024, 5);  // 1 May 2024 is a Wednesday: the page runs 28 April to 8 June
        model->SetDate(QDate(2024, 5, 14));
        view->setModel(model);
        model->SetView(view.get());
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setMouseTracking(true);
        view->resize(7 * 30, 7 * 24);
        for (int c = 0; c < 7; ++c)
            view->setColumnWidth(c, 30);
        for (int r = 0; r < 7; ++r)
            view->setRowHeight(r, 24);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        view->setCurrentIndex(IndexOf(QDate(2024, 5, 14)));
    }

    QModelIndex IndexOf(const QDate& date) const
    {
        int row = -1;
        int column = -1;
        model->CellForDate(date, &row, &column);
        return model->index(row, column);
    }
    QPoint PointOf(const QDate& date) const { return view->visualRect(IndexOf(date)).center(); }
    void Move(const QDate& date, Qt::MouseButtons buttons)
    {
        QMouseEvent move(QEvent::MouseMove, PointOf(date), view->viewport()->mapToGlobal(PointOf(date)), Qt::NoButton,
                         buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &move);
    }
    void Drag(const QDate& from, const QList<QDate>& through, const QDate& to)
    {
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(from));
        for (const QDate& d : through)
            Move(d, Qt::LeftButton);
        Move(to, Qt::LeftButton);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(to));
    }
    QList<QDate> SelectedDates() const
    {
        QList<QDate> dates;
        for (const QModelIndex& index : view->selectionModel()->selectedIndexes()) {
            dates.append(model->DateForCell(index.row(), index.column()));
        }
        std::sort(dates.begin(), dates.end());
        return dates;
    }

    std::unique_ptr<CCalendarView> view;
    CCalendarModel* model = nullptr;
};

// Records the view's date signals in the order they come.
struct SignalLog {
    explicit SignalLog(CCalendarView* view)
    {
        QObject::connect(view, &CCalendarView::changeDate, [this](QDate d, bool month, bool change) {
            entries.append(QStringLiteral("changeDate %1 %2 %3").arg(d.toString(Qt::ISODate)).arg(month).arg(change));
        });
        QObject::connect(view, &CCalendarView::SignalSelectDate, [this](QDate b, QDate e) {
            entries.append(
                QStringLiteral("SignalSelectDate %1 %2").arg(b.toString(Qt::ISODate), e.toString(Qt::ISODate)));
        });
        QObject::connect(view, &CCalendarView::clicked,
                         [this](QDate d) { entries.append(QStringLiteral("clicked ") + d.toString(Qt::ISODate)); });
        QObject::connect(view, &CCalendarView::showDate,
                         [this](QDate d) { entries.append(QStringLiteral("showDate ") + d.toString(Qt::ISODate)); });
        QObject::connect(view, &CCalendarView::editingFinished,
                         [this] { entries.append(QStringLiteral("editingFinished")); });
    }
    QStringList entries;
};

TEST_F(CCalendarViewTest, ClickEmitsChangeSelectAndClickedInOrder)
{
    SignalLog log(view.get());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(QDate(2024, 5, 20)));
    QStringList expected = {QStringLiteral("changeDate 2024-05-20 1 0"),
                            QStringLiteral("SignalSelectDate 2024-05-20 2024-05-20"),
                            QStringLiteral("clicked 2024-05-20")};
    if (view->style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, view.get())) {
        expected.append(QStringLiteral("editingFinished"));
    }
    EXPECT_EQ(log.entries, expected);

    // With two or more cells selected before, the click asks for a refresh.
    view->selectionModel()->select(QItemSelection(IndexOf(QDate(2024, 5, 5)), IndexOf(QDate(2024, 5, 7))),
                                   QItemSelectionModel::Select);
    log.entries.clear();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(QDate(2024, 5, 2)));
    ASSERT_FALSE(log.entries.isEmpty());
    EXPECT_EQ(log.entries.first(), QStringLiteral("changeDate 2024-05-02 1 1"));
}

TEST_F(CCalendarViewTest, DragSelectsLikeTextAndReportsTheEarlierDayFirst)
{
    QSignalSpy range(view.get(), &CCalendarView::SignalSelectDate);
    QSignalSpy change(view.get(), &CCalendarView::changeDate);
    Drag(QDate(2024, 5, 20), {QDate(2024, 5, 12)}, QDate(2024, 5, 5));
    ASSERT_EQ(range.count(), 1);
    EXPECT_EQ(range.at(0).at(0).toDate(), QDate(2024, 5, 5));
    EXPECT_EQ(range.at(0).at(1).toDate(), QDate(2024, 5, 20));
    EXPECT_EQ(change.count(), 0);

    // While dragging the cells from the 5th to the 20th were selected, rows filled like text.
    QList<QDate> days;
    for (QDate d(2024, 5, 5); d <= QDate(2024, 5, 20); d = d.addDays(1))
        days.append(d);
    EXPECT_EQ(SelectedDates(), days);

    // Forward on one row.
    range.clear();
    Drag(QDate(2024, 5, 13), {}, QDate(2024, 5, 16));
    ASSERT_EQ(range.count(), 1);
    EXPECT_EQ(range.at(0).at(0).toDate(), QDate(2024, 5, 13));
    EXPECT_EQ(range.at(0).at(1).toDate(), QDate(2024, 5, 16));
}

TEST_F(CCalendarViewTest, ReleaseOverAnotherMonthEndsWhereTheDragEnded)
{
    QSignalSpy range(view.get(), &CCalendarView::SignalSelectDate);
    // Down onto a greyed June day: the range ends at the last May day the drag reached.
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(QDate(2024, 5, 20)));
    Move(QDate(2024, 5, 30), Qt::LeftButton);
    Move(QDate(2024, 6, 6), Qt::LeftButton);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(QDate(2024, 6, 6)));
    ASSERT_EQ(range.count(), 1);
    EXPECT_EQ(range.at(0).at(0).toDate(), QDate(2024, 5, 20));
    EXPECT_EQ(range.at(0).at(1).toDate(), QDate(2024, 5, 30));

    // Up onto a greyed April day: the later end is the pressed day, so the 20th alone.
    range.clear();
    SignalLog log(view.get());
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(QDate(2024, 5, 20)));
    Move(QDate(2024, 5, 5), Qt::LeftButton);
    Move(QDate(2024, 4, 29), Qt::LeftButton);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(QDate(2024, 4, 29)));
    ASSERT_GE(log.entries.size(), 2);
    EXPECT_TRUE(log.entries.at(0).startsWith(QStringLiteral("changeDate 2024-05-20 1")));
    EXPECT_EQ(log.entries.at(1), QStringLiteral("SignalSelectDate 2024-05-20 2024-05-20"));
}

// A drag released where no selectable day is (beyond the maximum, over the header row)
// reports nothing, and the cells it selected on the way go again.
TEST_F(CCalendarViewTest, DragReleasedOverNoDayLeavesTheSelectionAsBefore)
{
    model->SetRange(QDate(2024, 5, 1), QDate(2024, 5, 25));
    const QList<QDate> before = SelectedDates();
    ASSERT_EQ(before, QList<QDate>{QDate(2024, 5, 14)});
    const struct {
        const char* name;
        QPoint release;
    } cases[] = {
        {"beyond the maximum", PointOf(QDate(2024, 5, 28))},
        {"over the header row", view->visualRect(model->index(0, 3)).center()},
    };
    SignalLog log(view.get());
    for (const auto& c : cases) {
        log.entries.clear();
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(QDate(2024, 5, 20)));
        Move(QDate(2024, 5, 23), Qt::LeftButton);
        ASSERT_EQ(SelectedDates().size(), 4) << c.name;  // the drag shows the 20th to the 23rd
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, c.release);
        EXPECT_TRUE(log.entries.isEmpty()) << c.name << ": " << log.entries.join(QStringLiteral("; ")).toStdString();
        EXPECT_EQ(SelectedDates(), before) << c.name;
    }

    // A later click is a plain click again.
    log.entries.clear();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(QDate(2024, 5, 22)));
    ASSERT_FALSE(log.entries.isEmpty());
    EXPECT_EQ(log.entries.first(), QStringLiteral("changeDate 2024-05-22 1 0"));
}

TEST_F(CCalendarViewTest, PressesOutsideSelectableDaysArmNothing)
{
    model->SetRange(QDate(2024, 5, 10), QDate(2024, 5, 25));
    SignalLog log(view.get());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(QDate(2024, 5, 8)));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(model->index(0, 3)).center());
    QTest::mouseClick(view->viewport(), Qt::RightButton, Qt::NoModifier, PointOf(QDate(2024, 5, 15)));
    // A press outside the bounds followed by a release on a valid day reports nothing either.
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(QDate(2024, 5, 8)));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(QDate(2024, 5, 15)));
    EXPECT_TRUE(log.entries.isEmpty()) << log.entries.join(QStringLiteral("; ")).toStdString();

    // A greyed day of another month inside the bounds is a day like any other.
    model->SetRange(QDate(2024, 1, 1), QDate(2024, 12, 31));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(QDate(2024, 6, 3)));
    ASSERT_FALSE(log.entries.isEmpty());
    EXPECT_EQ(log.entries.first(), QStringLiteral("changeDate 2024-06-03 1 0"));
}

TEST_F(CCalendarViewTest, WheelPagesMonthsFromTheCurrentCell)
{
    SignalLog log(view.get());
    auto wheel = [this](int delta) {
        const QPoint pos = PointOf(QDate(2024, 5, 14));
        QWheelEvent event(pos, view->viewport()->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view->viewport(), &event);
    };
    wheel(120);
    wheel(-240);
    wheel(60);
    EXPECT_EQ(log.entries, (QStringList{QStringLiteral("showDate 2024-04-14"), QStringLiteral("showDate 2024-07-14"),
                                        QStringLiteral("showDate 2024-05-14")}));

    // Without selection the wheel still pages, but clicks and keys say nothing.
    view->setSelectionMode(QAbstractItemView::NoSelection);
    log.entries.clear();
    wheel(120);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(QDate(2024, 5, 20)));
    QTest::keyClick(view.get(), Qt::Key_Right);
    QTest::keyClick(view.get(), Qt::Key_Return);
    EXPECT_EQ(log.entries, (QStringList{QStringLiteral("showDate 2024-04-14")}));
}

TEST_F(CCalendarViewTest, CursorKeysAskForDatesAndLettersDoNotMove)
{
    SignalLog log(view.get());
    const struct {
        int key;
        const char* expected;
    } cases[] = {
        {Qt::Key_Up, "2024-05-07"},     {Qt::Key_Down, "2024-05-21"},     {Qt::Key_Left, "2024-05-13"},
        {Qt::Key_Right, "2024-05-15"},  {Qt::Key_Home, "2024-05-01"},     {Qt::Key_End, "2024-05-31"},
        {Qt::Key_PageUp, "2024-04-14"}, {Qt::Key_PageDown, "2024-06-14"},
    };
    for (const auto& c : cases) {
        log.entries.clear();
        QTest::keyClick(view.get(), static_cast<Qt::Key>(c.key));
        EXPECT_EQ(log.entries, QStringList{QStringLiteral("changeDate %1 1 0").arg(QLatin1String(c.expected))});
        EXPECT_EQ(view->currentIndex(), IndexOf(QDate(2024, 5, 14)));  // the widget moves the cell, not the view
    }

    log.entries.clear();
    QTest::keyClick(view.get(), Qt::Key_Return);
    QTest::keyClick(view.get(), Qt::Key_Enter);
    EXPECT_EQ(log.entries, (QStringList{QStringLiteral("editingFinished"), QStringLiteral("editingFinished")}));

    log.entries.clear();
    QTest::keyClicks(view.get(), QStringLiteral("2"));
    EXPECT_TRUE(log.entries.isEmpty());
    EXPECT_EQ(view->currentIndex(), IndexOf(QDate(2024, 5, 14)));
}

// The calendar decides what is selected: the item view's Space and select-all must not
// select the cell under the mouse, or every cell with the header row.
TEST_F(CCalendarViewTest, SpaceAndSelectAllLeaveTheSelectionToTheCalendar)
{
    const QList<QDate> before = SelectedDates();
    // Hovering moves the current cell away from the selected date.
    view->selectionModel()->setCurrentIndex(IndexOf(QDate(2024, 5, 20)), QItemSelectionModel::NoUpdate);
    QTest::keyClick(view.get(), Qt::Key_Space);
    EXPECT_EQ(SelectedDates(), before);

    view->setSelectionMode(QAbstractItemView::MultiSelection);
    QTest::keyClick(view.get(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(SelectedDates(), before);
    QTest::keyClick(view.get(), Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(SelectedDates(), before);
}

TEST_F(CCalendarViewTest, DoubleClickOnTheCurrentDateFinishesEditing)
{
    if (view->style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, view.get())) {
        GTEST_SKIP() << "the style activates on a single click";
    }
    QSignalSpy finished(view.get(), &CCalendarView::editingFinished);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(QDate(2024, 5, 15)));
    EXPECT_EQ(finished.count(), 0);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(QDate(2024, 5, 14)));
    EXPECT_EQ(finished.count(), 1);
}

}  // namespace
