#pragma once

#include <QList>

class QAction;
class QWidget;

// One registered frame of the window-layout store: its view type, the frame
// and its parent, a free tag, and the actions (views) it shows. Nothing here
// is owned; each action's data holds its integer view id.
class ClientWriterProperty {
public:
    ClientWriterProperty();
    virtual ~ClientWriterProperty();

    int m_iViewType = -1;
    QWidget* m_pFrame = nullptr;
    QWidget* m_pParentWidget = nullptr;
    int m_iTag = -1;
    QList<QAction*> m_listActions;
};
