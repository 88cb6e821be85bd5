/*
 * Searches the model of an attached view and reports the row found through SignalSearchFinished,
 * which SetView connects to the view's setCurrentIndex. The base class signals drive it: a changed
 * filter text runs OnFilterChanged, which searches from the top, and a search request runs
 * OnSearchNext, which continues from the view's current row. Until SetView has been called, both
 * do nothing.
 */
#include "widgets/CLocationViewWidget.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>

CLocationViewWidget::CLocationViewWidget(QWidget* parent) : CSearchLineEdit(parent)
{
    setToolTip(tr("Use space to separate the keywords."));
    connect(this, &CSearchLineEdit::SignalFilterChanged, this, &CLocationViewWidget::OnFilterChanged);
    connect(this, &CSearchLineEdit::SignalSearch, this, &CLocationViewWidget::OnSearchNext);
}

CLocationViewWidget::~CLocationViewWidget() = default;

void CLocationViewWidget::SetView(QAbstractItemView* pView)
{
    Q_ASSERT_X(pView, "CLocationViewWidget::SetView", "pView");
    if (!pView) return;
    // Without this, setting the same view twice would connect it twice. m_pView is null once its
    // view is destroyed, and Qt has then dropped the connection itself.
    if (m_pView)
        disconnect(this, &CLocationViewWidget::SignalSearchFinished, m_pView, &QAbstractItemView::setCurrentIndex);
    m_pView = pView;
    connect(this, &CLocationViewWidget::SignalSearchFinished, pView, &QAbstractItemView::setCurrentIndex);
}

bool CLocationViewWidget::IsExcluded(const QModelIndex& index)
{
    // A row without this role gives 0 and is therefore allowed.
    const int kind = index.data(KindRole).toInt();
    return kind == 2 || kind == 3 || kind == 4;
}

bool CLocationViewWidget::HoldsAll(const QModelIndex& index, const QStringList& keywords)
{
    const QString text = index.data(Qt::DisplayRole).toString();
    for (const QString& keyword : keywords) {
        if (!text.contains(keyword, Qt::CaseInsensitive)) return false;
    }
    return true;
}

void CLocationViewWidget::OnFilterChanged(QString text)
{
    if (!m_pView || !m_pView->model()) return;
    QAbstractItemModel* model = m_pView->model();
    const QString trimmed = text.trimmed();
    const Qt::MatchFlags flags = Qt::MatchContains | Qt::MatchWrap | Qt::MatchRecursive;

    QModelIndexList hits;
    if (model->rowCount() == 0) {
        // Nothing to find in an empty tree.
    } else if (!trimmed.contains(QLatin1Char(' '))) {
        hits = model->match(model->index(0, 0), Qt::DisplayRole, trimmed, 1, flags);
    } else {
        // Empty parts stay: a double blank is a keyword that every text holds.
        const QStringList keywords = trimmed.split(QLatin1Char(' '));
        // Takes all rows holding the first keyword, then drops those lacking another: for "gate
        // cam" the match finds the "gate" rows and the loop keeps those that also hold "cam".
        hits = model->match(model->index(0, 0), Qt::DisplayRole, keywords.first(), -1, flags);
        const QStringList further = keywords.mid(1);
        // Runs backwards so that removing an entry does not shift those still to be tested.
        for (int i = int(hits.size()) - 1; i >= 0; --i) {
            if (!HoldsAll(hits.at(i), further)) hits.removeAt(i);
        }
    }

    for (const QModelIndex& hit : hits) {
        if (!IsExcluded(hit)) {
            emit SignalSearchFinished(hit);
            return;
        }
    }
    // No hit, or none of an allowed kind: the view's current row is cleared.
    emit SignalSearchFinished(QModelIndex());
}

// Walks the tree depth first, parents before children, so found is in the order the rows have on
// screen. The current row is added even if it lacks the keywords, because OnSearchNext needs its
// place in the list to go on from there.
void CLocationViewWidget::Collect(QAbstractItemModel* model, const QModelIndex& parent, const QStringList& keywords,
                                  const QModelIndex& current, QModelIndexList& found) const
{
    const int rows = model->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (index == current || HoldsAll(index, keywords)) found.append(index);
        if (model->hasChildren(index)) Collect(model, index, keywords, current, found);
    }
}

void CLocationViewWidget::OnSearchNext()
{
    if (!m_pView || !m_pView->model()) return;
    QAbstractItemModel* model = m_pView->model();
    const QStringList keywords = GetText().split(QLatin1Char(' '));
    const QModelIndex viewCurrent = m_pView->currentIndex();
    // Collect compares column 0 only, so a current cell in another column has to be mapped to it.
    const QModelIndex current = viewCurrent.isValid() ? viewCurrent.siblingAtColumn(0) : QModelIndex();

    QModelIndexList found;
    Collect(model, QModelIndex(), keywords, current, found);
    for (int i = int(found.size()) - 1; i >= 0; --i) {
        if (IsExcluded(found.at(i))) found.removeAt(i);
    }

    // With A, B, C found, C as the current row wraps to A, and B leads to C in the loop below.
    if (found.size() >= 2 && (!current.isValid() || current == found.last())) {
        emit SignalSearchFinished(found.first());
        return;
    }
    for (int i = 0; i + 1 < found.size(); ++i) {
        if (found.at(i) == current) {
            emit SignalSearchFinished(found.at(i + 1));
            return;
        }
    }
}
