// An input signal of a matrix, under its matrix group.
#pragma once

#include <QStandardItem>

class CItemMatrixSignal : public QStandardItem {
public:
    enum { enumKind = 6 };

    explicit CItemMatrixSignal(int iSignalIndex);
    ~CItemMatrixSignal() override;

    // UserType + the kind code: the item's class, without a cast.
    int type() const override { return UserType + enumKind; }

    int GetSignalIndex() const { return m_iSignalIndex; }

private:
    int m_iSignalIndex;
};
