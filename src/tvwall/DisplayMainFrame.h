#pragma once

#include <vistrel/CBaseFrame.h>
#include "devices/CDecoder.h"
#include "devices/MONITORINFO_ID.h"
#include "tvwall/canvas/Monitor.h"
#include "tvwall/dialogs/LogoInfo.h"

#include <vistrel/DecoderData.h>

#include <QModelIndex>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace Ui {
class DisplayMainFrame;
}

class QAction;
class QCloseEvent;
class QHideEvent;
class QShowEvent;
class QStandardItem;
class QTimer;
class CPTZControlWnd;
class CTvwallStreamModelEx;
class TvwallScene;
struct tagBigScreenInfo;

// The TV-wall page. Building it is the module's start-up.
class DisplayMainFrame : public CBaseFrame {
    Q_OBJECT

public:
    enum { FrameType = 6 };
    // The start-up progress tick.
    enum { PROGRESS_TICK_MS = 200 };
    // How long the page waits for pending decoder logins by default.
    enum { DEFAULT_LOGIN_WAIT_MS = 30000 };

    // The constructor runs the module start-up (ITvwallStartup) once.
    explicit DisplayMainFrame(QWidget* parent = nullptr);
    ~DisplayMainFrame() override;

    int GetFrameType() override;
    void ApplyManageRight() override;

    // Runs the installed start-up; false without one.
    bool Init();

    // operation 1 add, 2 modify, 3 remove.
    bool UpdateDecoder(int operation, const Korvane::tagDecoderData* record, int* newKey);
    // operation 1 add, 2 modify, 3 delete; kind 1 matrix, 2 nothing, 3 stream group, other: stream.
    bool UpdateGroup(int operation, int kind, int id);
    bool MonitorAlarmShow(int streamId);
    void RefreshDisplayFrame();

    // Takes effect at once: without the right every command of the page does nothing.
    void SetTVWallRight(bool right);
    bool GetTVWallRight() const { return m_bTVWallRight; }
    void SetSupportScreenCtrl(bool supported);
    bool GetSupportScreenCtrl() const { return m_bSupportScreenCtrl; }

    // The bound of the start-up wait for pending decoder logins; after it the page is enabled anyway.
    static void SetLoginWaitLimit(int iMilliseconds);
    static int GetLoginWaitLimit();
    // The decoders still pending when the wait ended at its bound (names as shown to the operator).
    const QStringList& GetLoginsNotFinished() const { return m_lstLoginsNotFinished; }

    // How often the refresh slot ran.
    int RefreshCount() const { return m_iRefreshCount; }

    // The frame's form: its trees, tool bar, combo boxes and progress bar by member name.
    Ui::DisplayMainFrame* GetForm() const { return m_ui.get(); }
    TvwallScene* GetScene() const { return m_pTvwallScene; }
    CPTZControlWnd* GetPTZWnd() const { return m_pPTZWnd; }
    QTimer* GetProgressTimer() const { return m_pBigScreenTimer; }
    int GetCurScreenLsh() const { return m_iCurScreenLsh; }

    // The text of a join check code.
    static QString GetJoinErrorText(int iCode, int iDecoderId);
    // The join checks; the out values are written only on success, the code and decoder id on failure.
    bool CheckMatrixJoinScreens(const std::vector<MONITORINFO_ID>& vecCells, int& iCode, int& iDecoderId, int& iRows,
                                int& iColumns);
    bool CheckDecoderJoinScreens(const std::vector<MONITORINFO_ID>& vecCells, int& iCode, int& iRows, int& iColumns);

    // Recomputes the tool bar for the selection; with bReadBack the window's state is read from the
    // decoder first.
    bool UpdateToolState(bool bReadBack);

    // What the tool bar is decided from: the selected monitor and the state of its window.
    struct tagToolInput {
        bool bSelected = false;           // a monitor is selected on a page with the right
        int iKind = 0;                    // the selection's kind
        bool bBound = false;              // its decoder output was found
        std::vector<int> vecDivideTypes;  // the output's divisions (window counts)
        int iWindow = -1;                 // the window acted on, -1 when unknown
        bool bReadFailed = false;         // reading the window back from the decoder failed
        bool bHaveDisplay = false;        // the window's display state was read
        int iDisplay = 0;
        bool bCycling = false;  // a showing window cycles a list
        int iCycle = 0;
    };
    // The tool buttons it enables, and UpdateToolState's answer.
    struct tagToolState {
        bool bStart = false;
        bool bStop = false;
        bool bCycle = false;
        bool bPauseCycle = false;
        bool bSplit1 = false;
        bool bSplit4 = false;
        bool bSplit9 = false;
        bool bSplit16 = false;
        bool bAlarm = false;
        bool bPreview = false;
        bool bPtz = false;  // the window shows a source: its streams are marked playing too
        bool bReset = false;
        bool bResult = false;
    };
    static tagToolState DecideToolState(const tagToolInput& input);

Q_SIGNALS:
    void RefreshFrameSiganl();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

public Q_SLOTS:
    void OnUnSelectMonitor();
    void OnBtnSplit1Click();
    void OnBtnSplit4Click();
    void OnBtnSplit9Click();
    void OnBtnSplit16Click();
    void OnBtnStartClick();
    void OnBtnStopClick();
    void OnBtnCycleClick();
    void OnBtnPauseCycleClick();
    void OnBtnPreviewClick();
    void OnBtnAlarmClick();
    void OnBtnPtzClick();
    void OnBtnResetClick();
    void OnGroupTreeDbClick(QModelIndex& index);
    void OnItemRightClicked(QModelIndex& index);
    void OnExpandStateChanged();
    void OnSigSelectRubberBand();
    void OnDisplayScaleCombox();
    void OnScreenBackGroundChanged();
    void OnChangeScreenCombox();
    void OnMonitorDropSlot(int, int, MONITORINFO_ID, int);
    void OperatorSceneMonitorAreaClick(MONITORINFO_ID iMonitorID, int iAreaIndex);
    void MonitorRegionRightMenuClick(MONITORINFO_ID infoID, Monitor::RightMenuType enumMenuType);
    void OnRefreshFrame();
    // Redraws when this is the nearest frame above the monitor widget.
    void OnShownWallRebuilt(QWidget* pMonitor);
    void OnGetBigScreenTimer();
    void OnSliderLargeChange(int ivalue);

private:
    // The list index of the device with that key and kind, -1 when none.
    static int FindDeviceIndex(int key, int deviceKind);
    bool AddHostDecoder(Korvane::tagDecoderData& data, int* newKey);
    bool ModifyHostDecoder(const Korvane::tagDecoderData& data);
    // Adds the device's row to the decoder tree model.
    void AddToDecoderTree(const HDecoder& decoder);
    // Gives a decoder its decode-resource object from its current record.
    void RegisterWithControlCentre(const HDecoder& decoder);

    // The constructor's steps.
    void SetUpControls();
    void ApplyStyleSheet();
    void SetUpScene();
    void SetUpTrees();
    void ConnectPage();
    void SetUpTreeMenu();
    void StartProgress();

    CTvwallStreamModelEx* StreamModel() const;
    // The tree's current item, null when none.
    QStandardItem* CurrentTreeItem() const;
    MONITORINFO_ID SelectedMonitor() const;
    // Refills the screen combo from the screen backgrounds.
    void FillScreenCombo();
    void LogOperation(int iCode);
    void EndStartupWait();

    void OnDropStreamGroup();
    void OnDropStream();
    void OnDropMatrixSignal();
    void OnDropScreenSignal();
    void OnSetDecoderBigScreen();
    void OnSetMatrixBigScreen();
    // Places the device big screen of the tree's current row on the block of plain monitors that starts
    // at the selected one.
    void PlaceDeviceBigScreen(bool bMatrix);
    // Its steps, each false when it stopped: the tree row to the device record; the refusals of the
    // record, its cells and their outputs; the outputs bound in one transaction; the big screen created
    // and stored, undone when either fails.
    struct tagDevicePlacement;
    bool ResolveDeviceBigScreen(tagDevicePlacement& placement);
    bool CheckDeviceBigScreen(tagDevicePlacement& placement);
    bool CheckPlacedCell(tagDevicePlacement& placement, size_t uIndex);
    bool BindDeviceBigScreen(tagDevicePlacement& placement);
    void StoreDeviceBigScreen(tagDevicePlacement& placement);
    // The steps of a rubber-band join, each false when it stopped (a join written to the device is
    // undone): the selection's checks, the join on the device, the big screen's monitor, its stored
    // row, and the big screen shown.
    struct tagRubberBandJoin;
    bool CheckRubberBand(tagRubberBandJoin& join);
    bool JoinRubberBandOnDevice(tagRubberBandJoin& join);
    bool CreateJoinedMonitor(const tagRubberBandJoin& join, MONITORINFO_ID& struCreated, Monitor*& pWidget);
    bool StoreJoinedBigScreen(const tagRubberBandJoin& join, const MONITORINFO_ID& struCreated,
                              tagBigScreenInfo& struStored);
    void ShowJoinedBigScreen(const tagRubberBandJoin& join, const MONITORINFO_ID& struCreated, Monitor* pWidget,
                             const tagBigScreenInfo& struStored);
    void RefreshPTZPanel(const MONITORINFO_ID& struSelection);
    // The tool bar's steps: what the selection and its window are (with bReadBack read from the
    // decoder), the buttons set, and the streams of a showing window marked playing.
    tagToolInput ReadToolInput(const MONITORINFO_ID& struSelection, bool bReadBack);
    void ApplyToolState(const tagToolState& state);
    void MarkWindowStreams(const MONITORINFO_ID& struSelection, bool bCycling, CTvwallStreamModelEx& model);
    // True when the selected window cycles a list with at least one entry in use.
    bool HasCyclingList(const MONITORINFO_ID& struSelection) const;
    void MarkPlayingStream(const char* pszAddress, unsigned short wPort, unsigned char byChannel,
                           std::vector<unsigned int>& vecGroups, std::vector<int>& vecPositions);

    void DivideSelectedOutput(int iWindows);
    void ShowDecodeState();
    void SendDisplayCommand(int iCommand);
    void LogoOperation(int iOperation);
    void ShowPicAdjust();
    void ModifyScreenInfo();

    // The cells ordered by (row, column) of their information.
    static void SortCells(std::vector<MONITORINFO_ID>& vecCells);
    // Undoes a matrix or decoder join written to the device.
    void RollBackJoin(int iKind, int iDeviceKey, int iScreenNo, const std::vector<MONITORINFO_ID>& vecCells,
                      const MONITORINFO_ID& struCreated);

    std::unique_ptr<Ui::DisplayMainFrame> m_ui;
    int m_iCurScreenLsh;
    TvwallScene* m_pTvwallScene;
    CPTZControlWnd* m_pPTZWnd;
    QTimer* m_pBigScreenTimer;
    bool m_bTVWallRight;
    LogoInfo m_struLogoInfo;
    QAction* m_pActionExpandAll;
    QAction* m_pActionShrinkAll;
    bool m_bSupportScreenCtrl;
    int m_iRefreshCount;
    int m_iStartupTicks;
    QStringList m_lstLoginsNotFinished;
};
