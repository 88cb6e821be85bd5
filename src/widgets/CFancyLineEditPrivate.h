#pragma once

#include <QObject>

class CFancyLineEdit;
class CIconButton;
class QMenu;

// The two buttons of a CFancyLineEdit with their menus and flags, indexed by side.
// It filters the buttons' events to open a menu when a button gets the tab focus.
class CFancyLineEditPrivate : public QObject {
public:
    explicit CFancyLineEditPrivate(CFancyLineEdit* parent);
    ~CFancyLineEditPrivate() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    CFancyLineEdit* m_pLineEdit;
    QMenu* m_pMenu[2];
    bool m_bMenuTabFocusTrigger[2];
    CIconButton* m_pIconButton[2];
    bool m_bIconEnabled[2];
};
