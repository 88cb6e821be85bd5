/*
 * Puts a filter box and a button from a Designer form behind one widget. Calls for text, focus,
 * selection and tips are handed to these two children, and the filter change and the button click
 * are passed on as the widget's own signals.
 */
#include "widgets/CSearchLineEdit.h"

#include "widgets/CFilterLineEdit.h"
#include "widgets/CPlainText.h"
#include "widgets/CRegExpValidator.h"

#include "ui_CSearchLineEdit.h"

CSearchLineEdit::CSearchLineEdit(QWidget* parent) : QWidget(parent), m_ui(new Ui::CSearchLineEditUi)
{
    // Creates the children, so it must run before anything reads the pointers in m_ui.
    m_ui->setupUi(this);
    m_ui->m_pFilterLineEdit->setPlaceholderText(tr("Search..."));
    connect(m_ui->m_pFilterLineEdit, &CFilterLineEdit::SignalFilterChanged, this,
            &CSearchLineEdit::SignalFilterChanged);
    connect(m_ui->m_pSearchBtn, &QPushButton::clicked, this, &CSearchLineEdit::SignalSearch);
}

// Defined here, where the Ui type is complete: unique_ptr needs that to delete it, and the header
// only declares the type.
CSearchLineEdit::~CSearchLineEdit() = default;

CFilterLineEdit* CSearchLineEdit::GetFilterLineEdit() const
{
    return m_ui->m_pFilterLineEdit;
}

QPushButton* CSearchLineEdit::GetSearchButton() const
{
    return m_ui->m_pSearchBtn;
}

void CSearchLineEdit::SetPlaceholderText(const QString& text)
{
    m_ui->m_pFilterLineEdit->setPlaceholderText(text);
}

QString CSearchLineEdit::GetText() const
{
    return m_ui->m_pFilterLineEdit->text();
}

void CSearchLineEdit::SetEditFocus()
{
    m_ui->m_pFilterLineEdit->setFocus();
}

bool CSearchLineEdit::HasEditFocus() const
{
    return m_ui->m_pFilterLineEdit->hasFocus();
}

void CSearchLineEdit::SetSelection(int start, int length)
{
    m_ui->m_pFilterLineEdit->setSelection(start, length);
}

void CSearchLineEdit::SetEditToolTip(const QString& tip)
{
    m_ui->m_pFilterLineEdit->setToolTip(CPlainText::ToolTip(tip));
}

void CSearchLineEdit::SetButtonFocus()
{
    m_ui->m_pSearchBtn->setFocus();
}

void CSearchLineEdit::SetMaxBytes(int maxBytes, QObject* validatorParent)
{
    // Without a parent the validator goes with the filter box.
    QObject* owner = validatorParent ? validatorParent : static_cast<QObject*>(m_ui->m_pFilterLineEdit);
    // setValidator() takes no ownership, so the byte limit ends when the owner is destroyed and
    // takes the validator along.
    m_ui->m_pFilterLineEdit->setValidator(new CRegExpValidator(maxBytes, owner));
}
