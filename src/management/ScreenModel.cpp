/*
 * Shows the wall screens as rows of read-only text and keeps a full record beside each row in
 * m_vsBackGrounds. The constructor reads the manager once and passes each record to AddRow; later
 * changes arrive only through the row methods. Row number and vector index must stay equal, since
 * GetRowData finds a record by row alone. Calling sort() on this model would move the items but
 * not the records.
 */
#include "management/ScreenModel.h"

#include "devices/CScreenBackGroundMgr.h"
#include "widgets/PublicControlFunc.h"

#include <QList>
#include <QStandardItem>

#include <cstring>

ScreenModel::ScreenModel(QObject* parent) : QStandardItemModel(parent)
{
    insertColumns(0, ColumnCount);
    const QString headers[ColumnCount] = {QObject::tr("Nickname"), QObject::tr("Row"), QObject::tr("Column")};
    for (int column = 0; column < ColumnCount; ++column) {
        setHeaderData(column, Qt::Horizontal, headers[column], Qt::DisplayRole);
        setHeaderData(column, Qt::Horizontal, QVariant(int(Qt::AlignLeft | Qt::AlignVCenter)), Qt::TextAlignmentRole);
    }

    std::vector<tagMatrixBackGround> screens;
    CScreenBackGroundMgr::GetInstance()->GetAll(screens);
    for (const tagMatrixBackGround& screen : screens)
        AddRow(screen);
}

ScreenModel::~ScreenModel() = default;

QString ScreenModel::CellText(const tagMatrixBackGround& data, int column)
{
    switch (column) {
        case ColumnName: {
            // The field may be full: never read past it.
            char name[sizeof(data.szBackgroundName) + 1] = {0};
            // The array is one byte longer than the field and starts zeroed, so the last byte
            // still ends the text when the field has no terminator.
            std::memcpy(name, data.szBackgroundName, sizeof(data.szBackgroundName));
            return PublicControlFunc::MultiByteToQString(name, false);
        }
        case ColumnRow:
            return QString::number(data.uRow);
        // Reached for ColumnColumn; any other column number would show the column count too.
        default:
            return QString::number(data.uColumn);
    }
}

void ScreenModel::AddRow(const tagMatrixBackGround& data)
{
    // The record goes in before the row, so a slot run by rowsInserted can already read it with
    // GetRowData.
    m_vsBackGrounds.push_back(data);
    QList<QStandardItem*> items;
    for (int column = 0; column < ColumnCount; ++column) {
        auto* item = new QStandardItem(CellText(data, column));
        item->setEditable(false);
        items.append(item);
    }
    // The model takes ownership of the items, so they are not deleted here.
    insertRow(rowCount(), items);
}

bool ScreenModel::ModifyRow(int row, const tagMatrixBackGround* data)
{
    if (!data || row < 0 || row >= static_cast<int>(m_vsBackGrounds.size())) return false;
    for (int column = 0; column < ColumnCount; ++column) {
        if (QStandardItem* cell = item(row, column)) cell->setText(CellText(*data, column));
    }
    // Stored after the cells are re-texted: a slot run by those cell changes still gets the old
    // record from GetRowData.
    m_vsBackGrounds[static_cast<size_t>(row)] = *data;
    return true;
}

bool ScreenModel::RemoveRow(unsigned int row)
{
    // The row is unsigned, so a negative number converted by the caller becomes huge and is
    // refused here too.
    if (row >= m_vsBackGrounds.size()) return false;
    removeRow(static_cast<int>(row));
    // Row and record go at the same index, so what follows moves up together: after removing row 1
    // of 3, the former row 2 and its record are both at 1.
    m_vsBackGrounds.erase(m_vsBackGrounds.begin() + static_cast<std::ptrdiff_t>(row));
    return true;
}

bool ScreenModel::GetRowData(QModelIndex index, tagMatrixBackGround* data) const
{
    // An index of another model, such as a sorting proxy, may number its rows differently and
    // would pick the wrong record.
    if (!index.isValid() || !data || index.model() != this) return false;
    if (index.row() < 0 || index.row() >= static_cast<int>(m_vsBackGrounds.size())) return false;
    *data = m_vsBackGrounds[static_cast<size_t>(index.row())];
    return true;
}
