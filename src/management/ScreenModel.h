// The big-screen table of the screen management page: one row per wall screen (nickname, rows,
// columns) and, row for row, a copy of the screen's stored record. Its rows change only through
// the row operations the page calls with each change it makes. GUI thread only.
#pragma once

#include "data/tagMatrixBackGround.h"

#include <QModelIndex>
#include <QStandardItemModel>

#include <vector>

class ScreenModel : public QStandardItemModel {
    Q_OBJECT

public:
    enum { ColumnName = 0, ColumnRow = 1, ColumnColumn = 2, ColumnCount = 3 };

    // Lists the screens the big-screen manager holds, in its order.
    explicit ScreenModel(QObject* parent = nullptr);
    ~ScreenModel() override;

    // Appends the record and its row.
    void AddRow(const tagMatrixBackGround& data);
    // Re-texts the row and keeps a copy of the record; false for a row out of range or no record.
    bool ModifyRow(int row, const tagMatrixBackGround* data);
    // Removes the row and its record; false for a row out of range.
    bool RemoveRow(unsigned int row);
    // The record of the index's row (an index of this model); false for an invalid index.
    bool GetRowData(QModelIndex index, tagMatrixBackGround* data) const;

    int GetRecordCount() const { return static_cast<int>(m_vsBackGrounds.size()); }

private:
    static QString CellText(const tagMatrixBackGround& data, int column);

    std::vector<tagMatrixBackGround> m_vsBackGrounds;
};
