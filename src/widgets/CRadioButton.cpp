/*
 * Lays a line edit over the button on a double click and takes the typed text back as the button's
 * text. The text returns through the editor's signal or, for the Return, Enter and Select keys,
 * through eventFilter. Both ways end in OnSetText, which reports only real changes.
 */
#include "widgets/CRadioButton.h"

#include "widgets/CLineEdit.h"

#include <QKeyEvent>

CRadioButton::CRadioButton(QWidget* parent) : QRadioButton(parent), m_bEditable(false) {}

CRadioButton::CRadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent), m_bEditable(false) {}

CRadioButton::~CRadioButton() = default;

CRadioButton& CRadioButton::SetEditable(bool editable)
{
    m_bEditable = editable;
    return *this;
}

void CRadioButton::SetAttachedObject(QObject* object)
{
    if (m_pAttachedObject != object) m_pAttachedObject = object;
}

void CRadioButton::OnSetText(QString text)
{
    // Also absorbs repeats: after Return, closing the editor may deliver the same text again, and
    // no second signal is sent.
    if (text == this->text()) return;
    setText(text);
    emit SignalTextChanged(text);
}

void CRadioButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    if (!m_bEditable) return;

    auto* editor = new CLineEdit(this);
    editor->setText(text());
    editor->selectAll();
    // Lets eventFilter see the keys before the editor does.
    editor->installEventFilter(this);
    editor->setGeometry(QRect(rect().topLeft(), size()));
    connect(editor, &CLineEdit::SignalEditingFinished, this, &CRadioButton::OnSetText);
    connect(editor, &QLineEdit::editingFinished, editor, &QWidget::close);
    editor->show();
    editor->setFocus();
}

bool CRadioButton::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->inherits("QLineEdit")) {
        auto* editor = static_cast<QLineEdit*>(watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            // Signals are blocked before closing because the loss of focus could otherwise report
            // the editing as finished and commit the text that Escape discards.
            editor->blockSignals(true);
            editor->close();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select) {
            // Closing ends the editing; the text is taken here too, as an editor without focus reports nothing.
            OnSetText(editor->text());
            editor->close();
            return true;
        }
    }
    return QRadioButton::eventFilter(watched, event);
}
