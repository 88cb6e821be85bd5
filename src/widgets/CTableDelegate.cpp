/*
 * Paints the backgrounds of cells and edits them through editors picked by the data roles a cell
 * holds. The view calls createEditor(), then setEditorData() to fill the editor, and
 * setModelData() to write the result back. All three test the roles in the same order, combo list,
 * date-time, date, then the default, so a cell that holds several gets the first; a change to this
 * order must be made in all three.
 */
#include "widgets/CTableDelegate.h"

#include "widgets/CDateEdit.h"
#include "widgets/CDateTimeEdit.h"
#include "widgets/CRegExpValidator.h"
#include "widgets/CTableView.h"
#include "widgets/CViewEdit.h"
#include "widgets/PublicControlFunc.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPainter>

namespace {

const QColor kHoverColor(251, 251, 194, 255);
const QColor kPlainColor(255, 255, 255, 255);

}  // namespace

CTableDelegate::CTableDelegate(QAbstractItemView* pView, QObject* parent) : QStyledItemDelegate(parent), m_pView(pView)
{
    // paint() takes the style from the view, so a view is required.
    Q_ASSERT(pView != nullptr);
}

CTableDelegate::~CTableDelegate() = default;

void CTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool enabled = option.state & QStyle::State_Enabled;
    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;

    if (index.data(CTableView::ButtonRole).isValid()) {
        m_pView->style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, m_pView);
    }

    // An indented first cell leaves a strip on its left that belongs to no cell; it gets the same
    // background, so that the row looks unbroken. With the cell at x 40 the strip covers 0 to 39
    // and the arrow starts at 27.
    if (index.column() == 0 && option.rect.isValid() && option.rect.x() != 0 && option.showDecorationSelected) {
        const QRect branch(0, option.rect.y(), option.rect.x(), option.rect.height());
        if (enabled) {
            if (selected) {
                painter->drawPixmap(
                    branch, PublicControlFunc::LoadPixmap(QStringLiteral(":images/public/TreeView/ViewMidItem.png")));
            } else {
                painter->fillRect(branch, hovered ? kHoverColor : kPlainColor);
            }
        }
        const QRect arrow(branch.right() - 12, branch.y(), 16, option.rect.height());
        if (arrow.isValid()) {
            const QString image = (option.state & QStyle::State_Open)
                                      ? QStringLiteral(":images/button/down-arrow.png")
                                      : QStringLiteral(":images/button/config_right-arrow.png");
            painter->drawPixmap(arrow, PublicControlFunc::LoadPixmap(image));
        }
    }

    // The background goes down before the base class draws the cell's content on top; a disabled
    // cell gets none here.
    if (enabled) {
        if (selected) {
            painter->drawPixmap(
                option.rect, PublicControlFunc::LoadPixmap(QStringLiteral(":images/public/TreeView/ViewMidItem.png")));
        } else {
            painter->fillRect(option.rect, hovered ? kHoverColor : kPlainColor);
        }
    }

    QStyledItemDelegate::paint(painter, option, index);
}

QSize CTableDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // An invalid hint is passed on unchanged; otherwise the width stays and the height is fixed.
    if (size.isValid()) size.setHeight(26);
    return size;
}

QWidget* CTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    if (!index.isValid()) return nullptr;

    if (index.data(CTableView::ComboListRole).isValid()) {
        auto* combo = new QComboBox(parent);
        QStringList entries = index.data(CTableView::ComboListRole).toStringList();
        const QString text = index.data(Qt::DisplayRole).toString();
        combo->addItems(entries);
        const int i = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i < 0) {
            // A text missing from the list is added, so that opening the editor does not lose it:
            // entries A and B with the text C become A, B and C, both in the combo box and in the
            // model. setEditorData() then finds the text and selects it.
            combo->addItem(text);
            entries.append(text);
            // The cell's entries list the text from now on.
            const_cast<QAbstractItemModel*>(index.model())->setData(index, entries, CTableView::ComboListRole);
        } else {
            combo->setCurrentIndex(i);
        }
        combo->setFixedSize(option.rect.width(), option.rect.height());
        return combo;
    }
    if (index.data(CTableView::DateTimeRole).isValid()) {
        auto* edit = new CDateTimeEdit(parent);
        // Sets the date alone; setEditorData() puts in the full date and time.
        edit->setDate(index.data(CTableView::DateTimeRole).toDate());
        return edit;
    }
    if (index.data(CTableView::DateRole).isValid()) {
        auto* edit = new CDateEdit(parent);
        edit->setDate(index.data(CTableView::DateRole).toDate());
        return edit;
    }

    auto* edit = new CViewEdit(parent);
    const QVariant maxBytes = index.data(CTableView::MaxBytesRole);
    // The edit is the validator's parent, so both are deleted together.
    if (maxBytes.isValid()) edit->setValidator(new CRegExpValidator(int(maxBytes.toUInt()), edit));
    edit->setText(index.data(Qt::DisplayRole).toString());
    edit->SetIndex(index);
    // The edit's signal is passed on for a CTableView only; with another view it stays
    // unconnected.
    if (auto* table = qobject_cast<CTableView*>(m_pView)) {
        connect(edit, &CViewEdit::SignalEditingFinished, table, &CTableView::SignalEditingFinished);
    }
    return edit;
}

// An editor of another type than the role calls for falls through its branch to the base class,
// which fills it through the editor's user property. setModelData() falls back in the same way.
void CTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (index.data(CTableView::ComboListRole).isValid()) {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            combo->setCurrentIndex(
                combo->findText(index.data(Qt::DisplayRole).toString(), Qt::MatchExactly | Qt::MatchCaseSensitive));
            return;
        }
    } else if (index.data(CTableView::DateTimeRole).isValid()) {
        if (auto* edit = qobject_cast<QDateTimeEdit*>(editor)) {
            edit->setDateTime(index.data(CTableView::DateTimeRole).toDateTime());
            return;
        }
    } else if (index.data(CTableView::DateRole).isValid()) {
        if (auto* edit = qobject_cast<QDateTimeEdit*>(editor)) {
            edit->setDate(index.data(CTableView::DateRole).toDate());
            return;
        }
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void CTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (index.data(CTableView::ComboListRole).isValid()) {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // The index goes in before the text, so a slot that reacts to the text change finds
            // ComboIndexRole already written.
            model->setData(index, combo->currentIndex(), CTableView::ComboIndexRole);
            model->setData(index, combo->currentText(), Qt::EditRole);
            return;
        }
    } else if (index.data(CTableView::DateTimeRole).isValid()) {
        if (auto* edit = qobject_cast<QDateTimeEdit*>(editor)) {
            // The full value is kept under its own role, while the text holds just the day as
            // yyyy-MM-dd; the time of day must be read from DateTimeRole.
            model->setData(index, edit->dateTime(), CTableView::DateTimeRole);
            model->setData(index, edit->date().toString(QStringLiteral("yyyy-MM-dd")), Qt::EditRole);
            return;
        }
    } else if (index.data(CTableView::DateRole).isValid()) {
        if (auto* edit = qobject_cast<QDateTimeEdit*>(editor)) {
            model->setData(index, edit->date(), CTableView::DateRole);
            model->setData(index, edit->date().toString(QStringLiteral("yyyy-MM-dd")), Qt::EditRole);
            return;
        }
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

void CTableDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    // Keeps the check box uncovered: with a decoration 16 wide the editor starts 20 pixels in, so
    // a cell at x 100 and 80 wide gives an editor at 120 and 60 wide.
    if (qobject_cast<QLineEdit*>(editor) && (index.flags() & Qt::ItemIsUserCheckable)) {
        editor->setGeometry(option.rect.adjusted(option.decorationSize.width() + 4, 0, 0, 0));
        return;
    }
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
}
