// Tree views: check propagation, expansion summary and band, row insertion by
// index, and the draggable group/stream tree with its "Group/Stream" payload.
#include "widgets/CTreeView.h"
#include "widgets/CTreeViewDelegate.h"
#include "widgets/CTreeViewModel.h"
#include "widgets/TreeView.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

namespace {

// Exercises the tree widgets through two fixtures: one fills a view's own model and drives check
// states, the other shows a draggable tree over a QStandardItemModel and feeds it mouse events.
// Check tests write a state and then read the rows above and below it, and later steps build on
// the states left by earlier ones. Drag tests press and move on the viewport, then look for a
// QDrag among the children of the tree. Tests that click or drag wait for an exposed window first,
// because their points come from visualRect.
class CheckFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Attached before the first row goes in, so the filling itself is checked too; in Fatal
        // mode a broken model rule ends the program at once.
        tester = std::make_unique<QAbstractItemModelTester>(view.model(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        view.SetHeaderLabels({QStringLiteral("Name")});
        model = view.model();
        // Group 0 with a check state, group 1 without; three streams each, all unchecked.
        for (int g = 0; g < 2; ++g) {
            model->insertRow(g);
            const QModelIndex group = model->index(g, 0);
            model->setData(group, QStringLiteral("group %1").arg(g));
            // Writing 0 gives the group an unchecked state, which is not the same as having none:
            // group 1 skips this line and keeps an invalid variant for the role.
            if (g == 0) model->setData(group, 0, Qt::CheckStateRole);
            model->insertRows(0, 3, group);
            for (int s = 0; s < 3; ++s) {
                model->setData(model->index(s, 0, group), QStringLiteral("stream %1").arg(s));
                model->setData(model->index(s, 0, group), 0, Qt::CheckStateRole);
            }
        }
        // A camera channel under stream 0 of group 1.
        const QModelIndex stream = Stream(1, 0);
        model->insertRow(0, stream);
        model->setData(model->index(0, 0, stream), 0, Qt::CheckStateRole);
    }

    QModelIndex Group(int g) { return model->index(g, 0); }
    QModelIndex Stream(int g, int s) { return model->index(s, 0, Group(g)); }
    // 0 is unchecked, 1 partial and 2 checked, as in Qt::CheckState. A row with no check state
    // also gives 0, because an invalid variant converts to 0; a test for a missing state must ask
    // isValid.
    int State(const QModelIndex& index) { return index.data(Qt::CheckStateRole).toInt(); }
    void Set(const QModelIndex& index, bool checked) { view.SetItemCheckState(index, checked); }

    CTreeView view;
    QAbstractItemModel* model = nullptr;
    // Declared after the view, so it is destroyed first and does not outlive the model it watches.
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// Follows group 0 down and up again. With its streams at 2, 0, 2 the group shows 1, at 0, 0, 2
// still 1, and only at 0, 0, 0 does it fall to 0.
TEST_F(CheckFixture, GroupChecksAndUnchecksItsStreams)
{
    Set(Group(0), true);
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(State(Stream(0, s)), 2);

    Set(Stream(0, 1), false);
    EXPECT_EQ(State(Group(0)), 1);
    EXPECT_EQ(State(Stream(0, 0)), 2);
    Set(Stream(0, 0), false);
    EXPECT_EQ(State(Group(0)), 1);
    Set(Stream(0, 2), false);
    EXPECT_EQ(State(Group(0)), 0);

    // Checking the streams one by one checks the group with the last one.
    Set(Stream(0, 0), true);
    EXPECT_EQ(State(Group(0)), 1);
    Set(Stream(0, 1), true);
    Set(Stream(0, 2), true);
    EXPECT_EQ(State(Group(0)), 2);

    Set(Group(0), false);
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(State(Stream(0, s)), 0);
}

TEST_F(CheckFixture, ParentWithoutCheckStateIsLeftAlone)
{
    Set(Stream(1, 1), true);
    EXPECT_FALSE(Group(1).data(Qt::CheckStateRole).isValid());
    EXPECT_EQ(State(Stream(1, 0)), 0);
    EXPECT_EQ(State(Stream(1, 2)), 0);

    // Without a checked parent, checking a stream does not reach its children either.
    const QModelIndex channel = model->index(0, 0, Stream(1, 0));
    Set(Stream(1, 0), true);
    EXPECT_EQ(State(channel), 0);
    // Checking the only child checks its stream; unchecking the stream unchecks the child.
    Set(Stream(1, 0), false);
    Set(channel, true);
    EXPECT_EQ(State(Stream(1, 0)), 2);
    // The two directions differ here: checking this stream left the channel alone, while
    // unchecking it clears the channel, which stood at 2.
    Set(Stream(1, 0), false);
    EXPECT_EQ(State(channel), 0);
}

TEST_F(CheckFixture, PartialStateChangesNothing)
{
    view.SetItemCheckState(Stream(0, 0), true);
    ASSERT_EQ(State(Group(0)), 1);
    // The streams now hold 2, 1, 0, so the group stays at 1 and the partial value does not spread
    // to its neighbours.
    model->setData(Stream(0, 1), 1, Qt::CheckStateRole);
    EXPECT_EQ(State(Group(0)), 1);
    EXPECT_EQ(State(Stream(0, 0)), 2);
    model->setData(Group(0), 1, Qt::CheckStateRole);
    EXPECT_EQ(State(Stream(0, 0)), 2);
    EXPECT_EQ(State(Stream(0, 2)), 0);
}

TEST_F(CheckFixture, GivenItsOwnModelBackTheTreeKeepsItAndItsChecks)
{
    QAbstractItemModel* own = view.model();
    // Handing the view the model it already uses must neither replace nor empty it; the later
    // reads go through the fixture's pointer to that model.
    view.setModel(own);
    EXPECT_EQ(view.model(), own);
    EXPECT_EQ(view.GetOwnModel(), own);
    ASSERT_EQ(model->rowCount(Group(0)), 3);
    EXPECT_TRUE(view.isExpanded(Group(0)));
    // The check propagation still runs, once per change.
    Set(Group(0), true);
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(State(Stream(0, s)), 2);
    Set(Stream(0, 1), false);
    EXPECT_EQ(State(Group(0)), 1);
}

TEST_F(CheckFixture, IndexFormsOfTextAndRemoval)
{
    view.SetItemText(Stream(0, 1), QStringLiteral("renamed"));
    EXPECT_EQ(Stream(0, 1).data().toString(), QStringLiteral("renamed"));
    EXPECT_FALSE(Stream(0, 1).data(Qt::ToolTipRole).isValid());
    // Column 1 is created on demand.
    view.SetItemText(model->index(1, 1, Group(0)), QStringLiteral("10.0.0.2"));
    EXPECT_EQ(model->columnCount(), 2);
    EXPECT_EQ(model->index(1, 1, Group(0)).data().toString(), QStringLiteral("10.0.0.2"));
    view.SetItemText(QModelIndex(), QStringLiteral("ignored"));

    view.RemoveRow(Stream(0, 0));
    EXPECT_EQ(model->rowCount(Group(0)), 2);
    // The rows behind the removed one move up: the stream renamed at row 1 is now found at row 0.
    EXPECT_EQ(Stream(0, 0).data().toString(), QStringLiteral("renamed"));
    view.RemoveRow(QModelIndex());
    EXPECT_EQ(model->rowCount(), 2);
}

TEST(TreeViewRowsTest, InsertRowAfter)
{
    CTreeView view;
    QAbstractItemModelTester tester(view.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // With no row to follow, the new row goes to the end of the top level. In an empty tree that
    // is row 0, and the one column comes into being with it.
    const QModelIndex first = view.InsertRowAfter(QModelIndex(), QString(), QIcon());
    EXPECT_EQ(view.model()->columnCount(), 1);
    ASSERT_TRUE(first.isValid());
    EXPECT_EQ(first.row(), 0);
    const QModelIndex second = view.InsertRowAfter(QModelIndex(), QString(), QIcon());
    EXPECT_EQ(second.row(), 1);

    // The second row was added behind first, so first still names row 0 and can serve as the
    // parent.
    view.model()->insertRows(0, 2, first);
    const QModelIndex child = view.model()->index(0, 0, first);
    const QModelIndex after = view.InsertRowAfter(child, QStringLiteral("x"), QIcon());
    EXPECT_EQ(after.row(), 1);
    EXPECT_EQ(after.parent(), first);
    EXPECT_EQ(view.model()->rowCount(first), 3);
}

// The summary is 2 with both groups open, 1 with only one of them open, and 0 with both closed or
// with the view's empty initial model.
TEST(TreeViewExpandTest, ExpandStateSummary)
{
    CTreeView view;
    EXPECT_EQ(view.GetExpandState(), 0);
    QStandardItemModel model;
    for (int g = 0; g < 2; ++g) {
        auto* group = new QStandardItem(QStringLiteral("g%1").arg(g));
        group->appendRow(new QStandardItem(QStringLiteral("s")));
        model.appendRow(group);
    }
    view.setModel(&model);
    EXPECT_EQ(view.GetExpandState(), 2);  // the view expands every row of a new model
    view.collapse(model.index(0, 0));
    EXPECT_EQ(view.GetExpandState(), 1);
    view.collapseAll();
    EXPECT_EQ(view.GetExpandState(), 0);
    view.setModel(nullptr);
    // With no model at all the answer is 1, unlike the 0 of the empty model at the start.
    EXPECT_EQ(view.GetExpandState(), 1);
}

// Tries both edges of the toggling band at the right end of a row. For a row with left 0 and width
// 300, x = 278 and x = 297 toggle, while 277, 298 and 299 do not.
TEST(TreeViewExpandTest, ReleaseInTheRightBandToggles)
{
    CTreeView view;
    view.resize(300, 200);
    QStandardItemModel model;
    for (int g = 0; g < 2; ++g) {
        auto* group = new QStandardItem(QStringLiteral("group %1").arg(g));
        group->appendRow(new QStandardItem(QStringLiteral("stream")));
        model.appendRow(group);
    }
    view.setModel(&model);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QModelIndex group = model.index(0, 0);
    view.setCurrentIndex(group);
    ASSERT_TRUE(view.isExpanded(group));
    const QRect r = view.visualRect(group);
    const int y = r.center().y();
    QWidget* viewport = view.viewport();

    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(r.left() + r.width() - 22, y));
    EXPECT_FALSE(view.isExpanded(group));
    QTest::mouseClick(viewport, Qt::RightButton, {}, QPoint(r.right() - 2, y));
    EXPECT_TRUE(view.isExpanded(group));
    // The group is open before each of these clicks and must stay so: two points beyond the band,
    // one just before it and the middle of the row.
    for (int x : {r.right() - 1, r.right(), r.left() + r.width() - 23, r.center().x()}) {
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(x, y));
        EXPECT_TRUE(view.isExpanded(group)) << x;
    }
}

class DragFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int g = 0; g < 3; ++g) {
            auto* group = new QStandardItem(QStringLiteral("Group %1").arg(g));
            for (int s = 0; s < 2; ++s)
                group->appendRow(new QStandardItem(QStringLiteral("Stream %1.%2").arg(g).arg(s)));
            model.appendRow(group);
        }
        tree.setModel(&model);
        tree.resize(300, 400);
        tree.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    }

    void TearDown() override { qDeleteAll(tree.findChildren<QDrag*>()); }

    // Presses at the item and moves far enough to start a drag; the drag made, or null.
    QDrag* DragFrom(const QPoint& start)
    {
        // Earlier drags are deleted first, or findChild could return one of them for a move that
        // started none. The pointer returned by the previous call is dead from here on.
        qDeleteAll(tree.findChildren<QDrag*>());
        QWidget* viewport = tree.viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        // Two pixels beyond Qt's threshold: with a distance of 10 the pointer moves 12 to the
        // right, on the same row.
        const QPoint to = start + QPoint(QApplication::startDragDistance() + 2, 0);
        // No button changes during a move, hence NoButton; the argument after it says that the
        // left button is held down, as in a real drag.
        QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QDrag* drag = tree.findChild<QDrag*>();
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
        return drag;
    }

    QPoint Centre(const QModelIndex& index) { return tree.visualRect(index).center(); }

    QStandardItemModel model;
    TreeView tree;
};

TEST_F(DragFixture, LooksOfTheDraggableTree)
{
    EXPECT_TRUE(tree.header()->isHidden());
    EXPECT_EQ(tree.indentation(), 0);
    EXPECT_NE(qobject_cast<CTreeViewDelegate*>(tree.itemDelegate()), nullptr);
}

TEST_F(DragFixture, GroupPayload)
{
    QDrag* drag = DragFrom(Centre(model.index(2, 0)));
    ASSERT_NE(drag, nullptr);
    ASSERT_NE(drag->mimeData(), nullptr);
    EXPECT_EQ(drag->mimeData()->formats(), QStringList({QStringLiteral("Group/Stream")}));
    // Two four-byte fields, the group row and then the stream row. Group 2 gives 02 00 00 00, and
    // the missing stream gives FF 00 00 00, the form that -1 takes. The length 8 must be spelled
    // out, since the zero bytes would end a plain C string.
    EXPECT_EQ(drag->mimeData()->data(QStringLiteral("Group/Stream")),
              QByteArray("\x02\x00\x00\x00\xFF\x00\x00\x00", 8));
    EXPECT_EQ(drag->pixmap().toImage(), QPixmap(QStringLiteral(":/images/Import/GroupList/group.png")).toImage());
    EXPECT_EQ(tree.currentIndex(), model.index(2, 0));
}

TEST_F(DragFixture, StreamPayload)
{
    const QModelIndex stream = model.index(1, 0, model.index(0, 0));
    QDrag* drag = DragFrom(Centre(stream));
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->mimeData()->data(QStringLiteral("Group/Stream")),
              QByteArray("\x00\x00\x00\x00\x01\x00\x00\x00", 8));
    EXPECT_EQ(drag->pixmap().toImage(), QPixmap(QStringLiteral(":/images/public/TreeView/camera.png")).toImage());
    EXPECT_EQ(tree.currentIndex(), stream);
}

TEST_F(DragFixture, NoDragFromEmptySpaceOrForbiddenItems)
{
    EXPECT_EQ(DragFrom(QPoint(20, tree.viewport()->height() - 4)), nullptr);
    model.item(1)->setDragEnabled(false);
    EXPECT_EQ(DragFrom(Centre(model.index(1, 0))), nullptr);
    // A short move is no drag either.
    QWidget* viewport = tree.viewport();
    // DragFrom moves past the threshold by design, so the short move is written out here.
    QTest::mousePress(viewport, Qt::LeftButton, {}, Centre(model.index(0, 0)));
    const QPoint to = Centre(model.index(0, 0)) + QPoint(1, 0);
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    EXPECT_EQ(tree.findChild<QDrag*>(), nullptr);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
}

// A tree filled through its own row methods, without a setModel call, starts no drag for a press
// and a long move; the fixture's tree takes no part.
TEST_F(DragFixture, OtherModelsAreNotDragged)
{
    TreeView kit;
    kit.SetHeaderLabels({QStringLiteral("Name")});
    kit.InsertRow();
    kit.SetItemText(0, 0, QStringLiteral("group"));
    kit.resize(200, 200);
    kit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&kit));
    QWidget* viewport = kit.viewport();
    const QPoint start = kit.visualRect(kit.GetModelIndex(0, 0)).center();
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    const QPoint to = start + QPoint(30, 0);
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    EXPECT_EQ(kit.findChild<QDrag*>(), nullptr);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
}

TEST_F(DragFixture, DoubleClickAndContextMenuBecomeSignals)
{
    // The signals carry references: record the indexes as they come.
    QList<QModelIndex> doubleClicked;
    QList<QModelIndex> rightClicked;
    QObject::connect(&tree, &TreeView::ItemDoubleClicked, [&](QModelIndex& index) { doubleClicked.append(index); });
    QObject::connect(&tree, &TreeView::ItemRightClicked, [&](QModelIndex& index) { rightClicked.append(index); });
    // The standard signal is watched as well, to show that ItemDoubleClicked comes in place of it
    // and not in addition.
    QSignalSpy plainDoubleClicked(&tree, &QAbstractItemView::doubleClicked);
    const QModelIndex group = model.index(1, 0);
    ASSERT_TRUE(tree.isExpanded(group));
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, Centre(group));
    ASSERT_EQ(doubleClicked.count(), 1);
    EXPECT_EQ(doubleClicked.at(0), group);
    // A plain QTreeView would collapse an open group on a double click; here it stays open.
    EXPECT_TRUE(tree.isExpanded(group));
    EXPECT_EQ(plainDoubleClicked.count(), 0);

    QContextMenuEvent menu(QContextMenuEvent::Mouse, Centre(group), tree.viewport()->mapToGlobal(Centre(group)));
    QApplication::sendEvent(tree.viewport(), &menu);
    ASSERT_EQ(rightClicked.count(), 1);
    EXPECT_EQ(rightClicked.at(0), group);

    const QPoint below(5, tree.viewport()->height() - 3);
    QContextMenuEvent empty(QContextMenuEvent::Mouse, below, tree.viewport()->mapToGlobal(below));
    QApplication::sendEvent(tree.viewport(), &empty);
    EXPECT_EQ(rightClicked.count(), 1);
}

TEST(DragPayloadTest, FieldsAreLittleEndianWithTruncatingRemainders)
{
    // 258 is 1 * 256 + 2, giving 02 01, and 65536 is 1 * 256 * 256, so its 01 stands in the third
    // byte.
    EXPECT_EQ(TreeView::DragPayload(258, 65536), QByteArray("\x02\x01\x00\x00\x00\x00\x01\x00", 8));
    // A byte is the remainder by 256, and the value is then divided, rounding toward zero. For -1
    // the remainder is -1 (FF) and the quotient 0, so one FF is followed by zeros and not by three
    // more.
    EXPECT_EQ(TreeView::DragPayload(0, -1), QByteArray("\x00\x00\x00\x00\xFF\x00\x00\x00", 8));
    // -257: remainder -1 (FF), then -1 (FF), then 0.
    EXPECT_EQ(TreeView::DragPayload(-257, 7), QByteArray("\xFF\xFF\x00\x00\x07\x00\x00\x00", 8));
}

}  // namespace
