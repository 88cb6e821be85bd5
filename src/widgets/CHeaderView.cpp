/*
 * Draws a check box in section 0 and keeps it in step with the check states of the top-level rows.
 * Changes in the model reach OnUpdateCheckState, which sums up the rows and writes the result into
 * the model's header data; painting and clicking read it back from there. paintSection also stores
 * where the box lies, and mouseReleaseEvent tests clicks against that rectangle, so a click counts
 * only after the box has been painted.
 */
#include "widgets/CHeaderView.h"

#include "widgets/PublicControlFunc.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTreeView>

CHeaderView::CHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent), m_rcCheck(), m_pView(parent)
{
    Q_ASSERT(parent != nullptr);
    setStretchLastSection(true);
    setSectionsClickable(true);
}

CHeaderView::~CHeaderView() = default;

void CHeaderView::setModel(QAbstractItemModel* newModel)
{
    QAbstractItemModel* old = model();
    // Setting the same model again would otherwise connect the slots anew.
    if (newModel && newModel == old) return;
    if (old) {
        // The old model may live on, and its changes must no longer drive this header.
        disconnect(old, &QAbstractItemModel::dataChanged, this, &CHeaderView::OnDataChanged);
        disconnect(old, &QAbstractItemModel::rowsRemoved, this, &CHeaderView::OnUpdateCheckState);
        disconnect(old, &QAbstractItemModel::rowsInserted, this, &CHeaderView::OnUpdateCheckState);
    }
    if (newModel) {
        connect(newModel, &QAbstractItemModel::dataChanged, this, &CHeaderView::OnDataChanged);
        connect(newModel, &QAbstractItemModel::rowsRemoved, this, &CHeaderView::OnUpdateCheckState);
        connect(newModel, &QAbstractItemModel::rowsInserted, this, &CHeaderView::OnUpdateCheckState);
    }
    QHeaderView::setModel(newModel);
}

QVariant CHeaderView::HeaderCheckState() const
{
    QAbstractItemModel* m = model();
    if (!m) return QVariant();
    return m->headerData(0, Qt::Horizontal, Qt::CheckStateRole);
}

void CHeaderView::OnDataChanged(QModelIndex index)
{
    // A change at an index without a check state, such as a plain text column, cannot alter the
    // summary, so the walk over the rows is spared.
    if (index.data(Qt::CheckStateRole).isValid()) OnUpdateCheckState();
}

void CHeaderView::OnUpdateCheckState()
{
    QAbstractItemModel* m = model();
    if (!m || !HeaderCheckState().isValid()) return;

    const int rows = m->rowCount(QModelIndex());
    // A model without rows counts as unchecked.
    uint state = 0;
    if (rows > 0) {
        bool someUnchecked = false;
        bool someChecked = false;
        for (int row = 0; row < rows; ++row) {
            const uint rowState = m->index(row, 0, QModelIndex()).data(Qt::CheckStateRole).toUInt();
            // A partly checked row (1) counts as not checked, as does a row without a check state,
            // which reads as 0. So rows 2, 2 give 2, rows 2, 0 give 1 and rows 2, 1 give 1 as
            // well.
            if (rowState == 0 || rowState == 1) someUnchecked = true;
            if (rowState == 2) someChecked = true;
        }
        if (someUnchecked && someChecked) {
            state = 1;
        } else {
            state = someUnchecked ? 0 : 2;
        }
    }

    // Writing and signalling only on a real difference keeps listeners quiet while rows change
    // without altering the summary.
    if (HeaderCheckState().toUInt() != state) {
        m->setHeaderData(0, Qt::Horizontal, int(state), Qt::CheckStateRole);
        emit SignalCheckStateChanged(int(state));
    }
}

void CHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (logicalIndex != 0 || !model()) {
        QHeaderView::paintSection(painter, QRect(rect.x() + 4, rect.y(), rect.width() - 4, rect.height()),
                                  logicalIndex);
        return;
    }

    const QVariant state = HeaderCheckState();
    if (state.isValid()) {
        const auto* tree = qobject_cast<const QTreeView*>(m_pView);
        const int indentation = tree ? tree->indentation() : 0;
        // With section x 0, height 30 and an indentation of 20, the box is 16 by 16 at (23, 7).
        // The member is mutable because it is set while painting.
        m_rcCheck = QRect(rect.x() + 3 + indentation, (rect.height() - 16) / 2, 16, 16);

        QString image;
        switch (state.toInt()) {
            case 2:
                image = QStringLiteral(":/images/public/CheckBox/checkbox.png");
                break;
            case 0:
                image = QStringLiteral(":/images/public/CheckBox/uncheckbox.png");
                break;
            default:
                image = QStringLiteral(":/images/public/CheckBox/PartiallyCheckBox.png");
                break;
        }
        painter->save();
        painter->setClipRect(m_rcCheck);
        painter->drawPixmap(m_rcCheck, PublicControlFunc::LoadPixmap(image));
        painter->restore();
    }
    // The text starts 4 pixels past the right edge of the box: for a box at x 23 that edge is 38,
    // so text starts at 42, and a section 100 wide leaves 58 for it. Before a box was ever painted
    // the rectangle is empty with a right edge of -1, and the text starts at 3.
    QHeaderView::paintSection(
        painter, QRect(m_rcCheck.right() + 4, rect.y(), rect.width() - m_rcCheck.right() - 4, rect.height()), 0);
}

void CHeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    QAbstractItemModel* m = model();
    const QVariant header = HeaderCheckState();
    if (m && m_rcCheck.contains(event->position().toPoint()) && sectionsClickable() && header.isValid()) {
        // A partly checked header goes to checked, not to unchecked. The target is fixed before
        // the loop because the header state can move while rows are written: with three unchecked
        // rows and a model that emits dataChanged, it goes to 1 after the first row and to 2 after
        // the last.
        const int newState = header.toInt() == 2 ? 0 : 2;
        emit SignalHeadClicked(newState);
        const int rows = m->rowCount(QModelIndex());
        for (int row = 0; row < rows; ++row)
            m->setData(m->index(row, 0, QModelIndex()), newState, Qt::CheckStateRole);
        // With no rows no item change can update the header, so its state is written directly.
        if (rows == 0) m->setHeaderData(0, Qt::Horizontal, newState, Qt::CheckStateRole);
    }
    QHeaderView::mouseReleaseEvent(event);
}
