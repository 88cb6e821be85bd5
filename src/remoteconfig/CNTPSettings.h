// The time synchronisation settings of a decoder: NTP on or off, the server and its port, the interval and the
// device's time zone. Works on its own copy of the NTP block, which the opener takes back when exec() returned 1.
#pragma once

#include "widgets/CBaseDialog.h"

#include "remoteconfig/tagNTPData.h"

#include <memory>

class QWidget;
class Ui_DlgNTPSettings;

class CNTPSettings : public CBaseDialog {
    Q_OBJECT

public:
    explicit CNTPSettings(QWidget* parent = nullptr);
    ~CNTPSettings() override;

    // The copy into the controls; called once, before exec().
    void ShowNTPInfo();
    void EnableFields(bool enabled);

    tagNTPData m_struNTPData;

protected slots:
    void SetAllState();
    // The current zone's offsets into the spin boxes.
    void GetZoneTime();
    // OK: checks the fields, writes them into the copy and accepts.
    void SlotSettings();

protected:
    std::unique_ptr<Ui_DlgNTPSettings> ui;

private:
    void ShowFieldTip(QWidget* field, const QString& text);

    // ShowNTPInfo is filling the controls: zone changes are not the operator's.
    bool m_bFilling;
    // The operator picked a zone: its offsets replace the stored ones.
    bool m_bZonePicked;
};
