/*
 * Holds the buttons, menus and flags of the line edit's two ends and opens a menu when its button
 * gains focus. The buttons are children of the line edit, with this object as their event filter.
 */
#include "widgets/CFancyLineEditPrivate.h"

#include "widgets/CFancyLineEdit.h"
#include "widgets/CIconButton.h"

#include <QEvent>
#include <QMenu>

CFancyLineEditPrivate::CFancyLineEditPrivate(CFancyLineEdit* parent) : QObject(parent), m_pLineEdit(parent)
{
    for (int i = 0; i < 2; ++i) {
        m_pMenu[i] = nullptr;
        m_bMenuTabFocusTrigger[i] = false;
        m_bIconEnabled[i] = false;
        m_pIconButton[i] = new CIconButton(parent);
        m_pIconButton[i]->installEventFilter(this);
        m_pIconButton[i]->hide();
        m_pIconButton[i]->SetAutoHide(false);
    }
}

CFancyLineEditPrivate::~CFancyLineEditPrivate() = default;

bool CFancyLineEditPrivate::eventFilter(QObject* watched, QEvent* event)
{
    int side = -1;
    for (int i = 0; i < 2; ++i) {
        if (watched == m_pIconButton[i]) side = i;
    }
    if (side < 0 || event->type() != QEvent::FocusIn) return QObject::eventFilter(watched, event);
    if (!m_bMenuTabFocusTrigger[side] || !m_pMenu[side]) return QObject::eventFilter(watched, event);

    // Focus returns to the text field before exec() blocks, so the button does not keep it after
    // the menu closes.
    m_pLineEdit->setFocus();
    CIconButton* button = m_pIconButton[side];
    m_pMenu[side]->exec(button->mapToGlobal(button->rect().center()));
    return true;
}
