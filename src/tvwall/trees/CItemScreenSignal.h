// An input signal of a screen controller, under the controller's group.
#pragma once

#include <QStandardItem>

class CItemScreenSignal : public QStandardItem {
public:
    enum { enumKind = 7 };

    CItemScreenSignal(int iSignalIndex, int iScreenCtrlID);
    ~CItemScreenSignal() override;

    // UserType + the kind code: the item's class, without a cast.
    int type() const override { return UserType + enumKind; }

    int GetSignalIndex() const { return m_iSignalIndex; }
    int GetScreenCtrlID() const { return m_iScreenCtrlID; }

private:
    int m_iSignalIndex;
    int m_iScreenCtrlID;
};
