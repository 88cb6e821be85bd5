// The floating PTZ panel of the TV-wall page: direction pad, lens buttons, speed slider, light and
// wiper marks, presets, and (for a target kind other than 1) the pattern and patrol pages. It acts
// only while its target window is playing. The panel owns its target: retargeting or detaching
// deletes the previous one.
#pragma once

#include "devices/MONITORINFO_ID.h"
#include "tvwall/ptz/CPTZControlHandle.h"
#include "widgets/CBaseDialog.h"

#include <QModelIndex>

#include <memory>

namespace Korvane {
class CTvwallPTZControl;
}
namespace Ui {
class CPTZControlClass;
}

class QKeyEvent;
class QHideEvent;
class QTimer;

class CPTZControlWnd : public CBaseDialog {
    Q_OBJECT

public:
    // Kinds of UpdatePTZState.
    enum { STATE_AUTOTURN = 1, STATE_LIGHT = 3, STATE_WIPER = 4, STATE_PRESET_NAME = 5 };
    enum { PRESET_COUNT = 255, ROUTE_COUNT = 16, MAX_PATROL_POINTS = 32, BLINK_MS = 500 };

    CPTZControlWnd(QWidget* parent, int type);
    ~CPTZControlWnd() override;

    // Attaches the panel to the target (it takes it over), or detaches it with null. A target the
    // handle refuses is deleted; offering the current target again changes nothing.
    void SetPTZControl(std::unique_ptr<Korvane::CTvwallPTZControl> pTarget);
    void SetPTZControl(Korvane::CTvwallPTZControl* pTarget);

    // Refresh of one mark (1 auto turn, 3 light, 4 wiper) or of one preset name (5, value = preset).
    void UpdatePTZState(int iKind, int iValue);
    void ResetAutoTurn(bool bReset);
    virtual void UpdatePresetTable();
    virtual void UpdatePatrolTable();

    Ui::CPTZControlClass* GetForm() const { return m_ui.get(); }
    const CPTZControlHandle& GetHandle() const { return m_handle; }
    QTimer* GetLightTimer() const { return m_pLightTimer; }
    QTimer* GetWiperTimer() const { return m_pWiperTimer; }
    // The direction or lens command held down (button or key), -1 for none.
    int GetActiveCommand() const { return m_iActiveCommand; }

Q_SIGNALS:
    bool UpdateBtnsStateSig();
    bool UpdateTableSig();
    bool SetDefaultTableSig();
    void SignalPTZWndClosed();
    void SignalOpen3DPos();
    void ClosePresetDlg();

public Q_SLOTS:
    void UpdateBtnsState();
    void UpdateTable();
    void SetTablesDefault();
    void OnTabChanged(int iTabIndex);
    virtual void ClickBtnPresetEdit();
    virtual void ClickBtnPresetRemove();
    virtual void ClickBtnPresetRun();
    virtual void ClickBtnPatternStart();
    virtual void ClickBtnPatternEnd();
    virtual void ClickBtnPatternRun();
    virtual void StopRunPattern();
    virtual void ClickBtnPatrolRun();
    virtual void ClickBtnPatrolStop();
    virtual void PatrolTableClicked(QModelIndex index);
    virtual void DoubleClickedPatrol(QModelIndex index);
    virtual void ClickBtnPatrolEdit();
    virtual void ChangePatrolRoute(int iIndex);
    virtual void AutoTurn();
    virtual void ClickBtn3D();
    virtual void ClickBtnLight();
    virtual void ClickBtnWiper();
    virtual void UpdateLightIcon();
    virtual void UpdateWiperIcon();
    virtual void UpdateBtnsPattern();
    virtual void ClickedCloseBtn();
    virtual void DoubleClickedPreset(QModelIndex miIndex);
    MONITORINFO_ID GetMonitorInfoEx();
    int GetRegionIndex();
    void OnSavePresetData(QString strPresetName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Losing the keyboard to another window stops the held move: its release goes there.
    void changeEvent(QEvent* event) override;

private:
    void InitTables();
    void InitPresetTable();
    void InitPatrolTable();
    void SetBtnsToolTip();
    void Show3DButton(bool bShow);
    int GetCommandOfButton(QObject* pButton) const;
    int Speed() const;
    bool KeyPTZControl(int iCommand, bool bStop);
    // Starts or stops a held command, keeping which one is held.
    bool SendHeld(int iCommand, bool bStop);
    // The stop of the held command, sent to the current target.
    void StopHeldCommand();
    QString DefaultPresetName(int iPreset) const;

    void AddPatrolPoint();
    void RemovePatrolPoint(int iRow);
    void ModifyPatrolPoint(int iRow);
    void EditPatrolPoint(const QModelIndex& index);
    bool IsPatrolPage() const;
    uint8_t Route() const;
    // The patrol point dialog; false when cancelled. On true the three values are the choice.
    bool RunPatrolPointDialog(bool bModify, int& iPreset, QString& strTime, QString& strSpeed);
    void SetPatrolRow(int iRow, const QString& strPreset, int iPoint, const QString& strTime, const QString& strSpeed);
    void AppendPatrolAddRow();

    std::unique_ptr<Ui::CPTZControlClass> m_ui;
    QWidget* m_pForm;
    QTimer* m_pLightTimer;
    QTimer* m_pWiperTimer;
    CPTZControlHandle m_handle;
    std::unique_ptr<Korvane::CTvwallPTZControl> m_pTarget;
    int m_iActiveCommand;
};
