// Item delegates: editor choice by role, what the editors store, their placement,
// 26-pixel rows and the painted backgrounds.
#include "widgets/CDateEdit.h"
#include "widgets/CDateTimeEdit.h"
#include "widgets/CRegExpValidator.h"
#include "widgets/CTableDelegate.h"
#include "widgets/CTableView.h"
#include "widgets/CTreeViewDelegate.h"
#include "widgets/CTreeViewItem.h"
#include "widgets/CViewEdit.h"
#include "widgets/TreeView.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

namespace {

// Holds a table of three rows and two columns and the delegate that the view installed for itself.
// Most tests call the delegate's functions directly with a prepared style option, which checks
// editor creation, data transfer, geometry and painting one at a time, without the view's own
// editing machinery.
class DelegateFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.resize(400, 300);
        view.SetHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value")});
        for (int row = 0; row < 3; ++row) {
            view.InsertRow();
            view.SetItemText(row, 0, QStringLiteral("row %1").arg(row));
            view.SetItemText(row, 1, QStringLiteral("value %1").arg(row));
        }
        // The cast gives null if the view uses a delegate of another type; the assertion then
        // stops the test before the pointer is used.
        delegate = qobject_cast<CTableDelegate*>(view.itemDelegate());
        ASSERT_NE(delegate, nullptr);
        option.rect = QRect(0, 0, 120, 26);
        option.decorationSize = QSize(16, 16);
    }

    // Runs while the view still exists. A deleted child widget leaves its parent's list, so the
    // viewport does not delete these editors a second time.
    void TearDown() override { qDeleteAll(editors); }

    // Creates an editor without the view knowing about it, so the fixture keeps it in a list and
    // deletes it in TearDown. The result may be null, and callers cast it to the type they expect.
    QWidget* Editor(int row, int column)
    {
        QWidget* editor = delegate->createEditor(view.viewport(), option, view.GetModelIndex(row, column));
        if (editor) editors.append(editor);
        return editor;
    }

    CTableView view;
    CTableDelegate* delegate = nullptr;
    QStyleOptionViewItem option;
    QList<QWidget*> editors;
};

TEST_F(DelegateFixture, EditorChoiceByRole)
{
    // An invalid index yields no editor at all.
    EXPECT_EQ(delegate->createEditor(view.viewport(), option, QModelIndex()), nullptr);

    // Cell (0, 1) gets both a choice list under role 133 and a date and time under role 138, to
    // show which rule has priority. The other two cells carry one role each: 138 leads to the
    // date-time editor, 139 to the date editor.
    view.SetItemData(0, 1, QStringList({QStringLiteral("a")}), 133);
    view.SetItemData(0, 1, QDateTime::currentDateTime(), 138);
    view.SetItemData(1, 1, QDateTime(QDate(2022, 5, 6), QTime(7, 8, 9)), 138);
    view.SetItemData(2, 1, QDate(2023, 1, 2), 139);

    EXPECT_NE(qobject_cast<QComboBox*>(Editor(0, 1)), nullptr);  // the first rule wins
    auto* dateTime = qobject_cast<CDateTimeEdit*>(Editor(1, 1));
    ASSERT_NE(dateTime, nullptr);
    EXPECT_EQ(dateTime->date(), QDate(2022, 5, 6));
    auto* date = qobject_cast<CDateEdit*>(Editor(2, 1));
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->date(), QDate(2023, 1, 2));
    // A cell with none of these roles falls through to the line editor. It arrives already filled
    // with the cell's text and knows its index; without a byte limit on the cell it has no
    // validator.
    auto* line = qobject_cast<CViewEdit*>(Editor(0, 0));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), QStringLiteral("row 0"));
    EXPECT_EQ(line->GetIndex(), view.GetModelIndex(0, 0));
    EXPECT_EQ(line->validator(), nullptr);
}

TEST_F(DelegateFixture, ComboListGetsTheCellTextAddedAndStoresTheChoice)
{
    view.SetItemComboList(1, 1, QStringList({QStringLiteral("low"), QStringLiteral("high")}));
    auto* combo = qobject_cast<QComboBox*>(Editor(1, 1));
    ASSERT_NE(combo, nullptr);
    // The list has two entries and the cell's text "value 1" is not among them, so creating the
    // editor appends it as the third. The longer list is also written back to role 133.
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(2), QStringLiteral("value 1"));
    EXPECT_EQ(combo->size(), QSize(120, 26));
    EXPECT_EQ(view.GetItemData(1, 1, 133).toStringList(),
              QStringList({QStringLiteral("low"), QStringLiteral("high"), QStringLiteral("value 1")}));
    delegate->setEditorData(combo, view.GetModelIndex(1, 1));
    // The entry is chosen by the cell's text: "value 1" stands at index 2.
    EXPECT_EQ(combo->currentIndex(), 2);

    combo->setCurrentIndex(1);
    // Storing writes two things: the chosen index under role 134 and the chosen text as the cell's
    // text.
    delegate->setModelData(combo, view.model(), view.GetModelIndex(1, 1));
    EXPECT_EQ(view.GetItemData(1, 1, 134).toInt(), 1);
    EXPECT_EQ(view.GetItemText(1, 1), QStringLiteral("high"));

    // Matching is exact and case-sensitive.
    view.SetItemText(1, 1, QStringLiteral("HIGH"));
    delegate->setEditorData(combo, view.GetModelIndex(1, 1));
    EXPECT_EQ(combo->currentIndex(), -1);
    // Giving the cell a choice list has taken ItemIsSelectable away from it.
    EXPECT_EQ(view.GetItemFlags(1, 1),
              Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
}

TEST_F(DelegateFixture, DateEditorsStoreValueAndDayText)
{
    view.SetItemData(0, 1, QDateTime(QDate(2022, 5, 6), QTime(7, 8, 9)), 138);
    auto* dateTime = qobject_cast<CDateTimeEdit*>(Editor(0, 1));
    ASSERT_NE(dateTime, nullptr);
    delegate->setEditorData(dateTime, view.GetModelIndex(0, 1));
    EXPECT_EQ(dateTime->dateTime(), QDateTime(QDate(2022, 5, 6), QTime(7, 8, 9)));
    // The new value differs from the old one in every part, so a field that was not stored would
    // show up.
    dateTime->setDateTime(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58)));
    delegate->setModelData(dateTime, view.model(), view.GetModelIndex(0, 1));
    EXPECT_EQ(view.GetItemData(0, 1, 138).toDateTime(), QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58)));
    // The cell shows only the day; the time of day survives only in the value under role 138.
    EXPECT_EQ(view.GetItemText(0, 1), QStringLiteral("2024-12-31"));

    view.SetItemData(2, 1, QDate(2023, 1, 2), 139);
    auto* date = qobject_cast<CDateEdit*>(Editor(2, 1));
    ASSERT_NE(date, nullptr);
    date->setDate(QDate(2023, 7, 8));
    // The date editor follows the same pattern with role 139: the value goes under the role and
    // its ISO form into the cell's text.
    delegate->setModelData(date, view.model(), view.GetModelIndex(2, 1));
    EXPECT_EQ(view.GetItemData(2, 1, 139).toDate(), QDate(2023, 7, 8));
    EXPECT_EQ(view.GetItemText(2, 1), QStringLiteral("2023-07-08"));
}

TEST_F(DelegateFixture, ByteLimitOfTheLineEditor)
{
    view.SetItemMaxLength(0, 1, 32);
    auto* line = qobject_cast<CViewEdit*>(Editor(0, 1));
    ASSERT_NE(line, nullptr);
    auto* validator = qobject_cast<const CRegExpValidator*>(line->validator());
    ASSERT_NE(validator, nullptr);
    EXPECT_EQ(validator->GetMaxBytes(), 32);
    // The editor opens with the cell's text "value 0" in it. Those seven characters would use up
    // part of the limit, so they go first.
    line->clear();
    // Each x takes one byte, so 32 of the 40 key presses fit and the last 8 are turned away while
    // typing.
    QTest::keyClicks(line, QString(40, QLatin1Char('x')));
    EXPECT_EQ(line->text(), QString(32, QLatin1Char('x')));
    delegate->setModelData(line, view.model(), view.GetModelIndex(0, 1));
    EXPECT_EQ(view.GetItemText(0, 1), QString(32, QLatin1Char('x')));
}

TEST_F(DelegateFixture, LineEditorLeavesTheCheckBoxFree)
{
    auto* line = qobject_cast<CViewEdit*>(Editor(0, 0));
    ASSERT_NE(line, nullptr);
    option.rect = QRect(10, 26, 120, 26);
    delegate->updateEditorGeometry(line, option, view.GetModelIndex(0, 0));
    // The cell is checkable by default, so 20 pixels on the left stay free for the check box: x =
    // 10 + 20 = 30 and width = 120 - 20 = 100.
    EXPECT_EQ(line->geometry(), QRect(30, 26, 100, 26));

    // The new flags leave out ItemIsUserCheckable, so there is no box to keep clear of.
    view.SetItemFlags(0, 0, Qt::ItemIsEnabled | Qt::ItemIsEditable);
    delegate->updateEditorGeometry(line, option, view.GetModelIndex(0, 0));
    EXPECT_NE(line->geometry().left(), 30);
}

TEST_F(DelegateFixture, RowsAreTwentySixPixelsHigh)
{
    EXPECT_EQ(delegate->sizeHint(option, view.GetModelIndex(0, 0)).height(), 26);
    // The size hint can be asked of a hidden view, but visualRect reports real row heights only
    // after the rows have been laid out.
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(view.visualRect(view.GetModelIndex(0, 0)).height(), 26);
    EXPECT_EQ(view.visualRect(view.GetModelIndex(2, 1)).height(), 26);
}

TEST_F(DelegateFixture, FinishingAnEditIsReportedByTheView)
{
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.activateWindow();
    // Key presses need a focused editor, and a widget gets the focus only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    // Cells are not editable by default, and the view refuses to edit a cell without
    // ItemIsEditable.
    view.SetItemFlags(1, 1, Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    QSignalSpy spy(&view, &CTableView::SignalEditingFinished);
    const QModelIndex cell = view.GetModelIndex(1, 1);
    view.setCurrentIndex(cell);
    view.edit(cell);
    // The view created this editor and owns it, so it does not go into the fixture's list. It is
    // found as a child of the viewport.
    auto* line = view.viewport()->findChild<CViewEdit*>();
    ASSERT_NE(line, nullptr);
    // Typing replaces the selection; otherwise the new text would be added to "value 1".
    line->selectAll();
    QTest::keyClicks(line, QStringLiteral("edited"));
    QTest::keyClick(line, Qt::Key_Return);
    // At least one report is required and only the first is examined, so a repeated report does
    // not fail the test.
    ASSERT_GE(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<QModelIndex>(), cell);
    // The view commits the editor's data from its event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.GetItemText(1, 1) == QStringLiteral("edited"); }, 2000));
}

// Paints one cell into an image of its own. The image starts fully transparent, so a pixel with
// alpha 0 afterwards means that the delegate painted nothing there.
QImage PaintCell(QStyledItemDelegate* delegate, QStyleOptionViewItem option, const QModelIndex& index)
{
    QImage image(200, 26, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    delegate->paint(&painter, option, index);
    return image;
}

TEST_F(DelegateFixture, BackgroundsAndTheBranchArrow)
{
    // A row without text in its first cell leaves the background visible.
    const int row = view.InsertRow();
    const QModelIndex cell = view.GetModelIndex(row, 0);
    QStyleOptionViewItem opt;
    // The cell starts at x = 24, which leaves a strip of 24 pixels on its left for the branch
    // area. The cell itself ends at x = 24 + 150 - 1 = 173, so x = 160 is inside it while x = 1
    // lies in the strip.
    opt.rect = QRect(24, 0, 150, 26);
    opt.showDecorationSelected = true;
    opt.state = QStyle::State_Enabled;
    opt.palette = view.palette();

    QImage image = PaintCell(delegate, opt, cell);
    EXPECT_EQ(image.pixelColor(160, 13), QColor(255, 255, 255));
    // The fill reaches to the left past the option's rectangle and covers the branch area too.
    EXPECT_EQ(image.pixelColor(1, 1), QColor(255, 255, 255));

    opt.state |= QStyle::State_MouseOver;
    image = PaintCell(delegate, opt, cell);
    EXPECT_EQ(image.pixelColor(1, 1), QColor(251, 251, 194));

    // The collapsed arrow sits at the right end of the branch area: dark pixels there.
    auto darkIn = [](const QImage& img, const QRect& r) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                if (img.pixelColor(x, y).alpha() > 200 && img.pixelColor(x, y).lightness() < 140) return true;
            }
        }
        return false;
    };
    // The first rectangle covers x = 11 to 26 and must hold the arrow; the second covers x = 0 to
    // 7 and must stay free of it.
    EXPECT_TRUE(darkIn(image, QRect(11, 0, 16, 26)));
    EXPECT_FALSE(darkIn(image, QRect(0, 0, 8, 26)));

    // Disabled: no fill, but the arrow is still drawn.
    opt.state = QStyle::State_None;
    image = PaintCell(delegate, opt, cell);
    EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0);
    EXPECT_TRUE(darkIn(image, QRect(11, 0, 16, 26)));

    // A first cell at x = 0 gets no branch area.
    opt.state = QStyle::State_Enabled;
    // With the cell at the left edge there is no strip beside it, so no arrow may appear even
    // inside the cell.
    opt.rect = QRect(0, 0, 150, 26);
    image = PaintCell(delegate, opt, cell);
    EXPECT_FALSE(darkIn(image, QRect(0, 0, 20, 26)));
}

TEST(TreeDelegateTest, StatusPicturesSitAtTheRightEnd)
{
    TreeView tree;
    QStandardItemModel model;
    auto* group = new QStandardItem(QStringLiteral("Group"));
    auto* stream = new QStandardItem(QString());
    // The two pictures differ in size and colour, so a probed pixel tells which of them was
    // painted there and whether its width entered the sum.
    QPixmap first(10, 10);
    first.fill(QColor(200, 0, 0));
    QPixmap second(8, 6);
    second.fill(QColor(0, 160, 0));
    stream->setData(first, 151);
    stream->setData(second, 152);
    group->appendRow(stream);
    model.appendRow(group);
    tree.setModel(&model);
    auto* delegate = qobject_cast<CTreeViewDelegate*>(tree.itemDelegate());
    ASSERT_NE(delegate, nullptr);

    QStyleOptionViewItem opt;
    opt.rect = QRect(0, 0, 200, 26);
    opt.state = QStyle::State_Enabled;
    // The inner index is the group, the outer one its first child, so this paints the row that
    // carries the pictures.
    const QImage image = PaintCell(delegate, opt, model.index(0, 0, model.index(0, 0)));
    // 152 at x = 199 - 8 - 4 = 187, centred: y = (26 - 6) / 2 = 10.
    EXPECT_EQ(image.pixelColor(187, 10), QColor(0, 160, 0));
    // The last pixel of the picture: x = 187 + 8 - 1 = 194, y = 10 + 6 - 1 = 15. Probing both
    // corners fixes its place and its size.
    EXPECT_EQ(image.pixelColor(194, 15), QColor(0, 160, 0));
    // 151 left of it: x = 187 - 10 - 4 = 173, y = 8.
    EXPECT_EQ(image.pixelColor(173, 8), QColor(200, 0, 0));
    // The opposite corner: x = 173 + 10 - 1 = 182, y = 8 + 10 - 1 = 17.
    EXPECT_EQ(image.pixelColor(182, 17), QColor(200, 0, 0));
    // x = 183 to 186 is the gap of 4 pixels between the pictures.
    EXPECT_NE(image.pixelColor(184, 13), QColor(200, 0, 0));

    // A group row: the bar and, under the mouse, the arrow backdrop.
    opt.state = QStyle::State_Enabled;
    const QImage plain = PaintCell(delegate, opt, model.index(0, 0));
    opt.state |= QStyle::State_MouseOver;
    const QImage hover = PaintCell(delegate, opt, model.index(0, 0));
    // The image started transparent, so a high alpha here shows that the bar was painted.
    EXPECT_GT(plain.pixelColor(100, 12).alpha(), 200);
    // Only the mouse-over state differs between the two images, so a difference at this point must
    // come from it.
    EXPECT_NE(plain.pixelColor(185, 7), hover.pixelColor(185, 7));
}

}  // namespace
