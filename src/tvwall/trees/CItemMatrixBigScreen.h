// A big screen of a matrix, under its matrix group.
#pragma once

#include <QStandardItem>

class CItemMatrixBigScreen : public QStandardItem {
public:
    enum { enumKind = 8 };

    explicit CItemMatrixBigScreen(int iBigScreenID);
    ~CItemMatrixBigScreen() override;

    // UserType + the kind code: the item's class, without a cast.
    int type() const override { return UserType + enumKind; }

    int GetBigScreenID() const { return m_iBigScreenID; }

private:
    int m_iBigScreenID;
};
