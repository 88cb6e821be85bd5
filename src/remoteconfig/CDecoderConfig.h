// The modal dialog that reads, edits and writes back the configuration of one logged-in decoder. It keeps each
// configuration block beside a copy of the block as the device last had it, reads a page's blocks on the page's
// first visit, and on Save writes only the changed blocks of visited pages, then reports what failed.
//
// The opener sets m_lUserID, calls ShowDeviceInfo (false: the dialog cannot be shown), runs exec() (always 1)
// and asks HasWrittenBlocks whether the device's configuration changed.
#pragma once

#include "widgets/CBaseDialog.h"
#include "widgets/ProgressInfo.h"

#include "remoteconfig/RemoteLogSearchThread.h"
#include "remoteconfig/tagAlarmInData.h"
#include "remoteconfig/tagAlarmOutData.h"
#include "remoteconfig/tagDDNSData.h"
#include "remoteconfig/tagDeviceGeneralData.h"
#include "remoteconfig/tagDeviceUserCfg.h"
#include "remoteconfig/tagExceptionData.h"
#include "remoteconfig/tagIPAlarmInList.h"
#include "remoteconfig/tagIPAlarmOutList.h"
#include "remoteconfig/tagIPDeviceData.h"
#include "remoteconfig/tagNTPData.h"
#include "remoteconfig/tagNetAdvanceData.h"
#include "remoteconfig/tagNetExtraData.h"
#include "remoteconfig/tagNetworkData.h"
#include "remoteconfig/tagRS232Data.h"

#include "widgets/CLogSearchProgress.h"
#include "widgets/CTreeViewItem.h"

#include <vistrel/HostRecords.h>

#include <QItemSelection>
#include <QList>
#include <QListWidgetItem>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>

class QCloseEvent;
class QKeyEvent;
class QTimer;
class Ui_DecodeWndConfig;

class CDecoderConfig : public CBaseDialog {
    Q_OBJECT

public:
    // The rows of the page list, which are the pages of the stack.
    enum Page {
        PageStatus = 0,
        PageGeneral,
        PageNetwork,
        PageAlarm,
        PageUser,
        PageException,
        PageLog,
        PageOther,
        PageCount
    };

    explicit CDecoderConfig(QWidget* parent = nullptr);
    // Stops the log search thread and waits for it.
    ~CDecoderConfig() override;

    // A save of this dialog wrote at least one block to the device.
    bool HasWrittenBlocks() const { return m_bBlockWritten; }
    // The device type the pages follow: the general block's, except 701 for a type 255 with "64" at positions 3
    // and 4 of its serial number.
    unsigned short GetDeviceType() const { return m_wDeviceType; }
    // The page's blocks could not be read: its controls are disabled and its blocks never written.
    bool IsPageFailed(int page) const;

    // The decoder's login id; set by the opener before ShowDeviceInfo.
    int32_t m_lUserID;

signals:
    void SetProgressChanged(ProgressInfo info);

public slots:
    bool ShowDeviceInfo();
    bool GetFirstDeviceConfig();
    void ClickDeviceConfigSlot(int iIndex);
    bool ChangePagetoGeneral();
    bool ChangePagetoNetwork();
    bool ChangePagetoAlarm();
    bool ChangePagetoUser();
    bool ChangePagetoException();
    bool ChangePagetoLog();
    bool ChangePagetoOther();
    void ClickSaveBtn();
    bool CheckValueValid();
    void SetDeviceInfo();
    void SaveDeviceInfo();
    void CheckSaveState();
    void OnClose();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    // Does nothing; nothing is connected to it.
    void OnItemEnter(QListWidgetItem* item);
    void InitialControls();
    // The steps of InitialControls, in page order; the log's main types are filled between the two log steps.
    void InitialStatusAndGeneral();
    void InitialNetwork();
    void InitialAlarm();
    void InitialUserAndException();
    void InitialLogQuery();
    void InitialLogFilters();
    void InitialOther();
    void InitialInfoTexts();
    void InitialMembers();

    // Reading and writing the blocks of each page.
    bool GetDeviceConfig_General();
    bool GetDeviceConfig_Network();
    bool GetDeviceConfig_Alarm();
    bool GetDeviceConfig_User();
    bool GetDeviceConfig_Exception();
    bool GetDeviceConfig_Log();
    bool GetDeviceConfig_Other();
    void SaveDeviceInfo_General();
    void SaveDeviceInfo_Network();
    void SaveDeviceInfo_Alarm();
    void SaveDeviceInfo_User();
    void SaveDeviceInfo_Exception();
    void SaveDeviceInfo_Other();

    void FillLogMainTypes();
    void AddLogMainType(const QString& text, int value);

    // Users, Log and maintenance: slots.
    void ShowDeviceInfo_User();
    void SetDeviceInfo_User();
    void AddRemoteUser();
    void ModifyRemoteUser();
    void DeleteRemoteUser();
    void OnDoubleClicked(const QModelIndex& index);
    void ShowDeviceInfo_Log();
    void QueryModeChange(int index);
    void MainTypeChange(int index);
    void QueryRemoteLog();
    void OnSetLogInfoToView(const QList<CTreeViewItem*>& listItems, int iCurrent, int iTotal);
    void OnSetLogInfoNullToView();
    void OnCancelFindLog();
    void UpgradeDevice();
    void UpdateOnTimer();
    void RebootDevice();
    void ResetDevice();
    void ImportRemoteCfgFile();
    void ExportRemoteCfgFile();

    // Status, General and Network pages.
    void ShowDeviceInfo_Status();
    void ShowDeviceInfo_General();
    void SetDeviceInfo_General();
    void ShowDeviceInfo_Network();
    void SetDeviceInfo_Network();
    void ShowNTPSettingsDlg();
    void ShowDDNSSettingsDlg();
    void ShowAdvanceSettingsDlg();

    // Alarm, Exception and Other (serial port) pages.
    void ShowDeviceInfo_Alarm();
    void GetAlarmIn(int index);
    void ShowAlarmInAction(int iAlarmInNo);
    void GetAlarmOut(int index);
    void ShowAlarmOutAction(int iAlarmOutNo);
    void SetDeviceInfo_Alarm();
    void ShowAlarmInActionDlg();
    void OnShowAlarmInSchedule();
    void OnShowAlarmOutSchedule();
    void SetAlarmInState();
    void ShowDeviceInfo_Exception();
    void GetExceptionType(int index);
    void ShowExceptionAction(int iExceptionType);
    void SetExceptionAlarmOutState();
    void SetDeviceInfo_Exception();
    void ShowDeviceInfo_Other();
    void SetDeviceInfo_Other();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A close from the window system goes the way of the title bar's close button.
    void closeEvent(QCloseEvent* event) override;

    // The login user may save: the decoder is still logged in with this id, and the user table the device gave
    // names its login user with the remote parameter right. Shows why not.
    bool CheckSaveRight();
    // The general block as the pages hand it to their dialogs: the type the pages follow in place of the device's.
    tagDeviceGeneralData EffectiveDeviceCfg() const;
    // A firmware upgrade runs: nothing saves, reboots or restores defaults until it ends.
    bool IsUpgrading() const { return m_lUpgradeHandle >= 0; }
    // One page's first visit: its read, then the notice when the page failed.
    bool LoadPage(int page, bool& toLoad, bool (CDecoderConfig::*read)());
    void MarkPageFailed(int page);
    bool IsPageSaved(int page, bool toLoad) const;
    // A block differs from the copy the device has.
    bool IsAnyBlockChanged() const;
    // Keeps a failed write's refusal for the report.
    void NoteWrite(int result);
    void SaveNow();
    // Status, General and Network pages: the Network page's three buttons.
    void ConnectGeneralPages();
    // Alarm, Exception and Other pages: their connections, and the shown input, output and exception type into
    // their records (only what the operator changed).
    void ConnectAlarmPages();
    void StoreAlarmIn();
    void StoreAlarmOut();
    void StoreExceptionAction();

    // The blocks, each with the copy the device last had (see the member table of the dialog's description).
    tagDeviceGeneralData m_struDeviceCfg;
    tagNetworkData m_struNetCfg;
    tagDDNSData m_struDDNSCfg;
    tagNTPData m_struNTPCfg;
    uint8_t m_struNetCfgPart[kNetworkPartSize];
    tagNetExtraData m_struNetExtraCfg;
    tagNetAdvanceData m_struNetAdvance;
    tagAlarmInData m_struAlarmInCfg[160];
    tagIPAlarmInList m_struIPAlarmInList;
    tagAlarmOutData m_struAlarmOutCfg[96];
    tagIPAlarmOutList m_struIPAlarmOutList;
    tagDeviceUserCfg m_struUserCfg;
    tagExceptionData m_struExceptionCfg;
    tagRS232Data m_struRS232Cfg;
    tagIPDeviceData m_struDeviceStatus;

    tagDeviceGeneralData m_struDeviceCfgLoaded;
    tagNetworkData m_struNetCfgLoaded;
    tagDDNSData m_struDDNSCfgLoaded;
    tagNTPData m_struNTPCfgLoaded;
    uint8_t m_struNetCfgPartLoaded[kNetworkPartSize];
    tagNetExtraData m_struNetExtraCfgLoaded;
    tagNetAdvanceData m_struNetAdvanceLoaded;
    tagAlarmInData m_struAlarmInCfgLoaded[160];
    tagAlarmOutData m_struAlarmOutCfgLoaded[96];
    tagDeviceUserCfg m_struUserCfgLoaded;
    tagExceptionData m_struExceptionCfgLoaded;
    tagRS232Data m_struRS232CfgLoaded;
    tagIPDeviceData m_struDeviceStatusLoaded;

    // Result of the last write of each item in this save, 0 for success.
    int32_t m_iRetGeneral;
    int32_t m_iRetNetwork;
    int32_t m_iRetNTP;
    int32_t m_iRetDDNS;
    int32_t m_iRetUser;
    int32_t m_iRetAlarmIn;
    int32_t m_iRetAlarmOut;
    int32_t m_iRetException;
    int32_t m_iRetOther;
    bool m_bNeedReboot;

    int32_t m_iCurExceptionType;
    int32_t m_iCurAlarmIn;
    int32_t m_iCurAlarmOut;
    int32_t m_iAnalogAlarmOutNum;
    int32_t m_iIPAlarmOutNum;
    int32_t m_lUpgradeHandle;
    QTimer* m_pUpgradeTimer;
    bool m_bUserManage;
    int32_t m_iLoginUserIndex;

    // The page has not been shown yet.
    bool m_bLoadGeneral;
    bool m_bLoadNetwork;
    bool m_bLoadAlarm;
    bool m_bLoadUser;
    bool m_bLoadException;
    bool m_bLoadLog;
    bool m_bLoadOther;

    std::unique_ptr<Ui_DecodeWndConfig> m_pUi;
    RemoteLogSearchThread m_LogSearchThread;

    unsigned short m_wDeviceType;
    bool m_bPageFailed[PageCount];
    // A write of this save was refused for want of a right.
    bool m_bRefusedNoRight;
    bool m_bBlockWritten;

    // Users, Log and maintenance.
public:
    // The user entry at `index` is an administrator: type 2, or type 255 in entry 0.
    static bool IsUserAdministrator(const tagDeviceUserInfo& user, int index);
    // The name of the exported file for the chosen one: ".bin" appended unless the name holds ".bin".
    static QString ExportFileName(const QString& chosen);

protected:
    void customEvent(QEvent* event) override;
    // Users: the page may change accounts (the table was read and the login user was identified).
    enum UserAccess { UserReadOnly, UserOwnEntry, UserManageAll };
    void ConnectUserPage();
    void AppendUserRow(int entry, bool afterAdd);
    void FillUserRow(int row, int entry, bool afterAdd);
    // The entry of the current row: by name with every account shown, the own entry otherwise; -1 for none.
    int CurrentUserEntry() const;
    void UpdateUserButtons();
    // Log: the connections of the page and the running search's progress dialog.
    void ConnectLogPage();
    // The connections of the Users and Log pages' and the maintenance controls.
    void ConnectAdminPages();
    // Maintenance: the controls an upgrade locks; the end of an upgrade.
    void SetUpgradeLocked(bool locked);
    void EndUpgrade();
    // An upgrade runs: asks whether to keep waiting; false keeps the dialog open. Ends the upgrade otherwise;
    // leftRunning tells whether it still ran when the operator chose not to wait.
    bool ConfirmCloseDuringUpgrade(bool& leftRunning);
    // A device path of at most width - 1 bytes; false when the text does not fit.
    static bool ToDevicePath(const QString& path, bool localCodec, char* field, size_t width);

    UserAccess m_eUserAccess = UserReadOnly;
    // The Users page was shown: its access is known.
    bool m_bUserPageShown = false;
    bool m_bLogCancelled = false;
    QPointer<CLogSearchProgress> m_pLogProgress;
    int m_iUpgradePollMs = 1000;
    // Closes the upgrade handle when reset or destroyed.
    std::shared_ptr<void> m_upgradeGuard;
};
