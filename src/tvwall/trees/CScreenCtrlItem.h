// A screen-controller row of the decoder tree, under its screen server.
#pragma once

#include "devices/CScreenCtrl.h"
#include "foundation/patterns/CHandle.h"
#include "foundation/patterns/CObserver.h"
#include "tvwall/trees/CTreeItemWatch.h"

#include <QStandardItem>

class CScreenCtrlItem : public QStandardItem, public Korvane::CObserver {
public:
    explicit CScreenCtrlItem(const Korvane::CHandle<Korvane::CScreenCtrl>& hScreenCtrl);
    ~CScreenCtrlItem() override;

    const Korvane::CHandle<Korvane::CScreenCtrl>& GetScreenCtrl() const { return m_hScreenCtrl; }
    // Name, a blank, rows, "*" and columns: "Wall 2*3".
    static QString ControllerText(const Korvane::tagScreenCtrlData& data);

    void Update() override;

private:
    Korvane::CHandle<Korvane::CScreenCtrl> m_hScreenCtrl;
    CTreeItemWatch m_watch;
};
