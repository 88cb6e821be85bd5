// Check-box header: the box mirrors the top-level rows, a click sets them all,
// and the connections follow the model.
#include "widgets/CHeaderView.h"
#include "widgets/CTableView.h"
#include "widgets/CTreeViewModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

namespace {

// Drives a real, shown table view and watches the check box in its header. Each test gets a fresh
// view, fills it through AddRows, reads the header's state back from the model, and paints before
// it asks for the box or clicks it. The header pointer is taken from the view in SetUp, and a
// fatal failure there skips the test body.
class HeaderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.resize(300, 200);
        view.SetHeaderLabels({QStringLiteral("Name"), QStringLiteral("Address")});
        header = view.GetHeaderView();
        ASSERT_NE(header, nullptr);
        view.show();
        // Painting and mouse events need an exposed window, so no test body starts before this.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    QAbstractItemModel* model() { return view.model(); }

    // Appends one row per entry and writes the state into column 0. A negative entry leaves the
    // cell without any check state, which is not the same as unchecked (0).
    void AddRows(std::initializer_list<int> states)
    {
        for (int state : states) {
            const int row = view.InsertRow();
            view.SetItemText(row, 0, QStringLiteral("row %1").arg(row));
            // The raw role is written instead of a bool, so the tests can also store values such
            // as 1 or 5.
            if (state >= 0) view.SetItemData(row, 0, state, Qt::CheckStateRole);
        }
    }

    // The result is an invalid QVariant while the header has no state. toInt() turns that into 0
    // as well, so tests that care about the difference ask isValid().
    QVariant HeaderState() { return model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole); }

    // grab() renders at once, without waiting for the event loop, so the box rectangle can be read
    // straight afterwards.
    void Paint() { header->viewport()->grab(); }

    void ClickBox()
    {
        Paint();
        // A fatal assertion in a helper leaves only the helper. The calling test goes on, and its
        // own signal counts then fail too.
        ASSERT_FALSE(header->GetCheckRect().isNull());
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, header->GetCheckRect().center());
    }

    CTableView view;
    CHeaderView* header = nullptr;
};

TEST_F(HeaderFixture, WithoutHeaderStateThereIsNoBox)
{
    AddRows({2, 0});
    EXPECT_FALSE(HeaderState().isValid());
    Paint();
    EXPECT_TRUE(header->GetCheckRect().isNull());
    // A null QRect has x 0 and width 0, and right() is x + width - 1, hence -1.
    EXPECT_EQ(header->GetCheckRect().right(), -1);
    QSignalSpy clicked(header, &CHeaderView::SignalHeadClicked);
    QSignalSpy section(header, &QHeaderView::sectionClicked);
    // Without a box this is an ordinary click on the first section: sectionClicked comes, the
    // header's own signal does not, and the rows stay as they were.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(section.count(), 1);
    EXPECT_EQ(view.GetItemData(1, 0, Qt::CheckStateRole).toInt(), 0);
    EXPECT_FALSE(HeaderState().isValid());
}

TEST_F(HeaderFixture, StateFollowsTheRows)
{
    // All rows at 2 give 2, and a 2 beside anything else, even a row without a state, gives 1.
    // Rows without a 2 give 0, except that {5, 5} expects 2 while {5, 0} expects 0.
    struct Case {
        std::vector<int> rows;  // -1: no check state
        int header;
    } cases[] = {
        {{2, 2, 2}, 2}, {{0, 0}, 0}, {{2, 0}, 1}, {{2, 1}, 1}, {{1, 1}, 0},
        {{2, -1}, 1},   {{5, 5}, 2}, {{5, 0}, 0}, {{}, 0},
    };
    for (const Case& c : cases) {
        view.RemoveAllRows();
        // The header starts at 2 for every case, so a case that expects 0 or 1 passes only if the
        // state was really recomputed.
        view.SetHeaderCheckState(0, true);
        for (int state : c.rows)
            AddRows({state});
        // Recomputed by the next change of a cell that holds a check state.
        if (!c.rows.empty() && c.rows.front() >= 0) {
            const int first = c.rows.front();
            // Both writes differ from what the cell holds: {2, 0} goes to {0, 0} and back to {2,
            // 0}. The last recomputation therefore sees exactly the rows of the case.
            view.SetItemData(0, 0, first == 2 ? 0 : 2, Qt::CheckStateRole);
            view.SetItemData(0, 0, first, Qt::CheckStateRole);
        } else {
            // Only the empty case comes here. It has no cell to change, so a row is added and
            // removed again, and the header must end at 0 with no rows left.
            view.InsertRow();
            view.RemoveLastRow();
        }
        EXPECT_EQ(HeaderState().toInt(), c.header) << "case with " << c.rows.size() << " rows, header " << c.header;
    }
}

TEST_F(HeaderFixture, ChangesAreReportedOnce)
{
    view.SetHeaderCheckState(0, false);
    AddRows({0, 0});
    // The spies start after the rows are in place, so they count only the changes made below.
    QSignalSpy changed(&view, &CTableView::SignalHeaderCheckStateChanged);
    QSignalSpy headerChanged(header, &CHeaderView::SignalCheckStateChanged);
    // One of two rows checked moves the header from 0 to 1; the second one moves it from 1 to 2.
    // Each step is one signal that carries the new state.
    view.SetItemCheckState(0, 0, true);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 1);
    EXPECT_EQ(headerChanged.count(), 1);
    view.SetItemCheckState(1, 0, true);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).toInt(), 2);
    // Text changes of a cell with a check state recompute without a change.
    view.SetItemText(1, 0, QStringLiteral("renamed"));
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(HeaderFixture, ClickChecksOrUnchecksAllRows)
{
    view.SetHeaderCheckState(0, false);
    AddRows({2, 0, 0});
    // A partly checked header is the starting point: the first click must lead to 2, the next from
    // 2 to 0.
    ASSERT_EQ(HeaderState().toInt(), 1);
    QSignalSpy clicked(header, &CHeaderView::SignalHeadClicked);
    QSignalSpy section(header, &QHeaderView::sectionClicked);

    ClickBox();
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 2);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(view.GetItemData(row, 0, Qt::CheckStateRole).toInt(), 2);
    EXPECT_EQ(HeaderState().toInt(), 2);
    // A click on the box still counts as a click on the section.
    EXPECT_EQ(section.count(), 1);

    ClickBox();
    EXPECT_EQ(clicked.at(1).at(0).toInt(), 0);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(view.GetItemData(row, 0, Qt::CheckStateRole).toInt(), 0);
    EXPECT_EQ(HeaderState().toInt(), 0);
}

TEST_F(HeaderFixture, BoxGeometryAndPicture)
{
    view.SetHeaderCheckState(0, true);
    Paint();
    const QRect box = header->GetCheckRect();
    EXPECT_EQ(box.size(), QSize(16, 16));
    // The box sits 3 pixels plus the view's indentation from the left edge of its section and is
    // centred vertically with integer division: a height of 25 would give y = 4.
    EXPECT_EQ(box.x(), header->sectionViewportPosition(0) + 3 + view.indentation());
    EXPECT_EQ(box.y(), (header->height() - 16) / 2);

    // The checked picture shows its accent colour inside the box.
    const QImage image = header->viewport()->grab().toImage();
    bool accent = false;
    // bottom() and right() of a QRect are still inside it, so <= visits all 16 rows and columns.
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Grey, black and white have equal channels and can't be above 150 in blue and below
            // 120 in red at once, so only a bluish pixel counts.
            if (c.blue() > 150 && c.red() < 120) accent = true;
        }
    }
    EXPECT_TRUE(accent);
}

TEST_F(HeaderFixture, EmptyModelWithHeaderState)
{
    view.SetHeaderCheckState(0, true);
    QSignalSpy changed(header, &CHeaderView::SignalCheckStateChanged);
    // Adding and removing a row brings the header from 2 to 0; the signals of that step are
    // dropped by clear() below.
    view.InsertRow();
    view.RemoveLastRow();
    EXPECT_EQ(HeaderState().toInt(), 0);
    changed.clear();

    QSignalSpy clicked(header, &CHeaderView::SignalHeadClicked);
    // With no rows to derive a state from, the click itself toggles the header, 0 to 2 to 0. Both
    // clicks are reported, but not as check state changes.
    ClickBox();
    EXPECT_EQ(HeaderState().toInt(), 2);
    ClickBox();
    EXPECT_EQ(HeaderState().toInt(), 0);
    EXPECT_EQ(clicked.count(), 2);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(HeaderFixture, OutsideStateIsKeptUntilTheRowsChange)
{
    view.SetHeaderCheckState(0, false);
    AddRows({0, 0});
    QSignalSpy changed(header, &CHeaderView::SignalCheckStateChanged);
    // Setting the header from outside neither touches the rows nor emits the change signal, so
    // header and rows disagree on purpose here.
    view.SetHeaderCheckState(0, true);
    EXPECT_EQ(HeaderState().toInt(), 2);
    EXPECT_EQ(view.GetItemData(0, 0, Qt::CheckStateRole).toInt(), 0);
    EXPECT_EQ(changed.count(), 0);
    // A cell without a check state changes nothing.
    view.SetItemText(0, 1, QStringLiteral("10.0.0.1"));
    EXPECT_EQ(HeaderState().toInt(), 2);
    // A new row forces a recomputation. No row is at 2, so the header falls back to 0 and reports
    // it once.
    view.InsertRow();
    EXPECT_EQ(HeaderState().toInt(), 0);
    EXPECT_EQ(changed.count(), 1);
}

// receivers() is protected in QObject, so counting connections takes a subclass. The signature
// strings must match the model's signals, or the count stays 0.
class CountingModel : public CTreeViewModel {
public:
    int DataChangedReceivers() const { return receivers(SIGNAL(dataChanged(QModelIndex, QModelIndex, QList<int>))); }
    int RowsInsertedReceivers() const { return receivers(SIGNAL(rowsInserted(QModelIndex, int, int))); }
};

TEST(HeaderModelTest, ConnectionsFollowTheModel)
{
    QTreeView view;
    auto* header = new CHeaderView(Qt::Horizontal, &view);
    view.setHeader(header);
    CountingModel first;
    CountingModel second;
    // Counts before the header is attached are the baseline, so connections the model has by
    // itself don't matter.
    const int plainData = first.DataChangedReceivers();
    const int plainRows = first.RowsInsertedReceivers();

    // The model goes to the header directly and not to the view, which keeps the view's own
    // connections out of the counts.
    header->setModel(&first);
    const int withHeader = first.DataChangedReceivers();
    const int rowsWithHeader = first.RowsInsertedReceivers();
    EXPECT_GT(withHeader, plainData);
    // Setting the same model again must not connect twice, or every change would be handled twice.
    header->setModel(&first);
    EXPECT_EQ(first.DataChangedReceivers(), withHeader);
    EXPECT_EQ(first.RowsInsertedReceivers(), rowsWithHeader);

    // Switching leaves nothing on the previous model.
    header->setModel(&second);
    EXPECT_EQ(first.DataChangedReceivers(), plainData);
    EXPECT_EQ(first.RowsInsertedReceivers(), plainRows);
    EXPECT_EQ(second.DataChangedReceivers(), withHeader);
    EXPECT_EQ(second.RowsInsertedReceivers(), rowsWithHeader);
}

TEST(HeaderModelTest, WorksOnAPlainTreeViewWithAStandardModel)
{
    QTreeView view;
    auto* header = new CHeaderView(Qt::Horizontal, &view);
    view.setHeader(header);
    QStandardItemModel model(0, 1);
    view.setModel(&model);
    // The header state must exist before the rows come, since without one there is nothing to keep
    // up to date.
    model.setHeaderData(0, Qt::Horizontal, 0, Qt::CheckStateRole);
    auto* a = new QStandardItem(QStringLiteral("a"));
    // The state is set before the item joins the model, so the row insertion has to trigger the
    // recomputation, not a later data change.
    a->setData(2, Qt::CheckStateRole);
    model.appendRow(a);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), 2);
    // This item has no check state and counts as not checked, so the header drops from 2 to 1.
    auto* b = new QStandardItem(QStringLiteral("b"));
    model.appendRow(b);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), 1);
}

}  // namespace
