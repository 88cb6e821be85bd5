// The big-screen table: the stored screens as rows, the row operations and their records.
#include "WallTestRows.h"

#include "devices/CScreenBackGroundMgr.h"
#include "foundation/Functional.h"
#include "management/ScreenModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSortFilterProxyModel>

namespace {

tagMatrixBackGround Record(int lsh, const char* name, int rows, int columns)
{
    tagMatrixBackGround record;
    // The key is given by the caller and not by the store, so the row operations can be tested
    // with records that were never saved.
    record.uLsh = lsh;
    CopyToField(record.szBackgroundName, name);
    record.uRow = rows;
    record.uColumn = columns;
    return record;
}

QStringList RowTexts(const ScreenModel& model, int row)
{
    QStringList texts;
    // The texts come through data() with the default display role, as a view reads them, and the
    // loop follows the model's own column count.
    for (int column = 0; column < model.columnCount(); ++column)
        texts << model.index(row, column).data().toString();
    return texts;
}

class ScreenModelTest : public WallTestRows::WallFixture {};

TEST_F(ScreenModelTest, EmptyTableShowsTheThreeHeaders)
{
    ScreenModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 0);
    ASSERT_EQ(model.columnCount(), 3);
    const char* headers[] = {"Nickname", "Row", "Column"};
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), QString::fromLatin1(headers[column]));
        EXPECT_EQ(model.headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                  int(Qt::AlignLeft | Qt::AlignVCenter));
    }
}

TEST_F(ScreenModelTest, ListsTheStoredScreensInLoadOrder)
{
    const int hall = WallTestRows::AddScreen("Hall", 4, 16);
    const int yard = WallTestRows::AddScreen("Yard", 2, 3);
    ASSERT_TRUE(CScreenBackGroundMgr::GetInstance()->Load());

    // The model is filled when it is made, so the stored screens have to be loaded into the
    // manager before this line.
    ScreenModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(RowTexts(model, 0), (QStringList{"Hall", "4", "16"}));
    EXPECT_EQ(RowTexts(model, 1), (QStringList{"Yard", "2", "3"}));
    tagMatrixBackGround record;
    ASSERT_TRUE(model.GetRowData(model.index(1, 0), &record));
    EXPECT_EQ(record.uLsh, yard);
    // Any column of a row leads to its record: this index is the cell that shows "16".
    ASSERT_TRUE(model.GetRowData(model.index(0, 2), &record));
    EXPECT_EQ(record.uLsh, hall);
    // Plain, read-only cells with nothing under the sort role of column 1.
    const QModelIndex rows = model.index(0, 1);
    EXPECT_FALSE(model.flags(rows) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.data(rows, 234).isValid());
}

TEST_F(ScreenModelTest, RowOperationsKeepRowsAndRecordsInStep)
{
    ScreenModel model;
    // The tester checks the model's contract again whenever the model signals a change, and Fatal
    // mode ends the run at the first breach. It is made before the first AddRow so that it sees
    // the inserts as well as the removal.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.AddRow(Record(7, "A", 1, 1));
    model.AddRow(Record(8, "B", 2, 2));
    model.AddRow(Record(9, "C", 3, 3));

    // Out of range: false and nothing changes.
    const tagMatrixBackGround other = Record(50, "X", 5, 5);
    // With three rows the last valid one is 2, so 3 is the first row past the end, and -1 below is
    // the last before the start.
    EXPECT_FALSE(model.RemoveRow(3));
    EXPECT_FALSE(model.ModifyRow(-1, &other));
    EXPECT_FALSE(model.ModifyRow(3, &other));
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.GetRecordCount(), 3);

    // The record added last comes back whole, key included.
    tagMatrixBackGround record = Record(0, "untouched", 0, 0);
    ASSERT_TRUE(model.GetRowData(model.index(2, 0), &record));
    EXPECT_EQ(record.uLsh, 9);
    EXPECT_STREQ(record.szBackgroundName, "C");

    // An invalid index leaves the record as it was.
    record = Record(1, "kept", 1, 1);
    EXPECT_FALSE(model.GetRowData(QModelIndex(), &record));
    EXPECT_STREQ(record.szBackgroundName, "kept");

    // Removing row 1 moves C up with its record.
    ASSERT_TRUE(model.RemoveRow(1));
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(RowTexts(model, 1), (QStringList{"C", "3", "3"}));
    // Key 9 at row 1 shows that the record moved up together with the texts; a record list left
    // behind would still give key 8 here.
    ASSERT_TRUE(model.GetRowData(model.index(1, 0), &record));
    EXPECT_EQ(record.uLsh, 9);

    // A modify re-texts the cells and keeps the record given.
    ASSERT_TRUE(model.ModifyRow(0, &other));
    EXPECT_EQ(RowTexts(model, 0), (QStringList{"X", "5", "5"}));
    // The key changes from 7 to 50: ModifyRow replaces the whole record and not just the three
    // shown values.
    ASSERT_TRUE(model.GetRowData(model.index(0, 1), &record));
    EXPECT_EQ(record.uLsh, 50);
}

TEST_F(ScreenModelTest, SortingInAProxyLeavesTheModelOrder)
{
    ScreenModel model;
    model.AddRow(Record(1, "Zeta", 1, 1));
    model.AddRow(Record(2, "Alpha", 2, 2));
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.sort(0);
    EXPECT_EQ(proxy.index(0, 0).data().toString(), QStringLiteral("Alpha"));
    EXPECT_EQ(RowTexts(model, 0).first(), QStringLiteral("Zeta"));
    tagMatrixBackGround record;
    // The proxy's row 0 is the model's row 1, so mapToSource is needed to reach "Alpha" with key
    // 2; row 0 used directly on the model would give "Zeta".
    ASSERT_TRUE(model.GetRowData(proxy.mapToSource(proxy.index(0, 0)), &record));
    EXPECT_EQ(record.uLsh, 2);
    // A proxy index is no index of the model.
    EXPECT_FALSE(model.GetRowData(proxy.index(0, 0), &record));
}

}  // namespace
