// The advanced network settings of a decoder: two DNS servers and the alarm host with its port. Works on its own
// copy of the record, which the opener takes back when exec() returned 1.
#pragma once

#include "widgets/CBaseDialog.h"

#include "remoteconfig/tagNetAdvanceData.h"

#include <memory>

class QWidget;
class Ui_DlgAdvanceSettings;

class CNetAdvanceSettings : public CBaseDialog {
    Q_OBJECT

public:
    explicit CNetAdvanceSettings(QWidget* parent = nullptr);
    ~CNetAdvanceSettings() override;

    // The copy into the four fields; called once, before exec().
    void ShowAdvanceInfo();

    tagNetAdvanceData m_struNetAdvanceData;

protected slots:
    // OK: checks the addresses and the port, writes them into the copy and accepts.
    void SlotSettings();

protected:
    std::unique_ptr<Ui_DlgAdvanceSettings> ui;
};
