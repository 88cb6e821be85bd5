/*
 * Shows a decoder's settings page by page and writes the changed ones back. Setting blocks are
 * held twice, as a working copy and as a Loaded copy of what the device last gave or accepted, and
 * a difference between the two triggers a write. ShowDeviceInfo needs a valid m_lUserID and runs
 * first: it reads the general block, alarm outputs, status and user table, while the other blocks
 * are read when their page is first opened. A save goes through the right check, the value check,
 * SetDeviceInfo (controls into blocks), SaveDeviceInfo (blocks to device) and CheckSaveState
 * (messages and reboot offer). Closing takes the same path when the user agrees to save.
 */
#include "remoteconfig/CDecoderConfig.h"

#include "devices/CDecoderMgr.h"
#include "devices/DeviceCaps.h"
#include "devices/DeviceTypeCodes.h"
#include "remoteconfig/CRemoteLogTrans.h"
#include "remoteconfig/DecoderConfigSdk.h"
#include "widgets/CInformationDlg.h"
#include "widgets/CIntValidator.h"
#include "widgets/CWarnDlg.h"
#include "widgets/PublicControlFunc.h"

#include "ui_DecodeWndConfig.h"

#include <Brontel.h>

#include <QCloseEvent>
#include <QDateTime>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QStringList>

#include <cstring>
#include <initializer_list>
#include <iterator>

namespace {

// Compares the raw bytes of two blocks, so padding and the bytes behind a text's terminator count
// as well. Two blocks whose texts read the same can therefore still differ. T must be plain data
// without pointers to owned memory.
template <typename T>
bool Differs(const T& block, const T& loaded)
{
    return std::memcmp(&block, &loaded, sizeof(T)) != 0;
}

// Overwrites the object's bytes without running constructors, so it fits plain data blocks alone.
// A member such as a QString or std::string in T would be corrupted.
template <typename T>
void Zero(T& block)
{
    std::memset(&block, 0, sizeof(T));
}

// A text field compared up to its first zero byte, never past its width.
bool TextDiffers(const char* a, const char* b, size_t width)
{
    // strncmp stops at the first zero byte, so leftovers behind a shorter text do not count:
    // "abc", 0, "x" equals "abc", 0, "y". The width keeps the read inside a field that is filled
    // to its end without a terminator.
    return std::strncmp(a, b, width) != 0;
}

// The index of the first record whose header is set; `count` when none is.
template <typename T>
int FirstFilled(const T* records, int count)
{
    // The alarm saves compare this index with that of the refused record. Returning count for an
    // empty table makes a test such as "failed > FirstFilled" false for every index inside the
    // table.
    for (int i = 0; i < count; ++i)
        if (records[i].dwHeader != 0) return i;
    return count;
}

// A page's info text: two lines in the info colour, the second set off by margins.
QString InfoText(const QString& first, const QString& second)
{
    // The texts are escaped before they go into the markup, so a translation containing < or &
    // shows as typed. arg() returns a new string and leaves span unchanged, which lets both lines
    // use it.
    const QString span = QStringLiteral(
        "<span style=\" font-family:'Arial'; font-size:10pt; font-weight:400; color:#467735;\">%1</span>");
    QString html = QStringLiteral("<html><head/><body style=\" font-family:'Arial'; font-size:9pt;\">");
    html += QStringLiteral("<p style=\" margin:0px;\">") + span.arg(first.toHtmlEscaped()) + QStringLiteral("</p>\n");
    if (!second.isEmpty())
        html += QStringLiteral("<p style=\" margin-top:6px; margin-bottom:6px;\">") + span.arg(second.toHtmlEscaped()) +
                QStringLiteral("</p>\n");
    html += QStringLiteral("</body></html>");
    return html;
}

// Stores each value as the item's user data, apart from its row. The loop runs over the texts, so
// values must be at least as long as texts.
void AddItems(QComboBox* combo, const QStringList& texts, const QList<int>& values)
{
    for (int i = 0; i < texts.size(); ++i)
        combo->addItem(texts[i], values[i]);
}

}  // namespace

// setupUi comes first because the Initial methods work on the widgets it creates. The signals are
// connected after the controls have been filled, so filling them does not run the slots connected
// here. The device type is still 0 at this point, and ShowDeviceInfo redoes the parts that depend
// on it.
CDecoderConfig::CDecoderConfig(QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true),
      m_lUserID(-1),
      m_lUpgradeHandle(-1),
      m_pUpgradeTimer(nullptr),
      m_bUserManage(false),
      m_iLoginUserIndex(-1),
      m_pUi(new Ui_DecodeWndConfig),
      m_wDeviceType(0),
      m_bRefusedNoRight(false),
      m_bBlockWritten(false)
{
    m_pUi->setupUi(GetCentralFrame());
    setFixedSize(868, 660);
    SetCloseBtnVisible(true);
    // Automatic closing is off so that the button leads to OnClose, which may keep the dialog open
    // when a running upgrade or a refused save stands in the way.
    SetCloseBtnAutoClose(false);
    InitialControls();
    InitialMembers();

    connect(GetCloseBtn(), &QAbstractButton::clicked, this, &CDecoderConfig::OnClose);
    connect(m_pUi->m_pSaveBtn, &QAbstractButton::clicked, this, &CDecoderConfig::ClickSaveBtn);
    connect(m_pUi->m_pListWidget, &QListWidget::currentRowChanged, this, &CDecoderConfig::ClickDeviceConfigSlot);
    connect(m_pUi->m_pUserTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CDecoderConfig::OnSelectionChanged);
    ConnectGeneralPages();
    ConnectAlarmPages();
    ConnectAdminPages();
}

CDecoderConfig::~CDecoderConfig() = default;

// Takes any number: a page outside 0 to PageCount - 1 counts as not failed instead of reading past
// the array.
bool CDecoderConfig::IsPageFailed(int page) const
{
    return page >= 0 && page < PageCount && m_bPageFailed[page];
}

// Zeroes each working block together with its Loaded copy. A page that is never opened thus keeps
// two equal copies, and IsAnyBlockChanged does not take it for edited.
void CDecoderConfig::InitialMembers()
{
    Zero(m_struDeviceCfg);
    Zero(m_struNetCfg);
    Zero(m_struDDNSCfg);
    Zero(m_struNTPCfg);
    std::memset(m_struNetCfgPart, 0, sizeof(m_struNetCfgPart));
    Zero(m_struNetExtraCfg);
    std::memset(m_struAlarmInCfg, 0, sizeof(m_struAlarmInCfg));
    Zero(m_struIPAlarmInList);
    std::memset(m_struAlarmOutCfg, 0, sizeof(m_struAlarmOutCfg));
    Zero(m_struIPAlarmOutList);
    Zero(m_struUserCfg);
    Zero(m_struExceptionCfg);
    Zero(m_struRS232Cfg);
    Zero(m_struDeviceStatus);
    Zero(m_struDeviceCfgLoaded);
    Zero(m_struNetCfgLoaded);
    Zero(m_struDDNSCfgLoaded);
    Zero(m_struNTPCfgLoaded);
    std::memset(m_struNetCfgPartLoaded, 0, sizeof(m_struNetCfgPartLoaded));
    Zero(m_struNetExtraCfgLoaded);
    std::memset(m_struAlarmInCfgLoaded, 0, sizeof(m_struAlarmInCfgLoaded));
    std::memset(m_struAlarmOutCfgLoaded, 0, sizeof(m_struAlarmOutCfgLoaded));
    Zero(m_struUserCfgLoaded);
    Zero(m_struExceptionCfgLoaded);
    Zero(m_struRS232CfgLoaded);
    Zero(m_struDeviceStatusLoaded);

    m_iRetGeneral = m_iRetNetwork = m_iRetNTP = m_iRetDDNS = m_iRetUser = 0;
    m_iRetAlarmIn = m_iRetAlarmOut = m_iRetException = m_iRetOther = 0;
    m_bNeedReboot = false;
    m_iCurExceptionType = m_iCurAlarmIn = m_iCurAlarmOut = 0;
    m_iAnalogAlarmOutNum = m_iIPAlarmOutNum = 0;

    // True means the page's data has still to be read. LoadPage clears the flag on the first
    // visit, and IsPageSaved keeps a page out of saving while it is set.
    m_bLoadGeneral = m_bLoadNetwork = m_bLoadAlarm = m_bLoadUser = true;
    m_bLoadException = m_bLoadLog = m_bLoadOther = true;
    for (bool& failed : m_bPageFailed)
        failed = false;
}

void CDecoderConfig::InitialControls()
{
    InitialStatusAndGeneral();
    InitialNetwork();
    InitialAlarm();
    InitialUserAndException();
    InitialLogQuery();
    FillLogMainTypes();
    InitialLogFilters();
    InitialOther();
    InitialInfoTexts();
}

void CDecoderConfig::InitialStatusAndGeneral()
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    // Status: read-only display.
    for (QWidget* field : std::initializer_list<QWidget*>{
             ui.m_plineEdit_DeviceType, ui.m_plineEdit_ChannelNumber, ui.m_plineEdit_AlarmInNumber,
             ui.m_plineEdit_AlarmOutNumber, ui.m_plineEdit_SerialNumber, ui.m_plabel_Version, ui.m_plabel_EncodeVersion,
             ui.m_plabel_PanelVersion, ui.m_plabel_HardwareVersion})
        field->setEnabled(false);

    // General.
    ui.m_plineEdit_DeviceName->setMaxLength(32);
    // The range is tested again in CheckValueValid, because a field can be left empty, which
    // converts to 0.
    ui.m_plineEdit_DeviceNumber->setValidator(new CIntValidator(1, 255, this));
    ui.m_plineEdit_DeviceNumber->setToolTip(tr("Device No. ranges from 1 to 255."));
}

void CDecoderConfig::InitialNetwork()
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    // The values run from 1 to 6 while the rows run from 0 to 5, so the item data must be used to
    // find the type: "100M Full-Dup" is in row 3 and carries 4.
    AddItems(ui.m_pcomboBox_NICType,
             {tr("10M Half-Dup"), tr("10M Full-Dup"), tr("100M Half-Dup"), tr("100M Full-Dup"),
              tr("10M/100M/1000M Auto"), tr("1000M Full-Dup")},
             {1, 2, 3, 4, 5, 6});
    // 15 characters hold the longest dotted IPv4 text, 255.255.255.255. The same limit applies to
    // the mask and gateway.
    ui.m_plineEdit_IPAddress->setMaxLength(15);
    ui.m_plineEdit_DevicePort->setValidator(new CIntValidator(2000, 65535, this));
    ui.m_plineEdit_DevicePort->setToolTip(tr("Device port ranges from 2000 to 65535."));
    ui.m_plineEdit_Mask->setMaxLength(15);
    ui.m_plineEdit_Gateway->setMaxLength(15);
    ui.m_plineEdit_MAC->setEnabled(false);
}

void CDecoderConfig::InitialAlarm()
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    ui.m_plineEdit_AlarmInIP->setEnabled(false);
    ui.m_plineEdit_AlarmInName->setMaxLength(32);
    AddItems(ui.m_pcomboBox_AlarmInStatus, {tr("NO"), tr("NC")}, {0, 1});
    ui.m_pComboboxAlarmInSchedule->addItem(tr("Custom"));
    // The schedule and the action button start in the state of the enable box, so an input that is
    // switched off does not offer them.
    ui.m_pComboboxAlarmInSchedule->setEnabled(ui.m_pcheckBox_AlarmInEnable->isChecked());
    ui.m_ppushButton_AlarmInActionSet->setEnabled(ui.m_pcheckBox_AlarmInEnable->isChecked());
    ui.m_plineEdit_AlarmOutIP->setEnabled(false);
    // The data is a position in this list and not a time: "30s" carries 2, "1m" carries 3 and
    // "Manual" carries 7. Inserting a delay in the middle would change the meaning of the values
    // after it.
    AddItems(ui.m_pcomboBox_AlarmOutDelay,
             {tr("5s"), tr("10s"), tr("30s"), tr("1m"), tr("2m"), tr("5m"), tr("10m"), tr("Manual")},
             {0, 1, 2, 3, 4, 5, 6, 7});
    ui.m_pComboboxAlarmOutSchedule->addItem(tr("Custom"));
}

void CDecoderConfig::InitialUserAndException()
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    // User.
    ui.m_pUserTreeView->SetHeaderLabels({tr("User name"), tr("Priority"), tr(" IP Address"), tr(" Physical Address")});
    ui.m_pUserTreeView->setColumnWidth(0, 100);

    // Exception.
    ui.m_pAnalogTreeView->setEnabled(ui.m_pExceptioncheckBox_Alarmout->isChecked());
}

void CDecoderConfig::InitialLogQuery()
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    AddItems(ui.m_pQueryModecomboBox, {tr("All"), tr("By Type"), tr("By Time"), tr("By Type and Time")}, {0, 1, 2, 3});
}

// The query mode starts at its first item, All, so the type and time filters start disabled to
// match it. The preset times cover the whole current day, from 00:00:00 to 23:59:59.
void CDecoderConfig::InitialLogFilters()
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    ui.m_pMainTypecomboBox->setEnabled(false);
    ui.m_pMinorTypecomboBox->addItem(tr("All"), 0);
    ui.m_pMinorTypecomboBox->view()->setMinimumWidth(260);
    ui.m_pMinorTypecomboBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    ui.m_pMinorTypecomboBox->setEnabled(false);
    const QDate today = QDate::currentDate();
    ui.m_pLogStartDateTimeEdit->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    ui.m_pLogStartDateTimeEdit->setEnabled(false);
    ui.m_pLogStopDateTimeEdit->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    ui.m_pLogStopDateTimeEdit->setEnabled(false);
    ui.m_pLogTreeView->SetHeaderLabels({tr("ID"), tr("Operation time"), tr("Major Type"), tr("Minor Type"),
                                        tr("Remote Operator"), tr("Local Operator"), tr("Remote Host Address"),
                                        tr("Channel Name"), tr("Description")});
    // One width for each of the nine headers above. A new log column needs a header, a width and a
    // higher loop limit together.
    const int widths[] = {80, 120, 80, 120, 80, 80, 80, 80, 480};
    for (int column = 0; column < 9; ++column)
        ui.m_pLogTreeView->setColumnWidth(column, widths[column]);
}

void CDecoderConfig::InitialOther()
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    QStringList rates;
    QList<int> rateValues;
    const char* const rateTexts[] = {"50",   "75",   "110",   "150",   "300",   "600",   "1200",  "2400",
                                     "4800", "9600", "19200", "38400", "57600", "76800", "115.2K"};
    // The item data is the rate's index, not the rate: "9600" carries 9 and "115.2K" carries 14.
    // The order of rateTexts is therefore part of what the values mean, and the limit of 15 must
    // match its length.
    for (int i = 0; i < 15; ++i) {
        rates << QString::fromLatin1(rateTexts[i]);
        rateValues << i;
    }
    AddItems(ui.m_pcomboBox_bps, rates, rateValues);
    // Here too the data is an index: "8" data bits carries 3 and "1" stop bit carries 0.
    AddItems(ui.m_pcomboBox_Databits,
             {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")}, {0, 1, 2, 3});
    AddItems(ui.m_pcomboBox_Stopbits, {QStringLiteral("1"), QStringLiteral("2")}, {0, 1});
    AddItems(ui.m_pcomboBox_Parity, {tr("None"), tr("Odd"), tr("Even")}, {0, 1, 2});
    AddItems(ui.m_pcomboBox_FlowControl, {tr("None"), tr("Software"), tr("Hardware")}, {0, 1, 2});
    // These values start at 1, unlike the other serial lists, so row 0 carries 1 and the row
    // cannot stand in for the value.
    AddItems(ui.m_pcomboBox_Model, {tr("Control Panel"), tr("Transparent Channel")}, {1, 2});
    ui.m_pcomboBox_Updatefile->SetMode(CPathComboBox::OpenFile);
    ui.m_pcomboBox_Updatefile->SetCaption(tr("Open Upgrade File"));
    // A double semicolon separates the two entries of the file filter: the first accepts any file,
    // the second just the .mav and .dav files.
    ui.m_pcomboBox_Updatefile->SetFilter(tr("Upgrade Files") + QStringLiteral(" (*.*)") + QStringLiteral(";;") +
                                         tr("Upgrade Files") + QStringLiteral(" (*.mav *.dav)"));
}

void CDecoderConfig::InitialInfoTexts()
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    ui.m_pStatusInfoLabel->setText(
        InfoText(tr("Display device information, "), tr("including device type, channel number, etc.")));
    ui.m_pGeneralInfoLabel->setText(
        InfoText(tr("Configure general parameters of device "), tr("(e.g., device name, device number, etc.).")));
    ui.m_pNetworkInfoLabel->setText(
        InfoText(tr("Configure network parameters "), tr("(e.g., IP address, port, etc.).")));
    ui.m_pAlarmInfoLabel->setText(
        InfoText(tr("Configure alarm input/output parameters "),
                 tr("(e.g., alarm triggered actions, arming schedule of alarm input/output, etc.).")));
    ui.m_pUserInfoLabel->setText(
        InfoText(tr("Add, modify and delete the user."), tr("Assign operating permission to each user.")));
    ui.m_pExceptionInfoLabel->setText(
        InfoText(tr("Configure the device exception triggered actions for each exception type."), QString()));
    ui.m_pLogInfoLabel->setText(InfoText(tr("Search and view logs."), QString()));
    ui.m_pOtherInfoLabel->setText(InfoText(tr("Configure other parameters. "), QString()));
}

// Runs once from the constructor with device type 0 and again from ShowDeviceInfo when the type is
// known, hence the clear() at the start. Types the device does not show are skipped, so rows and
// values can drift apart: with type 2 skipped, row 2 carries 3.
void CDecoderConfig::FillLogMainTypes()
{
    m_pUi->m_pMainTypecomboBox->clear();
    m_pUi->m_pMainTypecomboBox->addItem(tr("All"), 0);
    for (int type = 1; type <= 4; ++type)
        AddLogMainType(Korvane::CRemoteLogTrans::GetMajorTypeText(type), type);
}

void CDecoderConfig::AddLogMainType(const QString& text, int value)
{
    if (DeviceCaps::GetInstance()->IsLogTypeShown(m_wDeviceType, value))
        m_pUi->m_pMainTypecomboBox->addItem(text, value);
}

// Returns false, with the pages left as they were, when the general block cannot be read.
// Otherwise it fits the pages to the effective device type, which GetFirstDeviceConfig must have
// set by then. The lists that depend on the type are rebuilt from empty, so a second call does not
// double their items.
bool CDecoderConfig::ShowDeviceInfo()
{
    if (!GetFirstDeviceConfig()) return false;
    ShowDeviceInfo_Status();
    Ui_DecodeWndConfig& ui = *m_pUi;
    const bool cardServer = m_wDeviceType == DeviceTypeCodes::kCardServer;

    ui.m_pcomboBox_ExceptionType->clear();
    // The exception type is the item data, 2 to 4. A card server has no entry 3, so its "Illegal
    // Access" is in row 1 but still carries 4.
    ui.m_pcomboBox_ExceptionType->addItem(tr("Network Broken"), 2);
    if (!cardServer) ui.m_pcomboBox_ExceptionType->addItem(tr("IP Address Conflict"), 3);
    ui.m_pcomboBox_ExceptionType->addItem(tr("Illegal Access"), 4);

    // A Page value serves as the row in this list, as the index in m_pStackedWidget and as the
    // index in m_bPageFailed. The three must keep the same order.
    ui.m_pListWidget->item(PageAlarm)->setHidden(cardServer);
    ui.m_pListWidget->item(PageOther)->setHidden(cardServer);
    if (cardServer) {
        for (QWidget* widget : std::initializer_list<QWidget*>{
                 ui.label_7, ui.label_12, ui.label_9, ui.m_plineEdit_ChannelNumber, ui.m_plineEdit_AlarmInNumber,
                 ui.m_plineEdit_AlarmOutNumber, ui.m_pExceptioncheckBox_Alarmout, ui.label_139, ui.line_12,
                 ui.m_pAnalogTreeView})
            widget->hide();
    }
    ui.m_pListWidget->item(PageLog)->setHidden(!DeviceCaps::GetInstance()->IsLogPageShown(m_wDeviceType));
    FillLogMainTypes();
    if (cardServer) {
        ui.m_pcomboBox_NICType->setEnabled(false);
        ui.m_plineEdit_DeviceNumber->setEnabled(false);
        ui.m_pcheckBox_ObtainAuto->hide();
    }
    return true;
}

// Failure to read the general block ends the opening. A failed alarm output or user table read
// disables just its page, and a failed status read marks no page. The alarm inputs are not read
// here but when the alarm page is first opened.
bool CDecoderConfig::GetFirstDeviceConfig()
{
    if (DecoderConfigSdk::GetDeviceConfig(m_lUserID, &m_struDeviceCfg) != 0) return false;
    // The block keeps the device's own type; the pages follow the effective one.
    m_wDeviceType = m_struDeviceCfg.wDeviceType;
    // A device that reports kUnreportedType is recognised by the fourth and fifth characters of
    // its serial number: one starting "ABC64" is treated as kTamoHdDecoder, one starting "ABC46"
    // keeps its type.
    if (m_wDeviceType == DeviceTypeCodes::kUnreportedType && m_struDeviceCfg.szSerialNumber[3] == '6' &&
        m_struDeviceCfg.szSerialNumber[4] == '4')
        m_wDeviceType = DeviceTypeCodes::kTamoHdDecoder;

    if (DecoderConfigSdk::GetAlarmOutConfig(m_lUserID, m_struAlarmOutCfg, &m_struIPAlarmOutList, nullptr) != 0)
        MarkPageFailed(PageAlarm);
    DecoderConfigSdk::GetDeviceStatus(m_lUserID, &m_struDeviceStatus);
    // The user table decides the save right from the start.
    if (DecoderConfigSdk::GetUserConfig(m_lUserID, &m_struUserCfg) != 0) MarkPageFailed(PageUser);

    // The Loaded copies are taken whether or not the reads succeeded. Both sides are then equal,
    // so a block that could not be read does not look like an edit.
    m_struDeviceCfgLoaded = m_struDeviceCfg;
    std::memcpy(m_struAlarmOutCfgLoaded, m_struAlarmOutCfg, sizeof(m_struAlarmOutCfg));
    m_struDeviceStatusLoaded = m_struDeviceStatus;
    m_struUserCfgLoaded = m_struUserCfg;
    return true;
}

// The flag keeps the page out of checking and saving, and disabling the widget keeps the user from
// editing it. The page number is not checked here, so callers must pass a valid one.
void CDecoderConfig::MarkPageFailed(int page)
{
    m_bPageFailed[page] = true;
    m_pUi->m_pStackedWidget->widget(page)->setEnabled(false);
}

// Follows the current row of the page list and switches the stacked widget before loading, so a
// message about a failed read appears over the page it concerns. The status page falls to the
// default branch because ShowDeviceInfo has already filled it.
void CDecoderConfig::ClickDeviceConfigSlot(int iIndex)
{
    if (m_pUi->m_pStackedWidget->currentIndex() != iIndex) m_pUi->m_pStackedWidget->setCurrentIndex(iIndex);
    switch (iIndex) {
        case PageGeneral:
            ChangePagetoGeneral();
            break;
        case PageNetwork:
            ChangePagetoNetwork();
            break;
        case PageAlarm:
            ChangePagetoAlarm();
            break;
        case PageUser:
            ChangePagetoUser();
            break;
        case PageException:
            ChangePagetoException();
            break;
        case PageLog:
            ChangePagetoLog();
            break;
        case PageOther:
            ChangePagetoOther();
            break;
        default:
            break;
    }
}

// The flag is cleared even when the read failed, so a failed page is not read again and its
// message appears once. The page may also have failed earlier, at opening, as with the user table;
// the user then learns of it here, on the first visit. The result is true in both cases, so it
// tells callers nothing about the read.
bool CDecoderConfig::LoadPage(int page, bool& toLoad, bool (CDecoderConfig::*read)())
{
    if (!toLoad) return true;
    (this->*read)();
    toLoad = false;
    if (m_bPageFailed[page])
        ShowInformation(tr("The parameters of this page could not be read from the device; they cannot be changed."),
                        this, false);
    return true;
}

bool CDecoderConfig::ChangePagetoGeneral()
{
    return LoadPage(PageGeneral, m_bLoadGeneral, &CDecoderConfig::GetDeviceConfig_General);
}

bool CDecoderConfig::ChangePagetoNetwork()
{
    return LoadPage(PageNetwork, m_bLoadNetwork, &CDecoderConfig::GetDeviceConfig_Network);
}

bool CDecoderConfig::ChangePagetoAlarm()
{
    return LoadPage(PageAlarm, m_bLoadAlarm, &CDecoderConfig::GetDeviceConfig_Alarm);
}

bool CDecoderConfig::ChangePagetoUser()
{
    return LoadPage(PageUser, m_bLoadUser, &CDecoderConfig::GetDeviceConfig_User);
}

bool CDecoderConfig::ChangePagetoException()
{
    return LoadPage(PageException, m_bLoadException, &CDecoderConfig::GetDeviceConfig_Exception);
}

bool CDecoderConfig::ChangePagetoLog()
{
    return LoadPage(PageLog, m_bLoadLog, &CDecoderConfig::GetDeviceConfig_Log);
}

bool CDecoderConfig::ChangePagetoOther()
{
    return LoadPage(PageOther, m_bLoadOther, &CDecoderConfig::GetDeviceConfig_Other);
}

bool CDecoderConfig::GetDeviceConfig_General()
{
    // The general block was read at opening.
    ShowDeviceInfo_General();
    return true;
}

bool CDecoderConfig::GetDeviceConfig_Network()
{
    // The call stands before "&& read" in the next two lines so that it is made even after an
    // earlier failure. Written the other way round, a failed network read would skip the DDNS and
    // NTP reads. One failure out of the three is enough to mark the page as failed below.
    bool read = DecoderConfigSdk::GetNetConfig(m_lUserID, &m_struNetCfg) == 0;
    read = DecoderConfigSdk::GetDDNSConfig(m_lUserID, &m_struDDNSCfg) == 0 && read;
    read = DecoderConfigSdk::GetNTPConfig(m_lUserID, &m_struNTPCfg) == 0 && read;
    // Keeps a separate raw copy of a byte range inside the network block. kNetworkPartOffset plus
    // kNetworkPartSize must stay within tagNetworkData, and the range must fit m_struNetCfgPart.
    std::memcpy(m_struNetCfgPart, reinterpret_cast<const uint8_t*>(&m_struNetCfg) + kNetworkPartOffset,
                kNetworkPartSize);
    // Nothing of this block is shown or written: a device without it loses nothing.
    DecoderConfigSdk::GetNetExtraConfig(m_lUserID, &m_struNetExtraCfg);
    // The DNS servers and the alarm host with its port are also held in a group of their own,
    // which starts out with the values of the network block.
    m_struNetAdvance.struDNS1 = m_struNetCfg.struDNS1;
    m_struNetAdvance.struDNS2 = m_struNetCfg.struDNS2;
    m_struNetAdvance.struAlarmHost = m_struNetCfg.struAlarmHost;
    m_struNetAdvance.wAlarmHostPort = m_struNetCfg.wAlarmHostPort;

    m_struNetCfgLoaded = m_struNetCfg;
    m_struDDNSCfgLoaded = m_struDDNSCfg;
    m_struNTPCfgLoaded = m_struNTPCfg;
    std::memcpy(m_struNetCfgPartLoaded, m_struNetCfgPart, kNetworkPartSize);
    m_struNetExtraCfgLoaded = m_struNetExtraCfg;
    m_struNetAdvanceLoaded = m_struNetAdvance;
    if (!read) MarkPageFailed(PageNetwork);
    ShowDeviceInfo_Network();
    return true;
}

bool CDecoderConfig::GetDeviceConfig_Alarm()
{
    if (DecoderConfigSdk::GetAlarmInConfig(m_lUserID, m_struAlarmInCfg, &m_struIPAlarmInList, nullptr) != 0)
        MarkPageFailed(PageAlarm);
    std::memcpy(m_struAlarmInCfgLoaded, m_struAlarmInCfg, sizeof(m_struAlarmInCfg));
    ShowDeviceInfo_Alarm();
    return true;
}

bool CDecoderConfig::GetDeviceConfig_User()
{
    // The user table was read at opening.
    ShowDeviceInfo_User();
    return true;
}

bool CDecoderConfig::GetDeviceConfig_Exception()
{
    if (DecoderConfigSdk::GetExceptionConfig(m_lUserID, &m_struExceptionCfg) != 0) MarkPageFailed(PageException);
    m_struExceptionCfgLoaded = m_struExceptionCfg;
    ShowDeviceInfo_Exception();
    return true;
}

bool CDecoderConfig::GetDeviceConfig_Log()
{
    ShowDeviceInfo_Log();
    return true;
}

bool CDecoderConfig::GetDeviceConfig_Other()
{
    if (DecoderConfigSdk::GetRS232Config(m_lUserID, &m_struRS232Cfg) != 0) MarkPageFailed(PageOther);
    m_struRS232CfgLoaded = m_struRS232Cfg;
    ShowDeviceInfo_Other();
    return true;
}

// A page is saved if it has been opened and its reads succeeded. Without the first condition,
// controls that were never filled would overwrite good values in the blocks; without the second, a
// block that was never properly read could reach the device.
bool CDecoderConfig::IsPageSaved(int page, bool toLoad) const
{
    return !toLoad && !m_bPageFailed[page];
}

// Must follow its write directly, because the SDK keeps just the last error and another SDK call
// in between could replace it. A result of 0 means the device accepted the block.
void CDecoderConfig::NoteWrite(int result)
{
    if (result == 0) {
        m_bBlockWritten = true;
    } else if (BRONTEL_GetLastError() == BRONTEL_ERR_NO_RIGHT) {
        m_bRefusedNoRight = true;
    }
}

// The save methods share this pattern. An unchanged block is not sent and its result stays 0,
// which counts as no error. The Loaded copy moves forward after a successful write alone, so a
// refused block still differs and is sent again by the next save.
void CDecoderConfig::SaveDeviceInfo_General()
{
    if (!Differs(m_struDeviceCfg, m_struDeviceCfgLoaded)) return;
    m_iRetGeneral = DecoderConfigSdk::SetDeviceConfig(m_lUserID, &m_struDeviceCfg);
    NoteWrite(m_iRetGeneral);
    if (m_iRetGeneral == 0) m_struDeviceCfgLoaded = m_struDeviceCfg;
}

// The three blocks are written independently: a refused network block does not hold back NTP or
// DDNS. Of the three, just the network block can ask for a reboot.
void CDecoderConfig::SaveDeviceInfo_Network()
{
    if (Differs(m_struNetCfg, m_struNetCfgLoaded)) {
        m_iRetNetwork = DecoderConfigSdk::SetNetConfig(m_lUserID, &m_struNetCfg);
        NoteWrite(m_iRetNetwork);
        if (m_iRetNetwork == 0) {
            // The comparison needs the old values, and was refers to m_struNetCfgLoaded itself, so
            // that copy may be renewed only after the test. With own rules, a change anywhere in
            // the block asks for a reboot. Otherwise just the device port and the PPPoE switch,
            // user and password do: port 8000 changed to 8001 asks for one, a new IP address alone
            // does not.
            const bool ownRules = DeviceTypeCodes::HasOwnNetworkRules(m_wDeviceType);
            const tagNetworkData& was = m_struNetCfgLoaded;
            if (ownRules || m_struNetCfg.wDevicePort != was.wDevicePort || m_struNetCfg.dwPPPoEOn != was.dwPPPoEOn ||
                TextDiffers(m_struNetCfg.szPPPoEUser, was.szPPPoEUser, sizeof(was.szPPPoEUser)) ||
                TextDiffers(m_struNetCfg.szPPPoEPassword, was.szPPPoEPassword, sizeof(was.szPPPoEPassword)))
                m_bNeedReboot = true;
            m_struNetCfgLoaded = m_struNetCfg;
        }
    }
    if (Differs(m_struNTPCfg, m_struNTPCfgLoaded)) {
        m_iRetNTP = DecoderConfigSdk::SetNTPConfig(m_lUserID, &m_struNTPCfg);
        NoteWrite(m_iRetNTP);
        if (m_iRetNTP == 0) m_struNTPCfgLoaded = m_struNTPCfg;
    }
    if (Differs(m_struDDNSCfg, m_struDDNSCfgLoaded)) {
        m_iRetDDNS = DecoderConfigSdk::SetDDNSConfig(m_lUserID, &m_struDDNSCfg);
        NoteWrite(m_iRetDDNS);
        if (m_iRetDDNS == 0) m_struDDNSCfgLoaded = m_struDDNSCfg;
    }
}

void CDecoderConfig::SaveDeviceInfo_Alarm()
{
    if (std::memcmp(m_struAlarmOutCfg, m_struAlarmOutCfgLoaded, sizeof(m_struAlarmOutCfg)) != 0) {
        int failed = -1;
        // failed receives the index of the refused record. If record 2 is the first filled one and
        // record 5 is refused, 5 > 2 shows that something was already written; if record 2 itself
        // is refused, nothing was. The starting value of -1 can never pass that test.
        m_iRetAlarmOut = DecoderConfigSdk::SetAlarmOutConfig(m_lUserID, m_struAlarmOutCfg, nullptr, &failed);
        NoteWrite(m_iRetAlarmOut);
        // Records before the refused one reached the device.
        if (m_iRetAlarmOut != 0 && failed > FirstFilled(m_struAlarmOutCfg, DecoderConfigSdk::kAlarmOutCount))
            m_bBlockWritten = true;
        // After a partly accepted table the Loaded copy stays as it was, so the next save sends
        // the table again.
        if (m_iRetAlarmOut == 0) std::memcpy(m_struAlarmOutCfgLoaded, m_struAlarmOutCfg, sizeof(m_struAlarmOutCfg));
    }
    if (std::memcmp(m_struAlarmInCfg, m_struAlarmInCfgLoaded, sizeof(m_struAlarmInCfg)) != 0) {
        int failed = -1;
        m_iRetAlarmIn = DecoderConfigSdk::SetAlarmInConfig(m_lUserID, m_struAlarmInCfg, nullptr, &failed);
        NoteWrite(m_iRetAlarmIn);
        if (m_iRetAlarmIn != 0 && failed > FirstFilled(m_struAlarmInCfg, DecoderConfigSdk::kAlarmInCount))
            m_bBlockWritten = true;
        if (m_iRetAlarmIn == 0) {
            // A changed input type asks for a reboot, while a new name or other setting does not.
            // This has to run before the memcpy below, which removes the difference.
            for (int i = 0; i < DecoderConfigSdk::kAlarmInCount; ++i)
                if (m_struAlarmInCfg[i].byAlarmType != m_struAlarmInCfgLoaded[i].byAlarmType) m_bNeedReboot = true;
            std::memcpy(m_struAlarmInCfgLoaded, m_struAlarmInCfg, sizeof(m_struAlarmInCfg));
        }
    }
}

void CDecoderConfig::SaveDeviceInfo_User()
{
    if (!Differs(m_struUserCfg, m_struUserCfgLoaded)) return;
    m_iRetUser = DecoderConfigSdk::SetUserConfig(m_lUserID, &m_struUserCfg);
    NoteWrite(m_iRetUser);
    if (m_iRetUser != 0) return;
    // Compares the tables slot by slot. Empty slots are skipped, so removing the last user asks
    // for no reboot. A user added to a formerly zeroed slot asks for one if the entry has an IP or
    // MAC address, and one such slot is enough to end the search.
    for (int k = 0; k < 32; ++k) {
        const tagDeviceUserInfo& user = m_struUserCfg.struUser[k];
        const tagDeviceUserInfo& was = m_struUserCfgLoaded.struUser[k];
        if (user.szUserName[0] == 0) continue;
        if (std::memcmp(user.struUserIP.szIPv4, was.struUserIP.szIPv4, sizeof(was.struUserIP.szIPv4)) != 0 ||
            std::memcmp(user.byMAC, was.byMAC, sizeof(was.byMAC)) != 0) {
            m_bNeedReboot = true;
            break;
        }
    }
    m_struUserCfgLoaded = m_struUserCfg;
}

void CDecoderConfig::SaveDeviceInfo_Exception()
{
    if (!Differs(m_struExceptionCfg, m_struExceptionCfgLoaded)) return;
    m_iRetException = DecoderConfigSdk::SetExceptionConfig(m_lUserID, &m_struExceptionCfg);
    NoteWrite(m_iRetException);
    if (m_iRetException == 0) m_struExceptionCfgLoaded = m_struExceptionCfg;
}

void CDecoderConfig::SaveDeviceInfo_Other()
{
    if (!Differs(m_struRS232Cfg, m_struRS232CfgLoaded)) return;
    m_iRetOther = DecoderConfigSdk::SetRS232Config(m_lUserID, &m_struRS232Cfg);
    NoteWrite(m_iRetOther);
    if (m_iRetOther != 0) return;
    // Of the serial settings just the work mode asks for a reboot, and it must be compared before
    // the Loaded copy is renewed in the next line.
    if (m_struRS232Cfg.dwWorkMode != m_struRS232CfgLoaded.dwWorkMode) m_bNeedReboot = true;
    m_struRS232CfgLoaded = m_struRS232Cfg;
}

// Returns a copy carrying the effective type. m_struDeviceCfg itself must keep the type the device
// reported, since SaveDeviceInfo_General writes that block back.
tagDeviceGeneralData CDecoderConfig::EffectiveDeviceCfg() const
{
    tagDeviceGeneralData cfg = m_struDeviceCfg;
    cfg.wDeviceType = m_wDeviceType;
    return cfg;
}

// Looks up the name the decoder was logged in with in the device's user table and requires its
// parameter right to be exactly 1. The first entry with that name decides. Unsaved edits on the
// user page have no influence, because the Loaded table is used, and an empty table refuses
// everyone.
bool CDecoderConfig::CheckSaveRight()
{
    const HDecoder decoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByUserID(m_lUserID);
    if (decoder.Empty()) {
        ShowInformation(tr("Save failed, Reason:User ID is error."), this, false);
        return false;
    }
    const Korvane::tagDecoderData data = decoder->GetDecoderData();
    // strnlen limits the length to the field, so a name that fills it without a terminator is
    // still read correctly.
    const std::string loginUser(data.szUserName, strnlen(data.szUserName, sizeof(data.szUserName)));
    // The table as the device gave it; a login user it does not name may not save.
    for (const tagDeviceUserInfo& user : m_struUserCfgLoaded.struUser) {
        const std::string name(user.szUserName, strnlen(user.szUserName, sizeof(user.szUserName)));
        if (name.empty() || name != loginUser) continue;
        if (user.byRemoteRights[kRemoteRightParameters] == 1) return true;
        break;
    }
    ShowInformation(tr("Failed to save decoder, Reason:No privilege."), this, false);
    return false;
}

void CDecoderConfig::ClickSaveBtn()
{
    if (m_lUserID < 0 || IsUpgrading()) return;
    if (!CheckSaveRight()) return;
    if (!CheckValueValid()) return;
    SaveNow();
}

// Expects the right and the values to have been checked by the caller. The results are cleared
// first, because a failure left from an earlier save would otherwise be reported again for a block
// that is not sent this time. SetDeviceInfo must come before SaveDeviceInfo, which compares the
// blocks and never looks at the controls.
void CDecoderConfig::SaveNow()
{
    m_iRetGeneral = m_iRetNetwork = m_iRetNTP = m_iRetDDNS = m_iRetUser = 0;
    m_iRetAlarmIn = m_iRetAlarmOut = m_iRetException = m_iRetOther = 0;
    m_bRefusedNoRight = false;
    SetDeviceInfo();
    SaveDeviceInfo();
    CheckSaveState();
}

// Tests mostly the controls, since ClickSaveBtn calls it before they are copied into the blocks.
// Pages that were not opened or could not be read are skipped, as their fields hold nothing to
// save. The first bad value shows its message and ends the check.
bool CDecoderConfig::CheckValueValid()
{
    const Ui_DecodeWndConfig& ui = *m_pUi;
    auto refuse = [this](const QString& text) {
        ShowInformation(text, this, false);
        return false;
    };
    if (IsPageSaved(PageGeneral, m_bLoadGeneral)) {
        if (ui.m_plineEdit_DeviceName->text().trimmed().contains(QLatin1Char('\'')))
            return refuse(tr("Device name cannot contain the following symbol (')."));
        // A card server's number field cannot be edited: its stored number goes back as it came.
        const int number = ui.m_plineEdit_DeviceNumber->text().trimmed().toInt();
        if (m_wDeviceType != DeviceTypeCodes::kCardServer && (number < 1 || number > 255))
            return refuse(tr("Device No. ranges is 1-255."));
    }
    if (IsPageSaved(PageNetwork, m_bLoadNetwork)) {
        if (!PublicControlFunc::IsValidIPv4Address(ui.m_plineEdit_IPAddress->text().trimmed()))
            return refuse(tr("IP address is not correct."));
        // An empty or non-numeric text converts to 0 and is refused by the range test along with
        // real numbers such as 1999.
        const int port = ui.m_plineEdit_DevicePort->text().trimmed().toInt();
        if (port < 2000 || port > 65535) return refuse(tr("Device port ranges is 2000-65535."));
        // The mask and the gateway may be left unset, either empty or as 0.0.0.0. The IP address
        // above has no such exception.
        const QString mask = ui.m_plineEdit_Mask->text().trimmed();
        if (!mask.isEmpty() && mask != QLatin1String("0.0.0.0") && !PublicControlFunc::IsValidSubnetMask(mask))
            return refuse(tr("Subnet mask address is not correct."));
        const QString gateway = ui.m_plineEdit_Gateway->text().trimmed();
        if (!gateway.isEmpty() && gateway != QLatin1String("0.0.0.0") &&
            !PublicControlFunc::IsValidIPv4Address(gateway))
            return refuse(tr("Default gateway is not correct."));
    }
    if (IsPageSaved(PageAlarm, m_bLoadAlarm) && m_wDeviceType != DeviceTypeCodes::kCardServer) {
        if (ui.m_plineEdit_AlarmInName->text().trimmed().contains(QLatin1Char('\'')))
            return refuse(tr("Alarm name cannot contain the following symbol (')."));
        // Names edited on other inputs were stored into their records when the selection moved.
        for (size_t i = 0; i < std::size(m_struAlarmInCfg); ++i) {
            const char* name = m_struAlarmInCfg[i].szName;
            const size_t width = sizeof(m_struAlarmInCfg[i].szName);
            // Just names that differ from the loaded ones are tested, so an apostrophe already
            // stored in the device for an input the user did not touch does not block the save
            // here.
            if (std::memcmp(name, m_struAlarmInCfgLoaded[i].szName, width) != 0 && std::memchr(name, '\'', width))
                return refuse(tr("Alarm name cannot contain the following symbol (')."));
        }
    }
    return true;
}

// The user page has no step here although SaveDeviceInfo has one for it: the user table is
// compared and sent as it stands in m_struUserCfg.
void CDecoderConfig::SetDeviceInfo()
{
    // Each shown page puts its controls into its blocks here, once the page has controls of its own.
    if (IsPageSaved(PageGeneral, m_bLoadGeneral)) SetDeviceInfo_General();
    if (IsPageSaved(PageNetwork, m_bLoadNetwork)) SetDeviceInfo_Network();
    if (IsPageSaved(PageAlarm, m_bLoadAlarm)) SetDeviceInfo_Alarm();
    if (IsPageSaved(PageException, m_bLoadException)) SetDeviceInfo_Exception();
    if (IsPageSaved(PageOther, m_bLoadOther)) SetDeviceInfo_Other();
}

void CDecoderConfig::SaveDeviceInfo()
{
    if (IsPageSaved(PageGeneral, m_bLoadGeneral)) SaveDeviceInfo_General();
    if (IsPageSaved(PageNetwork, m_bLoadNetwork)) SaveDeviceInfo_Network();
    if (IsPageSaved(PageAlarm, m_bLoadAlarm)) SaveDeviceInfo_Alarm();
    if (IsPageSaved(PageUser, m_bLoadUser)) SaveDeviceInfo_User();
    if (IsPageSaved(PageException, m_bLoadException)) SaveDeviceInfo_Exception();
    if (IsPageSaved(PageOther, m_bLoadOther)) SaveDeviceInfo_Other();
}

// Puts the results of one save into messages. With NTP and DDNS refused, the list reads "NTP DDNS
// ". A refusal for lack of privilege replaces that list, and the reboot offer can follow either
// message, since other blocks may have been accepted.
void CDecoderConfig::CheckSaveState()
{
    QString items;
    const std::pair<int32_t, QString> results[] = {
        {m_iRetGeneral, tr("General ")}, {m_iRetNetwork, tr("Network ")},     {m_iRetNTP, tr("NTP ")},
        {m_iRetDDNS, tr("DDNS ")},       {m_iRetAlarmIn, tr("Alarm In ")},    {m_iRetAlarmOut, tr("Alarm Out ")},
        {m_iRetUser, tr("User ")},       {m_iRetException, tr("Exception ")}, {m_iRetOther, tr("Other ")},
    };
    for (const auto& result : results)
        if (result.first != 0) items += result.second;

    if (items.isEmpty() && !m_bNeedReboot) {
        ShowInformation(tr("Save successful."), this, false);
    } else {
        if (m_bRefusedNoRight)
            ShowInformation(tr("Failed to save decoder, Reason:No privilege."), this, false);
        else if (!items.isEmpty())
            ShowInformation(tr("Save failed! Error item:") + items, this, false);
        if (m_bNeedReboot &&
            ShowWarnDialog(tr("Information"),
                           tr("Save successful. The parameters will take effect after rebooting device, reboot now?"),
                           this) == 1) {
            // RebootDevice reports success with 1 or more, unlike the configuration calls above,
            // where 0 is success.
            if (DecoderConfigSdk::RebootDevice(m_lUserID) < 1)
                ShowInformation(tr("Reboot failed!"), this, false);
            else
                ShowInformation(tr("Reboot successful."), this, false);
        }
    }
    // Cleared whatever the user answered, so the next save offers a reboot only if it changes such
    // a setting itself.
    m_bNeedReboot = false;
}

// Covers the nine blocks that SaveDeviceInfo can write. It sees edits once they are in the blocks,
// so OnClose calls SetDeviceInfo first; otherwise text still in a field would be missed and
// dropped without a question.
bool CDecoderConfig::IsAnyBlockChanged() const
{
    return Differs(m_struDeviceCfg, m_struDeviceCfgLoaded) || Differs(m_struNetCfg, m_struNetCfgLoaded) ||
           Differs(m_struNTPCfg, m_struNTPCfgLoaded) || Differs(m_struDDNSCfg, m_struDDNSCfgLoaded) ||
           std::memcmp(m_struAlarmInCfg, m_struAlarmInCfgLoaded, sizeof(m_struAlarmInCfg)) != 0 ||
           std::memcmp(m_struAlarmOutCfg, m_struAlarmOutCfgLoaded, sizeof(m_struAlarmOutCfg)) != 0 ||
           Differs(m_struUserCfg, m_struUserCfgLoaded) || Differs(m_struExceptionCfg, m_struExceptionCfgLoaded) ||
           Differs(m_struRS232Cfg, m_struRS232CfgLoaded);
}

// Each early return keeps the dialog open. Declining the save closes it and drops the edits.
// SaveNow copies the controls again, which is harmless because they have not changed since.
void CDecoderConfig::OnClose()
{
    // Left while it runs, the upgrade goes on in the device: nothing is saved to it and no reboot is offered.
    bool leftRunning = false;
    if (!ConfirmCloseDuringUpgrade(leftRunning)) return;
    SetDeviceInfo();
    if (!leftRunning && IsAnyBlockChanged() &&
        ShowWarnDialog(tr("Information"), tr("Do you want to save the modified settings?"), this) == 1) {
        // A save that cannot go ahead keeps the dialog open with its message.
        if (m_lUserID < 0 || !CheckSaveRight() || !CheckValueValid()) return;
        SaveNow();
    }
    if (m_LogSearchThread.isRunning()) {
        // Stop asks the search thread to end and wait blocks until it has, so the thread is no
        // longer running when the dialog is accepted.
        m_LogSearchThread.Stop();
        m_LogSearchThread.wait();
    }
    accept();
}

// Sends a close request from the window system down the same path as the close button. Ignoring
// the event first leaves the decision to OnClose.
void CDecoderConfig::closeEvent(QCloseEvent* event)
{
    // OnClose hides the dialog when it ends; otherwise the dialog stays.
    event->ignore();
    OnClose();
}

void CDecoderConfig::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            // During an upgrade the keys neither save nor reach the base dialog's OK.
            if (!IsUpgrading()) ClickSaveBtn();
            break;
        default:
            CBaseDialog::keyPressEvent(event);
            break;
    }
}

// Works from the current row, not from the selections passed in. With user management allowed,
// every row can be modified and all but "admin" removed; without it, modifying is the one action
// offered. UpdateUserButtons runs last and so has the final say over the buttons.
void CDecoderConfig::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    const QModelIndex current = m_pUi->m_pUserTreeView->selectionModel()->currentIndex();
    if (m_bUserManage) {
        m_pUi->m_pUserModifyBtn->setEnabled(true);
        m_pUi->m_pUserRemoveBtn->setEnabled(true);
        if (current.isValid() && m_pUi->m_pUserTreeView->GetItemText(current.row(), 0) == QLatin1String("admin"))
            m_pUi->m_pUserRemoveBtn->setEnabled(false);
    } else {
        m_pUi->m_pUserModifyBtn->setEnabled(true);
        m_pUi->m_pUserRemoveBtn->setEnabled(false);
    }
    UpdateUserButtons();
}

// Has no effect: pages are switched and loaded through currentRowChanged.
void CDecoderConfig::OnItemEnter(QListWidgetItem*) {}
