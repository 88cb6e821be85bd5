/*
 * Turns the line edit into a filter box: a click on the right button clears the text, and text
 * changes pass through OnTextChanged, which reports only a text that differs from the last one.
 */
#include "widgets/CFilterLineEdit.h"

#include <QIcon>

CFilterLineEdit::CFilterLineEdit(QWidget* parent) : CFancyLineEdit(parent), m_strLastFilterText(text())
{
    SetButtonPixmap(Right, QIcon(QStringLiteral(":/images/public/lineEdit/EditClear.png")).pixmap(16));
    SetButtonVisible(Right, true);
    SetButtonToolTip(Right, tr("Clear Text"));
    SetAutoHideButton(Right, true);
    setPlaceholderText(tr("Filter"));
    connect(this, &CFancyLineEdit::SignalRightButtonClicked, this, &QLineEdit::clear);
    connect(this, &QLineEdit::textChanged, this, &CFilterLineEdit::OnTextChanged);
}

CFilterLineEdit::~CFilterLineEdit() = default;

void CFilterLineEdit::OnTextChanged()
{
    const QString current = text();
    if (current == m_strLastFilterText) return;
    // Stored before the emit, so a receiver that changes the text again is compared with the new
    // value.
    m_strLastFilterText = current;
    emit SignalFilterChanged(current);
}
