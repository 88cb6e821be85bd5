/*
 * Maps row-and-column calls onto model calls at the root index and turns mouse events into signals
 * about cells. Many of the setters work on whatever model() returns, so they serve a foreign model
 * too; those that reach into items go through KitModel() and give up when it returns null. Setting
 * header text, cell text, an icon or a cell widget adds a missing column on the way, but rows have
 * to be inserted first. ButtonRole, stored in the model, later decides which cells send PressedBtn
 * and ClickedBtn.
 */
#include "widgets/CTableView.h"

#include "widgets/CHeaderView.h"
#include "widgets/CTableDelegate.h"
#include "widgets/CTreeViewItem.h"
#include "widgets/CTreeViewModel.h"
#include "widgets/CViewEdit.h"

#include <QMouseEvent>
#include <QPainter>

CTableView::CTableView(QWidget* parent) : QTreeView(parent), m_bDrawRowLine(true), m_bHandCursor(false)
{
    auto* headerView = new CHeaderView(Qt::Horizontal, this);
    setHeader(headerView);
    setItemDelegate(new CTableDelegate(this, this));
    setAllColumnsShowFocus(true);
    setIndentation(0);
    setExpandsOnDoubleClick(false);
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);

    m_pModel = new CTreeViewModel(this);
    // Goes straight to the base class and so skips the expandAll() of the override.
    QTreeView::setModel(m_pModel);

    connect(headerView, &CHeaderView::SignalCheckStateChanged, this, &CTableView::SignalHeaderCheckStateChanged);
    // The selection model comes into being in setModel(), so this connection cannot move above
    // that call.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &CTableView::currentItemChanged);
}

CTableView::~CTableView()
{
    // An open line editor reports its end while it is destroyed with the viewport: not to this view any more.
    const QList<CViewEdit*> editors = viewport()->findChildren<CViewEdit*>();
    for (CViewEdit* editor : editors)
        disconnect(editor, nullptr, this, nullptr);
    // Null once setModel() has replaced the model, and deleting null does nothing; a model set
    // from outside is not deleted here.
    delete m_pModel.data();
}

void CTableView::setModel(QAbstractItemModel* model)
{
    // Given its own model back, the view keeps it.
    if (m_pModel && m_pModel != model) {
        // The old model dies before the new one is attached, and its rows go with it: item
        // pointers taken from it must not be used after this call.
        CTreeViewModel* own = m_pModel;
        m_pModel = nullptr;
        delete own;
    }
    QTreeView::setModel(model);
    // The view draws no branch marks and does not expand on double click, so child rows already in
    // the model are opened here.
    expandAll();
}

CHeaderView* CTableView::GetHeaderView() const
{
    return qobject_cast<CHeaderView*>(header());
}

// Goes by type, not by identity: a CTreeViewModel set from outside is returned too, although
// GetOwnModel() is null by then.
CTreeViewModel* CTableView::KitModel() const
{
    return qobject_cast<CTreeViewModel*>(model());
}

// One call inserts one column at most, so several missing columns have to be asked for from left
// to right, as SetColumnCount() does.
void CTableView::EnsureColumn(int column)
{
    QAbstractItemModel* m = model();
    if (m && m->columnCount(QModelIndex()) <= column) m->insertColumn(column, QModelIndex());
}

QModelIndex CTableView::EnsureColumnIndex(int row, int column)
{
    EnsureColumn(column);
    QAbstractItemModel* m = model();
    return m ? m->index(row, column, QModelIndex()) : QModelIndex();
}

int CTableView::RowCount() const
{
    return model() ? model()->rowCount(QModelIndex()) : 0;
}

int CTableView::GetRowCount() const
{
    return RowCount();
}

QModelIndex CTableView::GetModelIndex(int row, int column, const QModelIndex& parent) const
{
    return model() ? model()->index(row, column, parent) : QModelIndex();
}

int CTableView::InsertRow()
{
    QAbstractItemModel* m = model();
    if (!m) return -1;
    // In an empty table this asks for row -1 and gets an invalid index, whose row() is -1, so the
    // new row is 0. With three rows the last one is 2 and the new one 3.
    const QModelIndex last = m->index(m->rowCount(QModelIndex()) - 1, 0, QModelIndex());
    const int row = last.row() + 1;
    return m->insertRow(row, last.parent()) ? row : -1;
}

int CTableView::InsertFirstRow()
{
    QAbstractItemModel* m = model();
    if (!m) return -1;
    return m->insertRow(0, QModelIndex()) ? 0 : -1;
}

// Inserts before an existing row only: with three rows, 0 to 2 are accepted and 3 gives -1.
// Appending, or filling an empty table, is the task of InsertRow().
int CTableView::InsertRowAt(int row)
{
    QAbstractItemModel* m = model();
    if (!m || row < 0 || row >= m->rowCount(QModelIndex())) return -1;
    return m->insertRow(row, QModelIndex()) ? row : -1;
}

void CTableView::RemoveRowAt(int row)
{
    QAbstractItemModel* m = model();
    if (m && row >= 0 && row < m->rowCount(QModelIndex())) m->removeRow(row, QModelIndex());
}

void CTableView::RemoveLastRow()
{
    QAbstractItemModel* m = model();
    if (!m) return;
    const int rows = m->rowCount(QModelIndex());
    if (rows > 0) m->removeRow(rows - 1, QModelIndex());
}

void CTableView::RemoveAllRows()
{
    if (CTreeViewModel* m = KitModel()) m->RemoveAll();
}

// The caller gives the items up whatever the outcome: if the insertion fails they are deleted
// here, so the pointers must not be used afterwards without checking that the rows arrived.
void CTableView::AppendItems(const QList<CTreeViewItem*>& items)
{
    if (items.isEmpty()) return;
    CTreeViewModel* m = KitModel();
    // Handed-over rows that no model takes are not left behind.
    if (!m || !m->InsertItems(m->rowCount(QModelIndex()), items, QModelIndex())) qDeleteAll(items);
}

// Adds missing columns but removes none, and blanks the header text of the first count columns.
// Labels therefore have to be set after this call.
void CTableView::SetColumnCount(int count)
{
    for (int column = 0; column < count; ++column)
        SetHeaderText(column, QString());
}

void CTableView::SetHeaderLabels(const QStringList& labels)
{
    QAbstractItemModel* m = model();
    if (!m) return;
    for (int i = 0; i < labels.size(); ++i) {
        // Asks for a new column at each position even if one is there already, unlike
        // SetHeaderText(), so this suits a table that has no columns yet.
        m->insertColumn(i, QModelIndex());
        m->setHeaderData(i, Qt::Horizontal, labels.at(i), Qt::DisplayRole);
    }
}

void CTableView::SetHeaderText(int column, const QString& text)
{
    EnsureColumn(column);
    if (QAbstractItemModel* m = model()) m->setHeaderData(column, Qt::Horizontal, text, Qt::DisplayRole);
}

void CTableView::SetHeaderCheckState(int column, bool checked)
{
    QAbstractItemModel* m = model();
    if (!m || column < 0 || column >= m->columnCount(QModelIndex())) return;
    m->setHeaderData(column, Qt::Horizontal, checked ? 2 : 0, Qt::CheckStateRole);
    const QString text = m->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    // One pair of leading spaces goes per call: four spaces before a label become two, and a
    // single space stays.
    if (text.startsWith(QLatin1String("  "))) m->setHeaderData(column, Qt::Horizontal, text.mid(2), Qt::DisplayRole);
}

// The column is ensured before the row is checked, so a call for a row that does not exist writes
// no text but can still add a column.
void CTableView::SetItemText(int row, int column, const QString& text)
{
    EnsureColumn(column);
    QAbstractItemModel* m = model();
    if (!m || !m->hasIndex(row, column, QModelIndex())) return;
    const QModelIndex cell = m->index(row, column, QModelIndex());
    // GetItemText() reads DisplayRole, so reading the text back relies on the model serving what
    // was stored under EditRole.
    m->setData(cell, text, Qt::EditRole);
    m->setData(cell, text, Qt::ToolTipRole);
}

QString CTableView::GetItemText(int row, int column) const
{
    QAbstractItemModel* m = model();
    if (!m) return QString();
    return m->index(row, column, QModelIndex()).data(Qt::DisplayRole).toString();
}

void CTableView::SetItemCheckState(int row, int column, bool checked)
{
    QAbstractItemModel* m = model();
    if (!m || !m->hasIndex(row, column, QModelIndex())) return;
    m->setData(m->index(row, column, QModelIndex()), checked ? 2 : 0, Qt::CheckStateRole);
}

void CTableView::SetItemIcon(int row, int column, const QString& text, const QIcon& icon)
{
    const QModelIndex cell = EnsureColumnIndex(row, column);
    if (!cell.isValid()) return;
    QAbstractItemModel* m = model();
    // This mark makes the cell a button: from now on it answers presses and counts as clickable.
    m->setData(cell, true, ButtonRole);
    m->setData(cell, icon, Qt::DecorationRole);
    m->setData(cell, text, Qt::DisplayRole);
}

// The picture goes whatever the flag says: an icon from SetItemIcon() is overwritten with 0 even
// when flag is true. The text of the cell stays.
void CTableView::SetItemIconFlag(int row, int column, bool flag)
{
    const QModelIndex cell = EnsureColumnIndex(row, column);
    if (!cell.isValid()) return;
    QAbstractItemModel* m = model();
    m->setData(cell, flag, ButtonRole);
    m->setData(cell, 0, Qt::DecorationRole);
}

void CTableView::SetItemWidget(int row, int column, QWidget* widget)
{
    const QModelIndex cell = EnsureColumnIndex(row, column);
    // The view takes ownership of the widget here; if the row does not exist, the widget is not
    // taken and stays with the caller.
    if (cell.isValid()) setIndexWidget(cell, widget);
}

Qt::ItemFlags CTableView::GetItemFlags(int row, int column) const
{
    CTreeViewModel* m = KitModel();
    if (!m || !m->hasIndex(row, column, QModelIndex())) return Qt::NoItemFlags;
    return m->GetItem(m->index(row, column, QModelIndex()))->GetFlags(column);
}

// Flags are kept per column on the item and written there directly, not through setData(), so a
// foreign model gets nothing.
void CTableView::SetItemFlags(int row, int column, Qt::ItemFlags flags)
{
    CTreeViewModel* m = KitModel();
    if (!m || !m->hasIndex(row, column, QModelIndex())) return;
    m->GetItem(m->index(row, column, QModelIndex()))->SetFlags(column, flags);
}

bool CTableView::SetItemData(int row, int column, const QVariant& value, int role)
{
    QAbstractItemModel* m = model();
    if (!m) return false;
    return m->setData(m->index(row, column, QModelIndex()), value, role);
}

QVariant CTableView::GetItemData(int row, int column, int role) const
{
    QAbstractItemModel* m = model();
    if (!m) return QVariant();
    return m->data(m->index(row, column, QModelIndex()), role);
}

void CTableView::SetItemMaxLength(int row, int column, int maxBytes)
{
    if (QAbstractItemModel* m = model()) m->setData(m->index(row, column, QModelIndex()), maxBytes, MaxBytesRole);
}

void CTableView::SetItemComboList(int row, int column, const QVariant& items)
{
    CTreeViewModel* m = KitModel();
    if (!m || !m->hasIndex(row, column, QModelIndex())) return;
    const QModelIndex cell = m->index(row, column, QModelIndex());
    // A single string becomes a list of one entry; a value that cannot be converted gives an empty
    // list.
    m->setData(cell, items.toStringList(), ComboListRole);
    // Replaces the flags of the cell instead of adding to them, and ItemIsSelectable is not in the
    // new set. Other flags have to be set after this call.
    m->GetItem(cell)->SetFlags(
        column, Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
}

CTreeViewItem* CTableView::GetItem(const QModelIndex& index) const
{
    CTreeViewModel* m = KitModel();
    if (!m || !index.isValid()) return nullptr;
    return m->GetItem(index);
}

void CTableView::SetDrawRowLine(bool draw)
{
    m_bDrawRowLine = draw;
}

void CTableView::SetHandCursorEnabled(bool on)
{
    // Without tracking, move events arrive only while a button is held, and the cursor could not
    // follow the mouse.
    setMouseTracking(on);
    m_bHandCursor = on;
}

// Off the cells the index is invalid and its data empty, so both tests fail and the result is
// false.
bool CTableView::IsItemClickable(const QModelIndex& index)
{
    if (index.data(FlagsRole).toInt() & Qt::ItemIsEditable) return true;
    return index.data(ButtonRole).toBool();
}

void CTableView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // Stored before the signal as a persistent index, which moves with its cell: if a slot inserts
    // a row at 0, a pressed row 2 becomes 3 and the release still matches it.
    m_miPressed = index;
    if (event->button() == Qt::LeftButton && index.data(ButtonRole).toBool()) emit PressedBtn(index);
    QTreeView::mousePressEvent(event);
}

void CTableView::mouseReleaseEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // A press on row 2 released on row 3 is no click. An invalid index passes this test but has no
    // ButtonRole data, so it sends no ClickedBtn either.
    const bool sameCell = !index.isValid() || index == QModelIndex(m_miPressed);
    if (event->button() == Qt::LeftButton && sameCell && index.data(ButtonRole).toBool()) emit ClickedBtn(index);
    QTreeView::mouseReleaseEvent(event);
    // Sent for any mouse button and also beside the cells, so receivers have to expect an invalid
    // index.
    emit SignalClickRelease(index);
}

void CTableView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bHandCursor) {
        const QModelIndex index = indexAt(event->position().toPoint());
        viewport()->setCursor(IsItemClickable(index) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    QTreeView::mouseMoveEvent(event);
}

bool CTableView::viewportEvent(QEvent* event)
{
    // Resets the hand that the last move may have left on the viewport; the next move over a
    // clickable cell sets it again.
    if (m_bHandCursor && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        viewport()->setCursor(Qt::ArrowCursor);
    }
    return QTreeView::viewportEvent(event);
}

bool CTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // The base class passes a plain press here with NoEditTriggers. Presented as a double click,
    // it opens the editor at the first press, provided that the edit triggers of the view and the
    // flags of the cell allow it.
    if (m_bHandCursor && event && event->type() == QEvent::MouseButtonPress &&
        trigger == QAbstractItemView::NoEditTriggers && IsItemClickable(index)) {
        trigger = QAbstractItemView::DoubleClicked;
    }
    return QTreeView::edit(index, trigger, event);
}

void CTableView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QTreeView::drawRow(painter, option, index);
    if (!m_bDrawRowLine) return;
    // The same painter goes on to draw further rows, so the pen must not leak out of this one.
    painter->save();
    painter->setPen(QColor(229, 229, 229, 255));
    // QRect::bottom() is the last pixel line inside the row: at y 60 with height 30 the line lies
    // at 89, and the next row, starting at 90, does not paint over it.
    painter->drawLine(QPoint(option.rect.x() + 2, option.rect.bottom()),
                      QPoint(option.rect.right(), option.rect.bottom()));
    painter->restore();
}

void CTableView::drawBranches(QPainter*, const QRect&, const QModelIndex&) const {}
