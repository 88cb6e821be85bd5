// Table view: cell operations by row and column, button-cell signal sequences,
// the hand-cursor mode, the row line and a replaced model.
#include "widgets/CHeaderView.h"
#include "widgets/CTableView.h"
#include "widgets/CTreeViewItem.h"
#include "widgets/CTreeViewModel.h"
#include "widgets/CViewEdit.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

namespace {

// Each test gets a fresh view with its own model, and a Qt model tester listens to that model. The
// tester checks the model's consistency whenever rows, columns or data change, so every test that
// edits the table also checks the model's notifications. The tester is declared after the view and
// is therefore destroyed first.
class TableFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // In fatal mode an inconsistent model ends the whole test run at the change that caused
        // it, and not at some later comparison.
        tester = std::make_unique<QAbstractItemModelTester>(view.model(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    // Three columns and some rows of text.
    void Fill(int rows)
    {
        // SetHeaderLabels appends columns and does not replace them, so Fill is meant to run once
        // per view; a second run would leave six columns.
        view.SetHeaderLabels({QStringLiteral("Name"), QStringLiteral("Address"), QStringLiteral("Port")});
        for (int row = 0; row < rows; ++row) {
            view.InsertRow();
            // Each cell names its own place, for example "1/2" for row 1, column 2, so a moved or
            // mixed-up cell is easy to spot.
            for (int column = 0; column < 3; ++column)
                view.SetItemText(row, column, QStringLiteral("%1/%2").arg(row).arg(column));
        }
    }

    // Has to run before CellCentre is used, because the rectangles of the cells exist only once
    // the view has been laid out.
    void Show()
    {
        view.resize(400, 300);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // The point is in the viewport's coordinates, so mouse events that use it must be sent to the
    // viewport and not to the view.
    QPoint CellCentre(int row, int column) { return view.visualRect(view.GetModelIndex(row, column)).center(); }

    CTableView view;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(TableFixture, StartsFlatWithItsOwnModel)
{
    EXPECT_NE(view.GetOwnModel(), nullptr);
    EXPECT_EQ(view.model(), view.GetOwnModel());
    EXPECT_NE(view.GetHeaderView(), nullptr);
    // No indentation, no root decoration and no expanding on double click: this makes a tree view
    // look and behave like a flat table.
    EXPECT_EQ(view.indentation(), 0);
    EXPECT_FALSE(view.rootIsDecorated());
    EXPECT_FALSE(view.expandsOnDoubleClick());
    EXPECT_TRUE(view.allColumnsShowFocus());
    EXPECT_TRUE(view.header()->sectionsClickable());
    EXPECT_FALSE(view.header()->sectionsMovable());
    EXPECT_EQ(view.RowCount(), 0);
}

TEST_F(TableFixture, RowInsertionAndRemoval)
{
    EXPECT_EQ(view.InsertRow(), 0);
    EXPECT_EQ(view.InsertRow(), 1);
    view.SetItemText(0, 0, QStringLiteral("first"));
    view.SetItemText(1, 0, QStringLiteral("second"));
    // The new row pushes the others down, so "first" moves from row 0 to row 1 and "second" to row
    // 2.
    EXPECT_EQ(view.InsertFirstRow(), 0);
    EXPECT_EQ(view.GetItemText(1, 0), QStringLiteral("first"));
    // InsertRowAt takes only the number of an existing row. With three rows, 3 is already refused
    // with -1, although it would be the place for appending; 2 works and moves "second" to row 3.
    EXPECT_EQ(view.InsertRowAt(3), -1);
    EXPECT_EQ(view.InsertRowAt(-1), -1);
    EXPECT_EQ(view.InsertRowAt(2), 2);
    EXPECT_EQ(view.GetItemText(3, 0), QStringLiteral("second"));
    EXPECT_EQ(view.GetRowCount(), 4);

    // Row 7 does not exist, so nothing happens. The next call takes out "first" and leaves two
    // empty rows followed by "second".
    view.RemoveRowAt(7);
    view.RemoveRowAt(1);
    EXPECT_EQ(view.RowCount(), 3);
    view.RemoveLastRow();
    EXPECT_EQ(view.RowCount(), 2);
    // RemoveLastRow took "second" away, so what is now the last row is one of the empty ones.
    EXPECT_TRUE(view.GetItemText(1, 0).isEmpty());
    view.RemoveAllRows();
    EXPECT_EQ(view.RowCount(), 0);
    // Removing the last row of an empty table does nothing.
    view.RemoveLastRow();
    EXPECT_EQ(view.RowCount(), 0);
}

TEST_F(TableFixture, AppendItemsWithChildren)
{
    Fill(1);
    // An empty list is accepted and adds no row.
    view.AppendItems({});
    EXPECT_EQ(view.RowCount(), 1);
    QList<CTreeViewItem*> items;
    for (int i = 0; i < 2; ++i) {
        auto* item = new CTreeViewItem(nullptr);
        item->SetData(0, Qt::DisplayRole, QStringLiteral("item %1").arg(i));
        // Column 1 gets no data: an item may hold values for separate columns with a gap between
        // them.
        item->SetData(2, Qt::DisplayRole, QStringLiteral("port %1").arg(i));
        auto* child = new CTreeViewItem(nullptr);
        child->SetData(0, Qt::DisplayRole, QStringLiteral("child"));
        item->InsertChildren(0, QList<CTreeViewItem*>{child});
        items.append(item);
    }
    view.AppendItems(items);
    EXPECT_EQ(view.RowCount(), 3);
    EXPECT_EQ(view.GetItemText(1, 0), QStringLiteral("item 0"));
    EXPECT_EQ(view.GetItemText(2, 2), QStringLiteral("port 1"));
    // The model keeps the very objects it was handed and not copies, so the pointers from the list
    // can be compared directly. For the same reason the test does not delete them.
    EXPECT_EQ(view.GetItem(view.GetModelIndex(1, 0)), items.at(0));
    EXPECT_EQ(view.model()->rowCount(view.GetModelIndex(2, 0)), 1);
    EXPECT_EQ(view.GetItem(QModelIndex()), nullptr);
}

TEST_F(TableFixture, ColumnsAreCreatedOnlyAtTheEnd)
{
    Fill(1);
    ASSERT_EQ(view.model()->columnCount(), 3);
    // The table has columns 0 to 2, so 3 is the next free number and the column is created on the
    // way.
    view.SetItemText(0, 3, QStringLiteral("new column"));
    EXPECT_EQ(view.model()->columnCount(), 4);
    EXPECT_EQ(view.GetItemText(0, 3), QStringLiteral("new column"));
    // Setting the text of a cell also sets its tool tip.
    EXPECT_EQ(view.GetItemData(0, 3, Qt::ToolTipRole).toString(), QStringLiteral("new column"));

    // With four columns, 5 would leave a hole at 4, so no column is made and the text is dropped.
    view.SetItemText(0, 5, QStringLiteral("nowhere"));
    EXPECT_EQ(view.model()->columnCount(), 4);
    EXPECT_TRUE(view.GetItemText(0, 5).isEmpty());

    // Stored in the row's item, shown by no column.
    view.SetItemIcon(0, 5, QStringLiteral("button"), QIcon());
    EXPECT_EQ(view.model()->columnCount(), 4);
    CTreeViewItem* item = view.GetItem(view.GetModelIndex(0, 0));
    ASSERT_NE(item, nullptr);
    // SetItemIcon marks the cell as a button through role 135. It is read from the item here,
    // since the view has no column 5 to ask.
    EXPECT_TRUE(item->GetData(5, 135).toBool());
    EXPECT_EQ(item->GetData(5, Qt::DisplayRole).toString(), QStringLiteral("button"));

    // 4 is the next free column, yet a check state neither creates it nor is kept in the item.
    // Only setting a text adds a column here.
    view.SetItemCheckState(0, 4, true);
    EXPECT_EQ(view.model()->columnCount(), 4);
    EXPECT_FALSE(item->GetData(4, Qt::CheckStateRole).isValid());
    view.SetItemCheckState(0, 1, true);
    // The stored number is the Qt::CheckState value: 2 is checked, 0 is unchecked.
    EXPECT_EQ(view.GetItemData(0, 1, Qt::CheckStateRole).toInt(), 2);
    view.SetItemCheckState(0, 1, false);
    EXPECT_EQ(view.GetItemData(0, 1, Qt::CheckStateRole).toInt(), 0);

    // For a row that does not exist, reading gives an empty text and writing returns false.
    EXPECT_TRUE(view.GetItemText(9, 0).isEmpty());
    EXPECT_FALSE(view.SetItemData(9, 0, 1, Qt::UserRole));
}

TEST_F(TableFixture, HeaderOperations)
{
    view.SetHeaderLabels({QStringLiteral("A"), QStringLiteral("B")});
    view.SetHeaderLabels({QStringLiteral("A"), QStringLiteral("B")});
    // The second call appends its labels although the same ones are there already: 2 + 2 = 4
    // columns.
    EXPECT_EQ(view.model()->columnCount(), 4);

    // A header text for the next free column creates that column, as a cell text does.
    view.SetHeaderText(4, QStringLiteral("E"));
    EXPECT_EQ(view.model()->columnCount(), 5);
    EXPECT_EQ(view.model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("E"));

    view.SetHeaderText(0, QStringLiteral("  Name"));
    view.SetHeaderText(1, QStringLiteral(" Addr"));
    view.SetHeaderCheckState(0, true);
    view.SetHeaderCheckState(1, false);
    // The two leading spaces of "  Name" are gone at this point, while the single one of " Addr"
    // stays.
    EXPECT_EQ(view.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    EXPECT_EQ(view.model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), 2);
    EXPECT_EQ(view.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral(" Addr"));
    EXPECT_EQ(view.model()->headerData(1, Qt::Horizontal, Qt::CheckStateRole).toInt(), 0);
    // A check state for a missing column is ignored and adds no column.
    view.SetHeaderCheckState(9, true);
    EXPECT_EQ(view.model()->columnCount(), 5);

    CTableView other;
    other.SetColumnCount(3);
    EXPECT_EQ(other.model()->columnCount(), 3);
    // Columns made by count alone have an empty title, not the running number that Qt's base model
    // would supply.
    EXPECT_EQ(other.model()->headerData(2, Qt::Horizontal).toString(), QString());
}

TEST_F(TableFixture, FlagsComboAndByteLimit)
{
    Fill(1);
    // 57 = 1 + 8 + 16 + 32: selectable, drop enabled, user checkable and enabled. Editable (2) is
    // not in it, so a fresh cell is neither editable nor clickable.
    EXPECT_EQ(int(view.GetItemFlags(0, 1)), 57);
    EXPECT_EQ(view.GetItemFlags(5, 1), Qt::NoItemFlags);
    EXPECT_FALSE(view.IsItemClickable(view.GetModelIndex(0, 1)));

    view.SetItemFlags(0, 1, Qt::ItemIsEnabled | Qt::ItemIsEditable);
    EXPECT_EQ(view.GetItemFlags(0, 1), Qt::ItemIsEnabled | Qt::ItemIsEditable);
    EXPECT_EQ(view.model()->flags(view.GetModelIndex(0, 1)), Qt::ItemIsEnabled | Qt::ItemIsEditable);
    // Being editable is enough to make a cell clickable, with no button in it.
    EXPECT_TRUE(view.IsItemClickable(view.GetModelIndex(0, 1)));

    // The icon flag makes a cell clickable without touching its editable flag, and clearing it
    // takes that back.
    view.SetItemIconFlag(0, 2, true);
    EXPECT_TRUE(view.IsItemClickable(view.GetModelIndex(0, 2)));
    EXPECT_EQ(view.GetItemData(0, 2, Qt::DecorationRole).toInt(), 0);
    view.SetItemIconFlag(0, 2, false);
    EXPECT_FALSE(view.IsItemClickable(view.GetModelIndex(0, 2)));

    view.SetItemComboList(0, 0, QStringList({QStringLiteral("x"), QStringLiteral("y")}));
    EXPECT_EQ(view.GetItemData(0, 0, 133).toStringList(), QStringList({QStringLiteral("x"), QStringLiteral("y")}));
    // A choice list makes the cell unselectable.
    EXPECT_FALSE(view.GetItemFlags(0, 0) & Qt::ItemIsSelectable);
    view.SetItemMaxLength(0, 0, 39);
    // The limit is stored under role 153, in the cell's own data.
    EXPECT_EQ(view.GetItemData(0, 0, 153).toInt(), 39);
}

// Writes three signals into one list, because separate signal spies would count them but not show
// their order relative to each other. Both lists grow together in Add, so the same position in
// each belongs to the same signal.
struct Recorder {
    QStringList events;
    QList<QModelIndex> indexes;

    void clear()
    {
        events.clear();
        indexes.clear();
    }

    // The lambdas keep a pointer to this recorder and the connections last as long as the view.
    // The recorder must therefore stay in place after attaching, neither copied nor moved, and
    // live until the last event has been sent.
    void Attach(CTableView* view)
    {
        QObject::connect(view, &CTableView::PressedBtn, [this](const QModelIndex& i) { Add("pressed", i); });
        QObject::connect(view, &CTableView::ClickedBtn, [this](const QModelIndex& i) { Add("clicked", i); });
        QObject::connect(view, &CTableView::SignalClickRelease, [this](const QModelIndex& i) { Add("release", i); });
    }
    void Add(const char* name, const QModelIndex& index)
    {
        events.append(QString::fromLatin1(name));
        indexes.append(index);
    }
};

TEST_F(TableFixture, ButtonCellSignalSequences)
{
    Fill(3);
    view.SetItemIcon(0, 2, QStringLiteral("Delete"), QIcon());
    view.SetItemIcon(1, 2, QStringLiteral("Delete"), QIcon());
    Show();
    Recorder recorder;
    recorder.Attach(&view);
    QWidget* viewport = view.viewport();

    QTest::mousePress(viewport, Qt::LeftButton, {}, CellCentre(0, 2));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, CellCentre(0, 2));
    // Press and release on the same button cell count as a click, which is reported before the
    // general release signal.
    EXPECT_EQ(recorder.events, QStringList({"pressed", "clicked", "release"}));
    EXPECT_EQ(recorder.indexes.at(1), view.GetModelIndex(0, 2));

    recorder.clear();
    QTest::mousePress(viewport, Qt::LeftButton, {}, CellCentre(0, 2));
    // The button is let go over another button cell, so there is no click, although both cells are
    // buttons.
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, CellCentre(1, 2));
    EXPECT_EQ(recorder.events, QStringList({"pressed", "release"}));

    recorder.clear();
    QTest::mousePress(viewport, Qt::RightButton, {}, CellCentre(1, 2));
    QTest::mouseRelease(viewport, Qt::RightButton, {}, CellCentre(1, 2));
    // The right button neither presses nor clicks a button cell; only the general release is
    // reported.
    EXPECT_EQ(recorder.events, QStringList({"release"}));

    // A plain cell: only the release.
    recorder.clear();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, CellCentre(2, 0));
    EXPECT_EQ(recorder.events, QStringList({"release"}));
    EXPECT_EQ(recorder.indexes.at(0), view.GetModelIndex(2, 0));

    recorder.clear();
    // Five pixels above the bottom edge is below the three rows. The release is still reported
    // there, with an invalid index, so receivers have to check it.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(10, viewport->height() - 5));
    EXPECT_EQ(recorder.events, QStringList({"release"}));
    EXPECT_FALSE(recorder.indexes.at(0).isValid());
}

TEST_F(TableFixture, HandCursorMode)
{
    Fill(2);
    view.SetItemIcon(0, 2, QStringLiteral("Go"), QIcon());
    Show();
    QWidget* viewport = view.viewport();

    // Sends the move straight to the viewport, so it arrives even while mouse tracking is off. The
    // arrow seen in the first check is therefore due to the mode being off and not to a lost
    // event.
    auto move = [viewport](const QPoint& pos) {
        QMouseEvent event(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };

    move(CellCentre(0, 2));
    EXPECT_EQ(viewport->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(view.hasMouseTracking());

    view.SetHandCursorEnabled(true);
    EXPECT_TRUE(view.hasMouseTracking());
    move(CellCentre(0, 2));
    EXPECT_EQ(viewport->cursor().shape(), Qt::PointingHandCursor);
    move(CellCentre(1, 0));
    EXPECT_EQ(viewport->cursor().shape(), Qt::ArrowCursor);
    // Brings the hand cursor back first; otherwise the leave event would have nothing to reset.
    move(CellCentre(0, 2));
    EXPECT_EQ(viewport->cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(viewport, &leave);
    EXPECT_EQ(viewport->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(TableFixture, HandCursorModeEditsOnOnePress)
{
    Fill(2);
    // The cell is made editable up front, so that only the mode decides whether a single click
    // opens the editor.
    view.SetItemFlags(1, 1, Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    Show();
    QWidget* viewport = view.viewport();

    QTest::mouseClick(viewport, Qt::LeftButton, {}, CellCentre(1, 1));
    // Without the mode, one click opens no editor, although the cell allows editing.
    EXPECT_EQ(viewport->findChild<CViewEdit*>(), nullptr);

    view.SetHandCursorEnabled(true);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, CellCentre(1, 1));
    auto* editor = viewport->findChild<CViewEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("1/1"));
}

TEST_F(TableFixture, RowLine)
{
    Fill(2);
    Show();
    const QRect row = view.visualRect(view.GetModelIndex(0, 1));
    QImage image = view.viewport()->grab().toImage();
    // The line is drawn on the last pixel row inside the cell's rectangle. The grab is taken from
    // the viewport, so its pixels match the coordinates of visualRect.
    EXPECT_EQ(image.pixelColor(row.center().x(), row.bottom()), QColor(229, 229, 229));
    view.SetDrawRowLine(false);
    image = view.viewport()->grab().toImage();
    EXPECT_NE(image.pixelColor(row.center().x(), row.bottom()), QColor(229, 229, 229));
}

TEST_F(TableFixture, CurrentItemRelayAndAnotherModel)
{
    Fill(2);
    QSignalSpy current(&view, &CTableView::currentItemChanged);
    view.setCurrentIndex(view.GetModelIndex(1, 0));
    ASSERT_EQ(current.count(), 1);
    EXPECT_EQ(current.at(0).at(0).value<QModelIndex>(), view.GetModelIndex(1, 0));

    // The tester watches the view's own model, which the view gives up when it gets another one,
    // so the tester goes first.
    tester.reset();
    QStandardItemModel other;
    auto* parent = new QStandardItem(QStringLiteral("group"));
    parent->appendRow(new QStandardItem(QStringLiteral("child")));
    other.appendRow(parent);
    view.setModel(&other);
    EXPECT_EQ(view.GetOwnModel(), nullptr);
    // A foreign model's top row is found expanded right after setModel, which is why its child can
    // be made current below.
    EXPECT_TRUE(view.isExpanded(other.index(0, 0)));
    current.clear();
    view.setCurrentIndex(other.index(0, 0, other.index(0, 0)));
    // setModel gives the view a new selection model, while the relay is tied to the one made at
    // construction, so this change is not passed on.
    EXPECT_EQ(current.count(), 0);

    // Kit-model operations do nothing with another model.
    view.RemoveAllRows();
    EXPECT_EQ(other.rowCount(), 1);
    // Items of the kit's own type exist only in its own model; for an index of another model the
    // answer is null.
    EXPECT_EQ(view.GetItem(other.index(0, 0)), nullptr);
    EXPECT_EQ(view.GetItemFlags(0, 0), Qt::NoItemFlags);
    view.AppendItems({new CTreeViewItem(nullptr)});
    EXPECT_EQ(other.rowCount(), 1);
    // Row and column operations still work through the model's interface.
    EXPECT_EQ(view.InsertRow(), 1);
    view.SetItemText(1, 0, QStringLiteral("more"));
    EXPECT_EQ(view.GetItemText(1, 0), QStringLiteral("more"));
}

TEST_F(TableFixture, GivenItsOwnModelBackTheViewKeepsIt)
{
    Fill(2);
    CTreeViewModel* own = view.GetOwnModel();
    ASSERT_NE(own, nullptr);
    QSignalSpy current(&view, &CTableView::currentItemChanged);
    // Hands the view the model it already has. This must not count as a replacement: the own-model
    // pointer stays set and the rows stay in place.
    view.setModel(view.model());
    EXPECT_EQ(view.GetOwnModel(), own);
    EXPECT_EQ(view.model(), own);
    EXPECT_EQ(view.RowCount(), 2);
    EXPECT_EQ(view.GetItemText(1, 2), QStringLiteral("1/2"));
    EXPECT_EQ(view.InsertRow(), 2);
    view.SetItemText(2, 0, QStringLiteral("more"));
    EXPECT_EQ(view.GetItemText(2, 0), QStringLiteral("more"));
    // The selection model stays the one made at construction, so the relay still runs.
    view.setCurrentIndex(view.GetModelIndex(1, 0));
    EXPECT_EQ(current.count(), 1);
}

TEST_F(TableFixture, HeaderCheckStateIsRelayed)
{
    Fill(2);
    // Gives the header a check state to start from. The spy is created afterwards, so this call is
    // not counted.
    view.SetHeaderCheckState(0, false);
    QSignalSpy spy(&view, &CTableView::SignalHeaderCheckStateChanged);
    view.SetItemCheckState(0, 0, true);
    view.SetItemCheckState(1, 0, false);
    ASSERT_EQ(spy.count(), 1);
    // One of the two rows is checked, so the header reports 1, Qt::PartiallyChecked. The two calls
    // together bring just this one signal.
    EXPECT_EQ(spy.at(0).at(0).toInt(), 1);
}

}  // namespace
