// A stream group of the host, at the top level of the group and stream tree.
#pragma once

#include <QStandardItem>

class CItemGroup : public QStandardItem {
public:
    enum { enumKind = 1 };

    explicit CItemGroup(int iGroupID);
    ~CItemGroup() override;

    // UserType + the kind code: the item's class, without a cast.
    int type() const override { return UserType + enumKind; }

    int GetGroupID() const { return m_iGroupID; }

private:
    int m_iGroupID;
};
