/*
 * Builds a radio button, a line edit and a label side by side and lets SetMode decide which one is
 * visible. The text lives in m_strText, and SetText copies it to all three, so switching modes
 * needs no transfer. A click on the radio button or the line edit's focus signal leads to
 * OnSetSelected, which reports the id; finished edits lead to OnSetText.
 */
#include "widgets/CRadioEditComb.h"

#include "widgets/CLineEdit.h"
#include "widgets/CToolTip.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>

namespace {

const char* const kLineEditStyle =
    "CLineEdit{border-image:url(:images/public/lineEdit/edit_background.png) 2 2 2 3;         border-width:2px 2px "
    "2px 3px; }";
const char* const kTransparentStyle = "QFrame{background-color: transparent;}";
// The QFrame selector also matches the label, since QLabel derives from QFrame.
const char* const kSelectedStyle = "QFrame{background-color: rgb(127, 127, 127);}";

}  // namespace

CRadioEditComb::CRadioEditComb(QWidget* parent)
    : QFrame(parent),
      m_nMode(0),
      m_pLayout(nullptr),
      m_pRadioButton(nullptr),
      m_pLineEdit(nullptr),
      m_pLabel(nullptr),
      m_nId(-1)
{
    BuildChildren();
}

CRadioEditComb::CRadioEditComb(const QString& text, QWidget* parent) : CRadioEditComb(parent)
{
    m_strText = text;
}

CRadioEditComb::~CRadioEditComb() = default;

// Runs once, from the constructor. No child is hidden here, so all three stay visible until
// SetMode picks 1, 2 or 3.
void CRadioEditComb::BuildChildren()
{
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->addItem(new QSpacerItem(5, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    m_pRadioButton = new QRadioButton(this);
    m_pRadioButton->setMinimumWidth(90);
    // Qt emits clicked for a click but not for setChecked, so SetSelected does not cause
    // SignalSelected.
    connect(m_pRadioButton, &QRadioButton::clicked, this, &CRadioEditComb::OnSetSelected);
    m_pLayout->addWidget(m_pRadioButton);

    m_pLineEdit = new CLineEdit(this);
    m_pLineEdit->setFixedWidth(120);
    m_pLineEdit->installEventFilter(this);
    m_pLineEdit->setStyleSheet(QString::fromLatin1(kLineEditStyle));
    connect(m_pLineEdit, &CLineEdit::SignalFocusIn, this, &CRadioEditComb::OnSetSelected);
    connect(m_pLineEdit, &CLineEdit::SignalEditingFinished, this, &CRadioEditComb::OnSetText);
    m_pLayout->addWidget(m_pLineEdit);

    m_pLabel = new QLabel(this);
    m_pLabel->setFixedWidth(120);
    m_pLayout->addWidget(m_pLabel);

    m_pLayout->addItem(new QSpacerItem(5, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    setFixedSize(130, 30);
}

// Setting the current mode again does nothing. Mode 1 also resets the style sheet, which removes a
// selected background set by SetSelected; modes 2 and 3 keep it. Any other value is stored but
// leaves the visible child as it was.
void CRadioEditComb::SetMode(int mode)
{
    if (mode == m_nMode) return;
    m_nMode = mode;
    switch (mode) {
        case 1:
            setStyleSheet(QString::fromLatin1(kTransparentStyle));
            m_pLineEdit->hide();
            m_pLabel->hide();
            m_pRadioButton->show();
            m_pRadioButton->setToolTip(m_strText);
            break;
        case 2:
            m_pLineEdit->show();
            m_pRadioButton->hide();
            m_pLabel->hide();
            break;
        case 3:
            m_pRadioButton->hide();
            m_pLineEdit->hide();
            m_pLabel->show();
            break;
        default:
            break;
    }
}

void CRadioEditComb::SetText(const QString& text)
{
    m_strText = text;
    m_pRadioButton->setText(text);
    m_pLineEdit->setText(text);
    m_pLabel->setText(text);
    m_pRadioButton->setToolTip(text);
}

CRadioEditComb& CRadioEditComb::SetId(int id)
{
    m_nId = id;
    return *this;
}

bool CRadioEditComb::IsSelected() const
{
    return m_pRadioButton->isChecked();
}

void CRadioEditComb::SetSelected(bool checked, bool restyle)
{
    m_pRadioButton->setChecked(checked);
    // With restyle false only the check mark changes and the background stays.
    if (restyle) setStyleSheet(QString::fromLatin1(checked ? kSelectedStyle : kTransparentStyle));
}

void CRadioEditComb::SetValidator(QValidator* validator)
{
    // QLineEdit does not take ownership of the validator, so the caller must keep it alive. The
    // guarded pointer makes GetValidator return null once it is destroyed.
    m_pLineEdit->setValidator(validator);
    m_pValidator = validator;
}

void CRadioEditComb::ShowTip(const QString& text)
{
    // Moving the focus may also select the entry, through the SignalFocusIn connection.
    m_pLineEdit->setFocus();
    CToolTip::showText(m_pLineEdit->mapToGlobal(QPoint(0, 0)), text, nullptr);
}

void CRadioEditComb::OnSetSelected()
{
    // The sender is the radio button only after a click. When the line edit triggers this slot the
    // cast gives null, so the id is reported without checking the button.
    if (auto* button = qobject_cast<QRadioButton*>(sender())) button->setChecked(true);
    emit SignalSelected(m_nId);
}

void CRadioEditComb::OnSetText(QString text)
{
    if (text != m_strText) SetText(text);
}

// Handles the line edit's keys before it sees them. Returning true consumes the key, so it reaches
// neither the edit nor a parent such as a dialog with a default button.
bool CRadioEditComb::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->inherits("QLineEdit")) {
        auto* lineEdit = static_cast<QLineEdit*>(watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            // Cancels the edit: the line shows the entry's text again, so ending the edit later changes nothing.
            lineEdit->setText(m_strText);
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select) {
            // Stored directly, because the consumed key cannot make the line edit finish its
            // editing; the focus stays in the line.
            OnSetText(lineEdit->text());
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}
