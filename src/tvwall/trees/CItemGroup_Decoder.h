// A decoder at the top level of the group and stream tree: its big screens below.
#pragma once

#include "devices/CDecoder.h"

#include <QStandardItem>

class CItemGroup_Decoder : public QStandardItem {
public:
    enum { enumKind = 3 };

    explicit CItemGroup_Decoder(const HDecoder& hDecoder);
    ~CItemGroup_Decoder() override;

    // UserType + the kind code: the item's class, without a cast.
    int type() const override { return UserType + enumKind; }

    const HDecoder& GetDecoder() const { return m_hDecoder; }

private:
    HDecoder m_hDecoder;
};
