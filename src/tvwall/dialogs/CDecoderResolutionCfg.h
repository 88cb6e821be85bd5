// The decoding resolution dialog of a matrix decoder board (decoder kind 8): "720P" or "1080P",
// stored in the decoder's record only; nothing goes to the device.
#pragma once

#include "devices/CDecoder.h"
#include "foundation/patterns/CHandle.h"
#include "widgets/CBaseDialog.h"

#include <memory>

namespace Ui {
class DlgDecoderResoluntionCfg;
}

class CDecoderResolutionCfg : public CBaseDialog {
    Q_OBJECT

public:
    // The stored DecodingResolution codes of the two choices.
    enum { enumResolution720P = 5, enumResolution1080P = 8 };

    explicit CDecoderResolutionCfg(QWidget* parent = nullptr);
    ~CDecoderResolutionCfg() override;

    // False for an empty handle, a decoder of another kind or a stored value the list cannot show.
    bool SetDecoder(const Korvane::CHandle<Korvane::CDecoder>& hDecoder);

public slots:
    void OnBtnOkClick();

private:
    std::unique_ptr<Ui::DlgDecoderResoluntionCfg> m_ui;
    Korvane::CHandle<Korvane::CDecoder> m_hDecoder;
};
