// The time field of the calendar-and-time pop-up and its hour and minute tables.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <memory>

#include "KitTestSupport.h"
#include "widgets/CTimeEdit.h"
#include "widgets/CTimeEditPopup.h"

namespace {

// Exposes the line edit of the field.
class ProbeTimeEdit : public CTimeEdit {
public:
    using CTimeEdit::CTimeEdit;
    using CTimeEdit::lineEdit;
};

// Every test starts from a shown field at 10:07:42.500 in twelve-hour format. The text then reads
// like "10:07:42 am", so cursor position 1 lies in the hour, 4 in the minute, 7 in the second and
// 10 in the am/pm part. A change of the format shifts these positions and with them the numbers
// passed to ClickText.
class CTimeEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        edit = std::make_unique<ProbeTimeEdit>(QTime(10, 7, 42, 500));
        edit->setDisplayFormat(QStringLiteral("hh:mm:ss ap"));
        edit->resize(160, 24);
        edit->show();
        // A fatal failure here makes gtest skip the test body, so no test clicks into a field that
        // is not on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(edit.get()));
    }
    // Clicks into the text just after character position pos.
    void ClickText(int pos)
    {
        QLineEdit* line = edit->lineEdit();
        QPoint point(0, line->height() / 2);
        // Walks one pixel at a time from the left edge until the line edit maps the point to pos,
        // so the click does not depend on font or style. If no pixel maps to pos, the walk ends at
        // the width.
        while (point.x() < line->width() && line->cursorPositionAt(point) != pos)
            point.rx()++;
        // This assertion leaves ClickText only; the calling test goes on after the failure.
        ASSERT_LT(point.x(), line->width()) << "no place for cursor position " << pos;
        QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, point);
    }

    std::unique_ptr<ProbeTimeEdit> edit;
};

TEST_F(CTimeEditTest, ReleaseInTheTextReportsTheSectionClicked)
{
    QList<QDateTimeEdit::Section> sections;
    // The section is read while the signal is being delivered, so the test also proves that the
    // clicked section is already current at that moment.
    QObject::connect(edit.get(), &CTimeEdit::SignalClicked,
                     [this, &sections] { sections.append(edit->sectionAt(edit->currentSectionIndex())); });
    ClickText(1);
    ClickText(4);
    ClickText(7);
    EXPECT_EQ(sections, (QList<QDateTimeEdit::Section>{QDateTimeEdit::HourSection, QDateTimeEdit::MinuteSection,
                                                       QDateTimeEdit::SecondSection}));

    // A press alone, or a release on the step buttons outside the text, reports nothing.
    QSignalSpy clicked(edit.get(), &CTimeEdit::SignalClicked);
    QTest::mousePress(edit->lineEdit(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 5));
    QTest::mouseClick(edit.get(), Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() - 3, 4));
    EXPECT_EQ(clicked.count(), 0);
    // The right button counts as well: the report hangs on the release inside the text, not on the
    // button used.
    QTest::mouseRelease(edit->lineEdit(), Qt::RightButton, Qt::NoModifier, QPoint(3, 5));
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(CTimeEditTest, ChangeTimeWritesTheCurrentSection)
{
    // Each row names a click position, the value sent and the whole time expected, milliseconds
    // included. Position 4 with 55 turns 10:07:42.500 into 10:55:42.500, while a refused value
    // such as minute 60 leaves the complete time as it was.
    const struct {
        int cursor;
        int value;
        QTime expected;
    } cases[] = {
        {1, 23, QTime(23, 7, 42, 500)}, {4, 55, QTime(10, 55, 42, 500)},
        {7, 5, QTime(10, 7, 5, 500)},   {10, 5, QTime(10, 7, 42, 500)},  // the am/pm section takes no value
        {4, 60, QTime(10, 7, 42, 500)},                                  // no such minute
    };
    for (const auto& c : cases) {
        // Accepted values from earlier rows would otherwise carry over into the next expectation.
        edit->setTime(QTime(10, 7, 42, 500));
        ClickText(c.cursor);
        edit->OnChangeTime(c.value);
        EXPECT_EQ(edit->time(), c.expected) << "cursor " << c.cursor << " value " << c.value;
    }
}

TEST(CTimeEditPopupTest, HourAndMinuteTables)
{
    QWidget parent;
    const struct {
        int section;
        const char* name;
        QSize frame;
        int rows;
        QStringList texts;
    } cases[] = {
        {QDateTimeEdit::HourSection, "HourTimeEditPopupClass", QSize(132, 88), 4, {}},
        {QDateTimeEdit::MinuteSection, "MinuteTimeEditPopupClass", QSize(130, 49), 2, {}},
    };
    for (const auto& c : cases) {
        CTimeEditPopup popup(c.section, &parent);
        EXPECT_FALSE(popup.isWindow());
        EXPECT_EQ(popup.objectName(), QString::fromLatin1(c.name));
        EXPECT_EQ(popup.size(), c.frame);
        QTableWidget* table = popup.GetTableWidget();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->parentWidget(), &popup);
        EXPECT_EQ(table->rowCount(), c.rows);
        EXPECT_EQ(table->columnCount(), 6);
        // Equal minimum and maximum sizes mean that a layout cannot stretch or shrink the table.
        EXPECT_EQ(table->minimumSize(), table->maximumSize());
        EXPECT_EQ(table->maximumSize(), QSize(130, c.frame.height()));
        EXPECT_EQ(table->focusPolicy(), Qt::NoFocus);
        EXPECT_FALSE(table->showGrid());
        const int step = c.section == QDateTimeEdit::HourSection ? 1 : 5;
        // Cells are filled row by row with six to a row. Minute cell i = 7 is row 1, column 1 and
        // shows 7 x 5 = 35.
        for (int i = 0; i < c.rows * 6; ++i) {
            QTableWidgetItem* item = table->item(i / 6, i % 6);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->text(), QString::number(i * step));
            EXPECT_EQ(item->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
        }
    }
    CTimeEditPopup hours(QDateTimeEdit::HourSection, &parent);
    EXPECT_EQ(hours.GetTableWidget()->item(3, 5)->text(), QStringLiteral("23"));
    CTimeEditPopup minutes(QDateTimeEdit::MinuteSection, &parent);
    EXPECT_EQ(minutes.GetTableWidget()->item(1, 5)->text(), QStringLiteral("55"));
}

TEST(CTimeEditPopupTest, PressOnAValueHidesTheTableThenSetsTheField)
{
    QWidget parent;
    parent.resize(300, 200);
    ProbeTimeEdit edit(QTime(10, 7, 42), &parent);
    edit.setDisplayFormat(QStringLiteral("hh:mm:ss"));
    CTimeEditPopup popup(QDateTimeEdit::HourSection, &parent);
    QObject::connect(&popup, &CTimeEditPopup::SignalTimeChanged, &edit, &CTimeEdit::OnChangeTime);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    // OnChangeTime writes to whichever section is current, so the hour has to be selected before
    // the press.
    edit.setCurrentSection(QDateTimeEdit::HourSection);

    bool hiddenFirst = false;
    // Visibility is sampled during the emission. Checking it after the press could not tell
    // whether the table was hidden before or after the signal.
    QObject::connect(&popup, &CTimeEditPopup::SignalTimeChanged,
                     [&popup, &hiddenFirst](int) { hiddenFirst = !popup.isVisible(); });
    QSignalSpy changed(&popup, &CTimeEditPopup::SignalTimeChanged);
    QTableWidget* table = popup.GetTableWidget();
    // Item views take mouse input through their viewport, and visualItemRect is given in viewport
    // coordinates. Cell (3, 5) is 3 x 6 + 5 = 23, and the press alone, without a release, must be
    // enough.
    QTest::mousePress(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualItemRect(table->item(3, 5)).center());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 23);
    EXPECT_TRUE(hiddenFirst);
    EXPECT_EQ(edit.time(), QTime(23, 7, 42));
}

}  // namespace
