// A big screen of a decoder, under its decoder group.
#pragma once

#include <QStandardItem>

class CItemDecoderBigScreen : public QStandardItem {
public:
    enum { enumKind = 9 };

    explicit CItemDecoderBigScreen(int iBigScreenID);
    ~CItemDecoderBigScreen() override;

    // UserType + the kind code: the item's class, without a cast.
    int type() const override { return UserType + enumKind; }

    int GetBigScreenID() const { return m_iBigScreenID; }

private:
    int m_iBigScreenID;
};
