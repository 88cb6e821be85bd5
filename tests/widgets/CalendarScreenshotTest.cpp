// Offscreen pictures of the calendar with date marks and of the date-time
// pop-up, kept as test artifacts for reviewing the look
// ($VISTREL_ARTIFACT_DIR, else <build>/artifacts).
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QListView>
#include <QTest>

#include "KitTestSupport.h"
#include "widgets/CCalendarModel.h"
#include "widgets/CCalendarView.h"
#include "widgets/CCalendarWidget.h"
#include "widgets/CComplexCalendarTimePopup.h"

namespace {

QRect CellRect(CCalendarWidget* calendar, const QDate& date)
{
    auto* view = calendar->findChild<CCalendarView*>();
    auto* model = calendar->findChild<CCalendarModel*>();
    int row = -1;
    int column = -1;
    model->CellForDate(date, &row, &column);
    const QRect rect = view->visualRect(model->index(row, column));
    return QRect(view->viewport()->mapTo(calendar, rect.topLeft()), rect.size());
}

TEST(CalendarScreenshotTest, CalendarWithDateMarks)
{
    CCalendarWidget calendar;
    calendar.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    calendar.SetSelectedDate(QDate(2024, 5, 14));
    for (int day : {3, 9, 17, 22, 28})
        calendar.SetDateMark(QDate(2024, 5, day), day % 4);
    calendar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&calendar));

    const QImage image = calendar.grab().toImage();
    const QString path = ArtifactDir() + QStringLiteral("/calendar_marks.png");
    ASSERT_TRUE(image.save(path)) << path.toStdString();
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(image.size(), QSize(183, 200) * calendar.devicePixelRatio());

    // A marked day has the mark colour in its bottom-right corner; an unmarked one has not.
    const QColor mark(250, 90, 55);
    const QRect marked = CellRect(&calendar, QDate(2024, 5, 17));
    EXPECT_EQ(image.pixelColor(marked.right() - 1, marked.bottom() - 1), mark);
    const QRect plain = CellRect(&calendar, QDate(2024, 5, 16));
    EXPECT_NE(image.pixelColor(plain.right() - 1, plain.bottom() - 1), mark);
    // The navigation bar is dark, the grid's frame grey.
    EXPECT_LT(image.pixelColor(90, 3).lightness(), 110);
    EXPECT_EQ(image.pixelColor(1, 195), QColor(155, 155, 155));
}

TEST(CalendarScreenshotTest, DateTimePopup)
{
    CComplexCalendarTimePopup popup;
    popup.SetDateTime(QDateTime(QDate(2024, 5, 14), QTime(10, 7, 42)));
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    auto* list = popup.findChild<QListView*>(QStringLiteral("m_pListView"));
    ASSERT_NE(list, nullptr);
    list->setCurrentIndex(list->model()->index(4, 0));

    const QImage image = popup.grab().toImage();
    const QString path = ArtifactDir() + QStringLiteral("/datetime_popup.png");
    ASSERT_TRUE(image.save(path)) << path.toStdString();
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_GT(popup.width(), 183 + 120);
    // The pop-up's background is its light grey.
    EXPECT_EQ(image.pixelColor(2, 2), QColor(186, 186, 186));
}

}  // namespace
