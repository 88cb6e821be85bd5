// The output display format dialog: name, video format, interface type and display format of one
// decoder output, read from the device on opening and written back on OK.
#pragma once

#include "devices/CDecOutput.h"
#include "devices/CDecoder.h"
#include "foundation/patterns/CHandle.h"
#include "widgets/CBaseDialog.h"

#include <memory>

namespace Ui {
class DlgTVWallDecOut;
}

class CTVWallDecOut : public CBaseDialog {
    Q_OBJECT

public:
    // Results of the name check.
    enum { enumNameOk = 0, enumNameEmpty = 1, enumNameApostrophe = 2, enumNameTaken = 3 };
    // Video formats of the display configuration.
    enum { enumVideoNTSC = 1, enumVideoPAL = 2 };

    explicit CTVWallDecOut(QWidget* parent = nullptr);
    ~CTVWallDecOut() override;

    // Reads the output's display configuration and fills the dialog; false when either handle is
    // empty or the device cannot be read.
    bool SetDecOutput(const Korvane::CHandle<Korvane::CDecoder>& hDecoder,
                      const Korvane::CHandle<Korvane::CDecOutput>& hOutput);

    static QString NameErrorText(int iCode);
    // The interface-type bit of an interface index (0 BNC, 1 VGA, 2 HDMI, 3 DVI, 4 YPbPr); 0 for others.
    static uint32_t InterfaceIndexToMask(int iIndex);

public slots:
    // Refills the resolution box for the interface type now selected.
    void DispFormatComboSelected(int iSelectedItemIndex);
    void OnBtnOkClick();

private:
    // The trimmed name's check code.
    int CheckOutputName(const QString& strName) const;
    // The first other output of the decoder whose stored name is exactly the text.
    bool FindOutputByName(const QString& strName, Korvane::CHandle<Korvane::CDecOutput>& hFound) const;
    void ShowNameError(int iCode);

    std::unique_ptr<Ui::DlgTVWallDecOut> m_ui;
    Korvane::CHandle<Korvane::CDecoder> m_hDecoder;
    Korvane::CHandle<Korvane::CDecOutput> m_hOutput;
    bool m_bSwitchable;
    int m_iDisplayFormat;
    int m_iInterfaceIndex;
    int m_iVideoFormat;
};
