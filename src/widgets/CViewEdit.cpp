/*
 * Passes editingFinished on with the index set last; being persistent, that index follows its cell
 * when rows move.
 */
#include "widgets/CViewEdit.h"

CViewEdit::CViewEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::editingFinished, this, &CViewEdit::OnEditingFinished);
}

CViewEdit::~CViewEdit() = default;

void CViewEdit::SetIndex(const QModelIndex& index)
{
    m_miIndex = index;
}

void CViewEdit::OnEditingFinished()
{
    emit SignalEditingFinished(m_miIndex);
}
