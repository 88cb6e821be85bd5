// A video matrix at the top level of the group and stream tree: its signals and big screens below.
#pragma once

#include "devices/CMatrixDev.h"
#include "foundation/patterns/CHandle.h"

#include <QStandardItem>

class CItemGroup_Matrix : public QStandardItem {
public:
    enum { enumKind = 2 };

    explicit CItemGroup_Matrix(const Korvane::CHandle<CMatrixDev>& hMatrix);
    ~CItemGroup_Matrix() override;

    // UserType + the kind code: the item's class, without a cast.
    int type() const override { return UserType + enumKind; }

    const Korvane::CHandle<CMatrixDev>& GetMatrix() const { return m_hMatrix; }

private:
    Korvane::CHandle<CMatrixDev> m_hMatrix;
};
