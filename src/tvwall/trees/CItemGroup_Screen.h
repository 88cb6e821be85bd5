// The screen controller of the shown screen at the top level of the group and stream tree: its signals below.
#pragma once

#include "devices/CScreenCtrl.h"
#include "foundation/patterns/CHandle.h"

#include <QStandardItem>

class CItemGroup_Screen : public QStandardItem {
public:
    enum { enumKind = 4 };

    explicit CItemGroup_Screen(const Korvane::CHandle<Korvane::CScreenCtrl>& hScreenCtrl);
    ~CItemGroup_Screen() override;

    // UserType + the kind code: the item's class, without a cast.
    int type() const override { return UserType + enumKind; }

    const Korvane::CHandle<Korvane::CScreenCtrl>& GetScreenCtrl() const { return m_hScreenCtrl; }

private:
    Korvane::CHandle<Korvane::CScreenCtrl> m_hScreenCtrl;
};
