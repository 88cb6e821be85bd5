// A device row of the decoder tree: a decoder, a decoder board or a screen server.
#pragma once

#include "devices/CDecoder.h"

#include <QStandardItem>

class CDecoderItem : public QStandardItem {
public:
    enum { enumKind = 5 };

    explicit CDecoderItem(const HDecoder& hDecoder);
    ~CDecoderItem() override;

    const HDecoder& GetDecoder() const { return m_hDecoder; }

private:
    HDecoder m_hDecoder;
};
