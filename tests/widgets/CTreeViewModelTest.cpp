// The kit's item model: storage by role, flags, header data, row and column
// operations, and QAbstractItemModelTester over every kind of change.
#include "widgets/CTreeViewItem.h"
#include "widgets/CTreeViewModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTreeView>

#include <functional>
#include <vector>

namespace {

// The tester is attached to the empty model before anything is changed, so it follows each
// insertion, removal and value change a test makes. In Fatal mode an inconsistency ends the whole
// test process instead of failing one expectation.
class TreeViewModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tester =
            std::make_unique<QAbstractItemModelTester>(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    // Two columns, groups with children.
    void Fill(int groups, int children)
    {
        // Builds groups "G0", "G1" and so on with check state 0 in column 0. Children hold
        // "S<group>.<child>" in column 0 and their own number in column 1, so Fill(2, 2) gives the
        // second child of the second group the cells "S1.1" and 1. Tests rely on these exact
        // values. A failed assertion leaves only Fill, not the test that called it.
        ASSERT_TRUE(model.insertColumns(0, 2));
        ASSERT_TRUE(model.insertRows(0, groups));
        for (int g = 0; g < groups; ++g) {
            const QModelIndex group = model.index(g, 0);
            model.setData(group, QStringLiteral("G%1").arg(g));
            model.setData(group, 0, Qt::CheckStateRole);
            if (children > 0) {
                ASSERT_TRUE(model.insertRows(0, children, group));
            }
            for (int c = 0; c < children; ++c) {
                model.setData(model.index(c, 0, group), QStringLiteral("S%1.%2").arg(g).arg(c));
                model.setData(model.index(c, 1, group), c);
            }
        }
    }

    CTreeViewModel model;
    // Declared after the model so that it is destroyed first and never watches a model that is
    // already gone.
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(TreeViewModelTest, StartsEmpty)
{
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
    // An invalid index stands for the invisible root item, so GetItem gives a usable item here and
    // not null.
    EXPECT_EQ(model.GetItem(QModelIndex())->GetChildCount(), 0);
    // The root offers nothing but dropping, which lets a drop land in the empty area of a view.
    EXPECT_EQ(model.flags(QModelIndex()), Qt::ItemIsDropEnabled);
}

TEST_F(TreeViewModelTest, IndexesAndParents)
{
    Fill(3, 2);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 2);
    const QModelIndex group = model.index(1, 0);
    EXPECT_EQ(model.rowCount(group), 2);
    // The column count belongs to the whole model and is the same below a group as at the top.
    EXPECT_EQ(model.columnCount(group), 2);
    const QModelIndex child = model.index(1, 1, group);
    EXPECT_EQ(model.parent(child), group);
    EXPECT_FALSE(model.parent(group).isValid());
    EXPECT_FALSE(model.index(3, 0).isValid());
    EXPECT_FALSE(model.index(0, -1).isValid());
    // The column is not compared with the column count.
    EXPECT_TRUE(model.index(0, 5).isValid());
    EXPECT_EQ(model.GetItem(child)->GetRow(), 1);
}

TEST_F(TreeViewModelTest, EditRoleIsTheDisplayRole)
{
    Fill(1, 0);
    const QModelIndex cell = model.index(0, 1);
    EXPECT_TRUE(model.setData(cell, QStringLiteral("edit"), Qt::EditRole));
    EXPECT_EQ(model.data(cell, Qt::DisplayRole).toString(), QStringLiteral("edit"));
    EXPECT_TRUE(model.setData(cell, QStringLiteral("show"), Qt::DisplayRole));
    EXPECT_EQ(model.data(cell, Qt::EditRole).toString(), QStringLiteral("show"));
    // A role that was never written gives an invalid value, not an empty string or zero.
    EXPECT_FALSE(model.data(model.index(0, 1), 153).isValid());
    EXPECT_FALSE(model.data(QModelIndex()).isValid());
    EXPECT_FALSE(model.setData(QModelIndex(), 1));
}

TEST_F(TreeViewModelTest, DataChangedOnlyForRealChanges)
{
    Fill(1, 0);
    QSignalSpy spy(&model, &QAbstractItemModel::dataChanged);
    const QModelIndex cell = model.index(0, 0);
    // Fill left the check state at 0. Going to 2 and back to 0 are two real changes; repeating 2
    // and rewriting "G0" are not, and return false. That makes the two signals counted below.
    EXPECT_TRUE(model.setData(cell, 2, Qt::CheckStateRole));
    EXPECT_FALSE(model.setData(cell, 2, Qt::CheckStateRole));
    EXPECT_TRUE(model.setData(cell, 0, Qt::CheckStateRole));
    EXPECT_FALSE(model.setData(cell, QStringLiteral("G0"), Qt::EditRole));
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).value<QModelIndex>(), cell);
    EXPECT_EQ(spy.at(0).at(1).value<QModelIndex>(), cell);

    // An invalid value removes the role.
    EXPECT_TRUE(model.setData(cell, QVariant(), Qt::CheckStateRole));
    EXPECT_FALSE(model.data(cell, Qt::CheckStateRole).isValid());
    // The role is already gone, so removing it once more is no change.
    EXPECT_FALSE(model.setData(cell, QVariant(), Qt::CheckStateRole));
}

TEST_F(TreeViewModelTest, ValuesBeyondTheColumnsAreKeptInTheRow)
{
    Fill(1, 0);
    const QModelIndex far = model.index(0, 7);
    QSignalSpy spy(&model, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(model.setData(far, QStringLiteral("hidden")));
    // The value is stored and setData returns true, but no signal is sent, as the cell lies beyond
    // the two columns that views know of.
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(model.data(far).toString(), QStringLiteral("hidden"));
    EXPECT_EQ(model.columnCount(), 2);
    // Column 5 lies between the real columns and the written column 7; it can be read and has no
    // value.
    EXPECT_FALSE(model.data(model.index(0, 5)).isValid());
}

TEST_F(TreeViewModelTest, FlagsDefaultAndStored)
{
    Fill(1, 0);
    CTreeViewItem* item = model.GetItem(model.index(0, 0));
    // Nothing has been stored for this cell, so this is the default set of flags.
    EXPECT_EQ(int(model.flags(model.index(0, 1))), 57);
    item->SetFlags(1, Qt::ItemIsEnabled | Qt::ItemIsEditable);
    EXPECT_EQ(model.flags(model.index(0, 1)), Qt::ItemIsEnabled | Qt::ItemIsEditable);
    // Stored flags can also be read as ordinary item data under role 31.
    EXPECT_EQ(model.data(model.index(0, 1), 31).toInt(), int(Qt::ItemIsEnabled | Qt::ItemIsEditable));
    item->SetFlags(0, Qt::NoItemFlags);
    // A stored 0 must be told apart from "nothing stored"; otherwise a cell with all flags taken
    // away would fall back to the default of 57.
    EXPECT_EQ(int(model.flags(model.index(0, 0))), 0);
}

TEST_F(TreeViewModelTest, HeaderData)
{
    QSignalSpy spy(&model, &QAbstractItemModel::headerDataChanged);
    // There is no column yet, so there is no place for a header: the call is refused and sends no
    // signal.
    EXPECT_FALSE(model.setHeaderData(0, Qt::Horizontal, QStringLiteral("Name")));
    EXPECT_EQ(spy.count(), 0);
    ASSERT_TRUE(model.insertColumns(0, 2));
    EXPECT_TRUE(model.setHeaderData(1, Qt::Horizontal, QStringLiteral("Name")));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).isValid());
    EXPECT_TRUE(model.setHeaderData(0, Qt::Horizontal, 1, Qt::CheckStateRole));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), 1);
    EXPECT_FALSE(model.headerData(1, Qt::Vertical).isValid());
    // Alignment has a default for both orientations, so it is valid even where no header text
    // exists.
    EXPECT_EQ(model.headerData(1, Qt::Vertical, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_FALSE(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    // One signal for each of the two accepted calls; the refused one at the start adds none.
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(TreeViewModelTest, InsertColumnsChecksItsPosition)
{
    // A position may run from 0 to the current column count inclusive. With no columns only 0 is
    // allowed; with two columns, 2 appends.
    EXPECT_FALSE(model.insertColumns(1, 1));
    EXPECT_FALSE(model.insertColumns(-1, 1));
    EXPECT_TRUE(model.insertColumns(0, 2));
    EXPECT_TRUE(model.insertColumns(2, 1));
    EXPECT_EQ(model.columnCount(), 3);
}

TEST_F(TreeViewModelTest, InsertedColumnPushesTheCellsOfEveryRowRight)
{
    Fill(2, 2);
    const QModelIndex group = model.index(1, 0);
    // A persistent index is adjusted by the model during structural changes, as a view's selection
    // is. It shows whether the announced move and the actual move of the cells agree.
    const QPersistentModelIndex kept(model.index(1, 1, group));
    ASSERT_EQ(kept.data().toInt(), 1);
    ASSERT_TRUE(model.setHeaderData(0, Qt::Horizontal, QStringLiteral("Name")));

    ASSERT_TRUE(model.insertColumns(0, 1));
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_TRUE(model.headerData(0, Qt::Horizontal).toString().isEmpty());
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
    // Top-level rows: the new column is empty, the old cells moved one column on.
    EXPECT_FALSE(model.data(model.index(1, 0)).isValid());
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), QStringLiteral("G1"));
    EXPECT_EQ(model.data(model.index(1, 1), Qt::CheckStateRole).toInt(), 0);
    // Child rows likewise, and a persistent index still shows its own cell.
    EXPECT_FALSE(model.data(model.index(1, 0, group)).isValid());
    EXPECT_EQ(model.data(model.index(1, 1, group)).toString(), QStringLiteral("S1.1"));
    EXPECT_EQ(model.data(model.index(1, 2, group)).toInt(), 1);
    // The index went from column 1 to 2 and still reads 1. Had only the cells or only the index
    // moved, it would now show a neighbour's value.
    EXPECT_EQ(kept.column(), 2);
    EXPECT_EQ(kept.data().toInt(), 1);

    // A column appended after the last one moves nothing.
    ASSERT_TRUE(model.insertColumns(3, 1));
    EXPECT_EQ(model.data(model.index(1, 2, group)).toInt(), 1);
    EXPECT_FALSE(model.data(model.index(1, 3, group)).isValid());
}

TEST_F(TreeViewModelTest, InsertAndRemoveRowsCheckTheirRange)
{
    Fill(2, 0);
    // With two rows, 2 is the last valid insert position, so 3 is refused while the append at 2
    // further down works.
    EXPECT_FALSE(model.insertRows(3, 1));
    EXPECT_FALSE(model.insertRows(-1, 1));
    EXPECT_FALSE(model.removeRows(0, 0));
    // The range has to fit as a whole: starting at 1, two rows would reach row 2, which does not
    // exist. Nothing is removed, not even the part that would fit.
    EXPECT_FALSE(model.removeRows(1, 2));
    EXPECT_FALSE(model.removeRows(-1, 1));
    EXPECT_TRUE(model.insertRows(2, 2));
    EXPECT_EQ(model.rowCount(), 4);
    // Takes rows 1 to 3 of four, the last group and both appended rows, and leaves only "G0".
    EXPECT_TRUE(model.removeRows(1, 3));
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("G0"));
}

TEST_F(TreeViewModelTest, InsertItemsKeepsTheirOrderAndData)
{
    Fill(4, 1);
    QSignalSpy spy(&model, &QAbstractItemModel::rowsInserted);
    QList<CTreeViewItem*> items;
    for (int i = 0; i < 3; ++i) {
        // The items are built without a parent, each with a child of its own, so the insertion has
        // to link complete subtrees into the model.
        auto* item = new CTreeViewItem(nullptr);
        item->SetData(0, Qt::DisplayRole, QStringLiteral("N%1").arg(i));
        auto* child = new CTreeViewItem(nullptr);
        child->SetData(0, Qt::DisplayRole, QStringLiteral("C%1").arg(i));
        item->InsertChildren(0, QList<CTreeViewItem*>{child});
        items.append(item);
    }
    EXPECT_TRUE(model.InsertItems(3, items));
    // The three items are announced as one block, rows 3 to 5, and not as three separate
    // insertions. "G3" moves from row 3 to row 6.
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(1).toInt(), 3);
    EXPECT_EQ(spy.at(0).at(2).toInt(), 5);
    for (int i = 0; i < 3; ++i) {
        const QModelIndex row = model.index(3 + i, 0);
        EXPECT_EQ(row.data().toString(), QStringLiteral("N%1").arg(i));
        EXPECT_EQ(model.index(0, 0, row).data().toString(), QStringLiteral("C%1").arg(i));
        EXPECT_EQ(model.parent(model.index(0, 0, row)), row);
    }
    EXPECT_EQ(model.index(6, 0).data().toString(), QStringLiteral("G3"));

    auto* late = new CTreeViewItem(nullptr);
    // A refused insertion does not take the items over, so the caller still owns them and has to
    // delete them.
    EXPECT_FALSE(model.InsertItems(99, {late}));
    delete late;
}

TEST_F(TreeViewModelTest, RemoveAllEmptiesAndResets)
{
    Fill(3, 2);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.RemoveAll();
    EXPECT_EQ(model.rowCount(), 0);
    // Only the rows go; the columns stay and the model can be filled again at once.
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(reset.count(), 1);
    model.RemoveAll();
    // A reset is sent even when there was nothing left to remove.
    EXPECT_EQ(reset.count(), 2);
}

TEST(TreeViewModelViewTest, InsertedRowsAreExpandedInTheOwningView)
{
    QTreeView view;
    auto* model = new CTreeViewModel(&view);
    // A view can expand only indexes of its own model, so the model is set before the rows are
    // inserted.
    view.setModel(model);
    ASSERT_TRUE(model->insertColumns(0, 1));
    ASSERT_TRUE(model->insertRows(0, 1));
    ASSERT_TRUE(model->insertRows(0, 1, model->index(0, 0)));
    // Inserting a child below the row must leave that row open in the view that was passed to the
    // model's constructor.
    EXPECT_TRUE(view.isExpanded(model->index(0, 0)));

    // A model without a view expands nothing and still works.
    CTreeViewModel loose;
    QAbstractItemModelTester tester(&loose, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_TRUE(loose.insertColumns(0, 1));
    EXPECT_TRUE(loose.insertRows(0, 2));
}

TEST(TreeViewItemTest, FlagChangesStepByStep)
{
    // Each step starts from the result of the one before.
    struct Step {
        const char* what;
        std::function<void(CTreeViewItem&)> change;
        int flags;
    };
    // Flags are changed bit by bit: 57 without the 32 of Qt::ItemIsEnabled is 25, and enabling
    // again gives 57. After 0 has been stored, enabling gives 32 alone, because the change builds
    // on the stored value and not on the default. The order of the steps matters, as they share
    // one item.
    const std::vector<Step> steps = {
        {"fresh", [](CTreeViewItem&) {}, 57},
        {"disabled", [](CTreeViewItem& i) { i.SetFlag(0, false, Qt::ItemIsEnabled); }, 25},
        {"enabled again", [](CTreeViewItem& i) { i.SetItemEnabled(0, true); }, 57},
        {"editable", [](CTreeViewItem& i) { i.SetFlag(0, true, Qt::ItemIsEditable); }, 57 | Qt::ItemIsEditable},
        {"stored 0", [](CTreeViewItem& i) { i.SetFlags(0, Qt::NoItemFlags); }, 0},
        {"enabled from 0", [](CTreeViewItem& i) { i.SetItemEnabled(0, true); }, Qt::ItemIsEnabled},
    };
    CTreeViewItem item(nullptr);
    for (const Step& step : steps) {
        step.change(item);
        EXPECT_EQ(int(item.GetFlags(0)), step.flags) << step.what;
    }
    // Other columns keep the default.
    EXPECT_EQ(int(item.GetFlags(1)), 57);
}

TEST(TreeViewItemTest, WritingAFarColumnGrowsTheRowAndKeepsOneValuePerRole)
{
    CTreeViewItem item(nullptr);
    // Writing column 5 of an item without columns succeeds and makes the row long enough. It is
    // written under the edit role and read under the display role, which share one value.
    EXPECT_TRUE(item.SetData(5, Qt::EditRole, QStringLiteral("five")));
    EXPECT_EQ(item.GetData(5, Qt::DisplayRole).toString(), QStringLiteral("five"));
    for (int column = 0; column < 5; ++column)
        EXPECT_FALSE(item.GetData(column, Qt::DisplayRole).isValid()) << column;
    // Reading beyond the grown row gives an invalid value.
    EXPECT_FALSE(item.GetData(7, Qt::DisplayRole).isValid());

    // The columns in between exist: writing one leaves column 5 alone.
    item.SetText(2, QStringLiteral("two"));
    EXPECT_EQ(item.GetData(2, Qt::EditRole).toString(), QStringLiteral("two"));
    EXPECT_EQ(item.GetData(5, Qt::EditRole).toString(), QStringLiteral("five"));
    item.SetText(5, QStringLiteral("FIVE"));
    EXPECT_EQ(item.GetData(5, Qt::DisplayRole).toString(), QStringLiteral("FIVE"));
}

TEST(TreeViewItemTest, InsertChildAndRemoveColumnsCheckTheirRange)
{
    CTreeViewItem root(nullptr);
    auto* child = new CTreeViewItem(nullptr);
    EXPECT_FALSE(root.InsertChild(1, child));
    EXPECT_FALSE(root.InsertChild(-1, child));
    // The two refused calls left the child untouched, so the same pointer can still be inserted.
    ASSERT_TRUE(root.InsertChild(0, child));
    child->SetParent(&root);
    EXPECT_EQ(root.GetChild(0), child);
    EXPECT_EQ(child->GetRow(), 0);

    ASSERT_TRUE(root.InsertColumns(0, 3));
    // Columns 2 and 3 would be needed, but only 0 to 2 exist; the count stays at 3.
    EXPECT_FALSE(root.RemoveColumns(2, 2));
    EXPECT_FALSE(root.RemoveColumns(-1, 1));
    EXPECT_EQ(root.GetColumnCount(), 3);
    EXPECT_TRUE(root.RemoveColumns(1, 2));
    EXPECT_EQ(root.GetColumnCount(), 1);
}

TEST_F(TreeViewModelTest, RemovedColumnsTakeTheirCellsAlong)
{
    Fill(2, 2);
    ASSERT_TRUE(model.insertColumns(2, 1));
    const QModelIndex group = model.index(1, 0);
    // Marks a cell behind the column that is about to be removed, so that its move from column 2
    // to column 1 can be seen.
    model.setData(model.index(0, 2, group), QStringLiteral("third"));
    ASSERT_TRUE(model.setHeaderData(1, Qt::Horizontal, QStringLiteral("Number")));

    QSignalSpy removed(&model, &QAbstractItemModel::columnsRemoved);
    ASSERT_TRUE(model.removeColumns(1, 1));
    // At least one signal is asked for, not exactly one, so the test also holds if the removal is
    // announced for more than one parent.
    EXPECT_GE(removed.count(), 1);
    EXPECT_EQ(model.columnCount(), 2);
    // The header "Number" went with its column. Column 1 is now the former column 2, which never
    // had a header text.
    EXPECT_TRUE(model.headerData(1, Qt::Horizontal).toString().isEmpty());
    // Cells after the removed column move back, in every row.
    EXPECT_EQ(model.data(model.index(0, 0, group)).toString(), QStringLiteral("S1.0"));
    EXPECT_EQ(model.data(model.index(0, 1, group)).toString(), QStringLiteral("third"));
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), QStringLiteral("G1"));
    EXPECT_EQ(model.rowCount(), 2);
}

TEST_F(TreeViewModelTest, RemovingTheLastColumnRemovesEveryRow)
{
    Fill(3, 2);
    QSignalSpy rowsRemoved(&model, &QAbstractItemModel::rowsRemoved);
    ASSERT_TRUE(model.removeColumns(0, 1));
    // One column is left, so the rows still have something to show and stay.
    EXPECT_EQ(model.rowCount(), 3);
    ASSERT_TRUE(model.removeColumns(0, 1));
    EXPECT_EQ(model.columnCount(), 0);
    EXPECT_EQ(model.rowCount(), 0);
    // With the last column gone the three groups are removed in one announcement, rows 0 to 2;
    // their children are not announced separately.
    ASSERT_EQ(rowsRemoved.count(), 1);
    EXPECT_EQ(rowsRemoved.at(0).at(2).toInt(), 2);
}

TEST_F(TreeViewModelTest, OutOfRangeChangesAnnounceNothing)
{
    Fill(2, 1);
    // These signals come before a change. If one were sent for a call that is then refused, views
    // would prepare for a change that never arrives, so the counts must stay at 0.
    QSignalSpy aboutRows(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    QSignalSpy aboutColumns(&model, &QAbstractItemModel::columnsAboutToBeRemoved);
    QSignalSpy aboutInsert(&model, &QAbstractItemModel::rowsAboutToBeInserted);
    EXPECT_FALSE(model.removeRows(0, 0));
    EXPECT_FALSE(model.removeRows(2, 1));
    // The group has a single child, so the range is checked against the given parent and not
    // against the two top-level rows.
    EXPECT_FALSE(model.removeRows(0, 2, model.index(0, 0)));
    EXPECT_FALSE(model.removeColumns(1, 2));
    EXPECT_FALSE(model.removeColumns(0, 0));
    auto* item = new CTreeViewItem(nullptr);
    EXPECT_FALSE(model.InsertItem(item, 3));
    // The position 3 is past the end of two rows; the refused item still belongs to the caller.
    delete item;
    EXPECT_EQ(aboutRows.count(), 0);
    EXPECT_EQ(aboutColumns.count(), 0);
    EXPECT_EQ(aboutInsert.count(), 0);
    EXPECT_EQ(model.rowCount(), 2);
}

TEST(TreeViewModelViewTest, InsertItemAnnouncesOneRowAndExpandsIt)
{
    QTreeView first;
    QTreeView second;
    // The model is a child of the first view and also a local variable. It is declared after the
    // views so that it is destroyed before them; otherwise the view would delete an object on the
    // stack.
    CTreeViewModel model(&first);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.SetTreeView(&second);
    model.SetTreeView(nullptr);
    second.setModel(&model);
    ASSERT_TRUE(model.insertColumns(0, 1));
    ASSERT_TRUE(model.insertRows(0, 2));

    auto* item = new CTreeViewItem(nullptr);
    item->SetText(0, QStringLiteral("new"));
    auto* child = new CTreeViewItem(nullptr);
    child->SetText(0, QStringLiteral("child"));
    item->InsertChildren(0, QList<CTreeViewItem*>{child});

    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    // The item goes between the two existing rows. It already has a child, so the row can be
    // expanded as soon as it is in the model.
    ASSERT_TRUE(model.InsertItem(item, 1));
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 1);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 1);
    const QModelIndex row = model.index(1, 0);
    EXPECT_EQ(row.data().toString(), QStringLiteral("new"));
    // The item was created without a parent; the insertion makes the root its parent.
    EXPECT_EQ(model.GetItem(row)->GetParent(), model.GetItem(QModelIndex()));
    EXPECT_EQ(model.index(0, 0, row).data().toString(), QStringLiteral("child"));
    // The view given last (a null one changes nothing) expands the row.
    EXPECT_TRUE(second.isExpanded(row));
    EXPECT_FALSE(first.isExpanded(row));
}

}  // namespace
