/*
 * Finds devices on the network through the TIROX library, lists them in a table and lets the
 * operator choose one to add, change its network settings or restore its password. OnDeviceFound
 * copies the reports it accepts and passes them on by signal; the online, offline and update slots
 * then bring the table and the detail fields in line. m_strDeviList is shared with the callback
 * and guarded by m_hDeviListMutex, which must exist before discovery starts. Rows are tied to list
 * entries by a key in the serial cell, not by position, because sorting moves them.
 */
#include "management/QtTirox.h"

#include "management/CIpStandardItem.h"
#include "management/QtTiroxItemModel.h"
#include "widgets/CInformationDlg.h"
#include "widgets/CRegExpValidator.h"
#include "widgets/CToolTip.h"
#include "widgets/CWarnDlg.h"
#include "widgets/PublicControlFunc.h"

#include "ui_QtTirox.h"

#include <QDir>
#include <QHeaderView>
#include <QIntValidator>
#include <QLibrary>
#include <QShortcut>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>

namespace {

// The window the library's callback reports to; at most one exists at a time.
std::atomic<QtTirox*> g_pTiroxWnd{nullptr};
QString g_strPacketLibrary;

// The report's texts that the validity test measures, each within its own field (at most 64 bytes), so
// that a text never runs on into the numbers after it.
struct TestedText {
    size_t offset;
    size_t width;
};
const TestedText kTestedTexts[] = {
    {offsetof(TIROX_DEVICE_REPORT, szVersion), sizeof(TIROX_DEVICE_REPORT::szVersion)},
    {offsetof(TIROX_DEVICE_REPORT, szSerial), sizeof(TIROX_DEVICE_REPORT::szSerial)},
    {offsetof(TIROX_DEVICE_REPORT, szMacAddr), sizeof(TIROX_DEVICE_REPORT::szMacAddr)},
    {offsetof(TIROX_DEVICE_REPORT, szIPv4), sizeof(TIROX_DEVICE_REPORT::szIPv4)},
    {offsetof(TIROX_DEVICE_REPORT, szMask), sizeof(TIROX_DEVICE_REPORT::szMask)},
    {offsetof(TIROX_DEVICE_REPORT, szSoftVersion), sizeof(TIROX_DEVICE_REPORT::szSoftVersion)},
    {offsetof(TIROX_DEVICE_REPORT, szDspVersion), sizeof(TIROX_DEVICE_REPORT::szDspVersion)},
    {offsetof(TIROX_DEVICE_REPORT, szStartTime), sizeof(TIROX_DEVICE_REPORT::szStartTime)},
};
const size_t kTestedLength = 64;

bool IsUsableReport(const TIROX_DEVICE_REPORT* report)
{
    // One terminator within the bounds of one listed text is enough to accept the report; it is
    // refused only when all of them lack one. Other texts may therefore still be unterminated,
    // which is why later copies must stay bounded. A 16-byte field would be searched for 16 bytes,
    // a 200-byte one for 64.
    const char* base = reinterpret_cast<const char*>(report);
    for (const TestedText& text : kTestedTexts) {
        if (std::memchr(base + text.offset, 0, std::min(kTestedLength, text.width)) != nullptr) return true;
    }
    return false;
}

// A report text into a record field: at most the report field's width and the record field's width less
// one byte, always terminated.
template <size_t N, size_t M>
void CopyReportText(char (&field)[N], const char (&source)[M])
{
    // Zeroing first supplies the terminator and leaves no old bytes behind a shorter text. With a
    // 16-byte field and a 48-byte source the limit is min(48, 15), so at most 15 bytes are copied
    // even if the source has no terminator.
    std::memset(field, 0, N);
    const size_t length = strnlen(source, std::min(M, N - 1));
    std::memcpy(field, source, length);
}

// A text into a record field, at most the field's width less one byte.
template <size_t N>
void CopyFieldText(char (&field)[N], const QByteArray& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.constData(), std::min(static_cast<size_t>(text.size()), N - 1));
}

template <size_t N>
QString FieldText(const char (&field)[N])
{
    return PublicControlFunc::MultiByteToQString(std::string(field, strnlen(field, N)).c_str());
}

// A device is known by its serial; one that reports none, by its MAC address.
QString DeviceKey(const TIROX_DEVICE_INFO& info)
{
    return info.szSerial[0] != 0 ? FieldText(info.szSerial) : FieldText(info.szMacAddr);
}

// One device: the same serial, or the same MAC address where a serial is missing on either side (a
// device may announce its serial only in a later report).
bool SameDevice(const TIROX_DEVICE_INFO& one, const TIROX_DEVICE_INFO& other)
{
    const bool serial = one.szSerial[0] != 0;
    const bool otherSerial = other.szSerial[0] != 0;
    // Two serials settle it alone, whatever the MAC addresses say: S1 and S2 with one MAC are two
    // devices. If only one side has a serial, the MAC decides, so S1 with MAC M equals a record
    // with no serial and MAC M. The check for an empty MAC stops two blank addresses from counting
    // as a match in that case.
    if (serial && otherSerial) return std::strncmp(one.szSerial, other.szSerial, sizeof(one.szSerial)) == 0;
    if (serial != otherSerial && one.szMacAddr[0] == 0) return false;
    return std::strncmp(one.szMacAddr, other.szMacAddr, sizeof(one.szMacAddr)) == 0;
}

// Where a row keeps the key of its device and the serial and MAC address it was listed with, under its
// serial cell.
const int kDeviceKeyRole = Qt::UserRole + 1;
const int kDeviceSerialRole = Qt::UserRole + 2;
const int kDeviceMacRole = Qt::UserRole + 3;

TIROX_DEVICE_INFO RecordOf(const TIROX_DEVICE_REPORT& report)
{
    // Makes a copy that holds all its text, so the record outlives the callback's report when a
    // queued signal delivers it later. Zeroing the whole structure first gives members that no
    // report field fills a defined value.
    TIROX_DEVICE_INFO info;
    std::memset(&info, 0, sizeof(info));
    CopyReportText(info.szSerial, report.szSerial);
    CopyReportText(info.szMacAddr, report.szMacAddr);
    CopyReportText(info.szIPAddr, report.szIPv4);
    CopyReportText(info.szIPMask, report.szMask);
    CopyReportText(info.szSoftVersion, report.szSoftVersion);
    CopyReportText(info.szAux, report.szDspVersion);
    CopyReportText(info.szStartTime, report.szStartTime);
    CopyReportText(info.szDeviceType, report.szTypeName);
    info.dwDeviceTypeCode = report.dwTypeCode;
    info.dwPort = report.dwPort;
    info.dwAux1 = report.dwChannels;
    info.dwAux2 = report.dwDisks;
    info.byFilled = 1;
    return info;
}

bool InRange(uint32_t code, uint32_t first, uint32_t last)
{
    return code >= first && code <= last;
}

// Holds the device list's lock for a scope.
class CListLock {
public:
    explicit CListLock(VEKT_MUTEX_T* mutex) : m_pMutex(mutex) { Vekt_MutexLock(m_pMutex); }
    ~CListLock() { Vekt_MutexUnlock(m_pMutex); }
    CListLock(const CListLock&) = delete;
    CListLock& operator=(const CListLock&) = delete;

private:
    VEKT_MUTEX_T* m_pMutex;
};

}  // namespace

QtTirox::QtTirox(std::vector<std::string> addedSerials, int filterMode, QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags),
      m_ui(new Ui::QtTiroxClass),
      m_pModel(nullptr),
      m_iFilterMode(filterMode),
      m_bManageRight(false)
{
    m_ui->setupUi(this);

    m_ui->lineEditPort->setMaxLength(5);
    m_ui->lineEditIPAddr->setValidator(new CRegExpValidator(39, m_ui->lineEditIPAddr));
    m_ui->lineEditIPMask->setValidator(new CRegExpValidator(39, m_ui->lineEditIPMask));
    // The validator lets unfinished input such as 12 stand, since more digits could still make it
    // valid, so OnModifyNetPara has to check the range again.
    m_ui->lineEditPort->setValidator(new QIntValidator(2000, 65535, m_ui->lineEditPort));
    m_ui->lineEditPort->setToolTip(tr("Device port ranges from 2000 to 65535."));
    m_ui->lineEditPort_Password->setMaxLength(16);
    m_ui->m_pDefaultPwdLEdit->setMaxLength(32);

    CTableView* table = m_ui->tableWidgetDevice;
    table->header()->setSortIndicatorShown(true);
    table->header()->setSortIndicator(0, Qt::AscendingOrder);
    m_pModel = new QtTiroxItemModel(table);
    table->setModel(m_pModel);
    table->header()->setSortIndicator(0, Qt::AscendingOrder);
    table->header()->setSectionsClickable(true);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setRootIsDecorated(false);

    connect(table, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { OnSelectDev(); });
    connect(table, &CTableView::SignalClickRelease, this, &QtTirox::OnDeviceTableClicked);
    connect(table->header(), &QHeaderView::sectionClicked, this, &QtTirox::SortTable);
    connect(m_ui->pushButtonModifyNetwork, &QPushButton::clicked, this, &QtTirox::OnModifyNetPara);
    connect(m_ui->pushButtonModifyPassword, &QPushButton::clicked, this, &QtTirox::OnDefaultPassword);
    connect(m_ui->pushButtonManualUpdate, &QPushButton::clicked, this, &QtTirox::OnManualUpdate);
    connect(m_ui->pushButtonCancel, &QPushButton::clicked, this, &QtTirox::OnCancel);
    connect(m_ui->pushButtonSelectDev, &QPushButton::clicked, this, &QtTirox::OnSelectDev);

    // The record type has to be known to Qt's type system before a signal can carry it across
    // threads in the event queue; unregistered, such a call would not be delivered.
    qRegisterMetaType<TIROX_DEVICE_INFO>("TIROX_DEVICE_INFO");
    // These default connections queue the call when the signal comes from the library's thread, so
    // the slots run in the window's own thread, where widgets may be touched.
    connect(this, &QtTirox::DeviceOnlineSignal, this, &QtTirox::OnDeviceOnline);
    connect(this, &QtTirox::DeviceOfflineSignal, this, &QtTirox::OnDeviceOffline);
    connect(this, &QtTirox::DeviceUpdateSignal, this, &QtTirox::OnDeviceUpdate);

    auto* shortcut = new QShortcut(QKeySequence(tr("return")), this);
    connect(shortcut, &QShortcut::activated, this, &QtTirox::OnSelectDev);

    m_vecAddedSerial = std::move(addedSerials);
    // Without its lock the list cannot be shared with the callback thread: no discovery then.
    const bool locked = Vekt_MutexCreate(&m_hDeviListMutex, -1) == 0;
    // The pointer is set after the mutex is created and before discovery starts: OnDeviceFound
    // drops reports while it is null, and may take the window's mutex as soon as it is not.
    g_pTiroxWnd = this;
    InitColumnWidths();
    // The conditions run left to right and stop at the first failure, so the library is not
    // started without a lock, or when the configured packet library cannot be loaded. The inquiry
    // is sent only once the callback is in place to receive the answers.
    if (locked && IsPacketLibraryPresent() && StartDiscovery()) {
        TIROX_SendInquiry();
        m_strSelectDevList.clear();
        SetDetailEnabled(false);
    }
}

QtTirox::~QtTirox()
{
    // Stopping comes first because the callback uses both the window pointer and the mutex; giving
    // up either before it could leave a running callback with a dead window.
    TIROX_Stop();
    // No callback runs any more; reports still queued to this window go with it.
    QtTirox* self = this;
    // Clears the pointer only if it still names this window, so a window registered in the
    // meantime is kept.
    g_pTiroxWnd.compare_exchange_strong(self, nullptr);
    Vekt_MutexDestroy(&m_hDeviListMutex);
}

void QtTirox::SetPacketLibraryPath(const QString& absolutePath)
{
    g_strPacketLibrary = absolutePath;
}

bool QtTirox::IsPacketLibraryPresent()
{
    // With no path set there is nothing to check and discovery may go ahead. A relative path is
    // refused below because the loader could look for it in its search directories, and the
    // library found there could be another one.
    if (g_strPacketLibrary.isEmpty()) return true;
    if (!QDir::isAbsolutePath(g_strPacketLibrary)) return false;
    // Stays loaded for the rest of the process.
    QLibrary library(g_strPacketLibrary);
    return library.load();
}

bool QtTirox::StartDiscovery()
{
    return TIROX_Start_V20(&QtTirox::OnDeviceFound, nullptr) == 1;
}

bool QtTirox::IsFilteredOut(int filterMode, uint32_t code)
{
    // True means the device is left out. Mode 1 drops four ranges, mode 2 keeps just the last of
    // these, and mode 3 just the first three. Code 0x5910 is thus dropped by modes 1, 2, 4 and 5
    // and kept by mode 3; in mode 4, 0x62A0 stays and 0x62A1 goes. Any other mode filters nothing.
    switch (filterMode) {
        case 1:
            return InRange(code, 0x4900, 0x49FF) || InRange(code, 0x5900, 0x59FF) || InRange(code, 0x9E00, 0x9EFF) ||
                   InRange(code, 0x9F00, 0x9FFF);
        case 2:
            return !InRange(code, 0x9F00, 0x9FFF);
        case 3:
            return !(InRange(code, 0x4900, 0x49FF) || InRange(code, 0x5900, 0x59FF) || InRange(code, 0x9E00, 0x9EFF));
        case 4:
            return !InRange(code, 0x6200, 0x62A0);
        case 5:
            return !InRange(code, 0x10400, 0x109FF);
        default:
            return false;
    }
}

bool QtTirox::IsFilteredOut(uint32_t typeCode) const
{
    return IsFilteredOut(m_iFilterMode, typeCode);
}

void QtTirox::OnDeviceFound(const TIROX_DEVICE_REPORT* report, void*)
{
    // Runs in the library's thread, so it touches no widget: it changes the list under the lock
    // and leaves the rest to the signals. Reports without usable text, or arriving while no window
    // is registered, are dropped.
    if (!report || !IsUsableReport(report)) return;
    QtTirox* window = g_pTiroxWnd;
    if (!window) return;
    switch (report->dwResult) {
        case TIROX_ONLINE:
        case TIROX_RESTART: {
            if (window->IsFilteredOut(report->dwTypeCode)) return;
            const TIROX_DEVICE_INFO info = RecordOf(*report);
            {
                // A device already listed keeps its one entry, with the latest report.
                CListLock lock(&window->m_hDeviListMutex);
                QList<TIROX_DEVICE_INFO>& list = window->m_strDeviList;
                auto same = std::find_if(list.begin(), list.end(),
                                         [&info](const TIROX_DEVICE_INFO& entry) { return SameDevice(entry, info); });
                if (same == list.end())
                    list.append(info);
                else
                    *same = info;
            }
            emit window->DeviceOnlineSignal(info);
            break;
        }
        case TIROX_UPDATE: {
            if (window->IsFilteredOut(report->dwTypeCode)) return;
            emit window->DeviceUpdateSignal(RecordOf(*report));
            break;
        }
        case TIROX_DEC: {
            char serial[sizeof(report->szSerial) + 1];
            CopyReportText(serial, report->szSerial);
            Vekt_OutputDebug("TIROX_DEC info, Dev SerialNO = %s.", serial);
            emit window->DeviceOfflineSignal(DeviceKey(RecordOf(*report)));
            break;
        }
        default:
            break;
    }
}

QList<TIROX_DEVICE_INFO> QtTirox::GetDeviceList()
{
    CListLock lock(&m_hDeviListMutex);
    return m_strDeviList;
}

bool QtTirox::InitColumnWidths()
{
    const int widths[QtTiroxItemModel::enumColumnCount] = {50, 80, 104, 100, 60, 230, 130};
    for (int column = 0; column < QtTiroxItemModel::enumColumnCount; ++column)
        m_ui->tableWidgetDevice->setColumnWidth(column, widths[column]);
    return true;
}

void QtTirox::SetDetailEnabled(bool enabled)
{
    QLineEdit* editable[] = {m_ui->lineEditSerial, m_ui->lineEditIPAddr,        m_ui->lineEditIPMask,
                             m_ui->lineEditPort,   m_ui->lineEditPort_Password, m_ui->m_pDefaultPwdLEdit};
    if (!enabled) {
        // An empty key means that no device is shown, so ShownRow then gives no row and
        // IsEditingDetails gives false. It has to go along with the texts, or an action could
        // still match the old device.
        m_strShownKey.clear();
        m_ui->lineEditMacAddr->clear();
        m_ui->lineEditSoftVersion->clear();
        for (QLineEdit* edit : editable)
            edit->clear();
    }
    for (QLineEdit* edit : editable)
        edit->setEnabled(enabled);
    m_ui->pushButtonModifyNetwork->setEnabled(enabled);
    m_ui->pushButtonModifyPassword->setEnabled(enabled);
}

int QtTirox::FindEntry(const QString& key) const
{
    // Takes no lock, as its callers hold it already; the index is good only while they do. The
    // first match wins.
    for (int i = 0; i < m_strDeviList.size(); ++i)
        if (DeviceKey(m_strDeviList[i]) == key) return i;
    return -1;
}

int QtTirox::FindEntry(const TIROX_DEVICE_INFO& info) const
{
    // Compares by identity rather than by key. An entry listed under MAC M before its serial was
    // known has the key M; a later report with serial S and MAC M has the key S, and only this
    // comparison finds the entry.
    for (int i = 0; i < m_strDeviList.size(); ++i)
        if (SameDevice(m_strDeviList[i], info)) return i;
    return -1;
}

int QtTirox::FindRow(const TIROX_DEVICE_INFO& info) const
{
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        QStandardItem* item = m_pModel->item(row, QtTiroxItemModel::enumColumnSerial);
        if (!item) continue;
        TIROX_DEVICE_INFO listed;
        std::memset(&listed, 0, sizeof(listed));
        CopyFieldText(listed.szSerial, item->data(kDeviceSerialRole).toByteArray());
        CopyFieldText(listed.szMacAddr, item->data(kDeviceMacRole).toByteArray());
        if (SameDevice(listed, info)) return row;
    }
    return -1;
}

void QtTirox::SetRowKey(int row, const TIROX_DEVICE_INFO& info)
{
    // The serial cell must exist, so SetDeviceRow, which creates missing cells, runs before this.
    QStandardItem* item = m_pModel->item(row, QtTiroxItemModel::enumColumnSerial);
    const QString key = DeviceKey(info);
    // The details keep showing the device when its key changes.
    if (!m_strShownKey.isEmpty() && m_strShownKey == item->data(kDeviceKeyRole).toString()) m_strShownKey = key;
    // Overwritten only after the comparison with the shown key, which needs the old value. If MAC
    // M was shown and the row now gets serial S, m_strShownKey moves from M to S and the selected
    // row still counts as shown.
    item->setData(key, kDeviceKeyRole);
    item->setData(QByteArray(info.szSerial, static_cast<int>(strnlen(info.szSerial, sizeof(info.szSerial)))),
                  kDeviceSerialRole);
    item->setData(QByteArray(info.szMacAddr, static_cast<int>(strnlen(info.szMacAddr, sizeof(info.szMacAddr)))),
                  kDeviceMacRole);
}

QString QtTirox::RowKey(int row) const
{
    QStandardItem* item = m_pModel->item(row, QtTiroxItemModel::enumColumnSerial);
    return item ? item->data(kDeviceKeyRole).toString() : QString();
}

bool QtTirox::IsEditingDetails(const QString& key) const
{
    if (m_strShownKey.isEmpty() || m_strShownKey != key) return false;
    const QLineEdit* network[] = {m_ui->lineEditIPAddr, m_ui->lineEditIPMask, m_ui->lineEditPort};
    // The modified flag is set by typing and reset by setText, so it stays set even if the old
    // text is typed back. The comparison below also catches a text that differs from the last one
    // shown without the flag, and any password text counts as input.
    for (const QLineEdit* edit : network)
        if (edit->isModified()) return true;
    return NetworkFieldTexts() != m_strShownFields || !m_ui->lineEditPort_Password->text().isEmpty() ||
           !m_ui->m_pDefaultPwdLEdit->text().isEmpty();
}

QStringList QtTirox::NetworkFieldTexts() const
{
    return {m_ui->lineEditIPAddr->text(), m_ui->lineEditIPMask->text(), m_ui->lineEditPort->text()};
}

int QtTirox::SelectedRow() const
{
    const QModelIndexList rows = m_ui->tableWidgetDevice->selectionModel()->selectedRows(0);
    return rows.size() == 1 ? rows.first().row() : -1;
}

int QtTirox::ShownRow() const
{
    const int row = SelectedRow();
    // Selecting and showing are separate steps, so the two may differ. The network and password
    // commands take the MAC address from the detail fields, and this check makes sure that it
    // belongs to the selected row before they are sent.
    if (row < 0 || m_strShownKey.isEmpty()) return -1;
    return RowKey(row) == m_strShownKey ? row : -1;
}

bool QtTirox::DeviceIsAdded(const char* pszSerial)
{
    // A device without a serial is never taken for one added without a serial.
    if (!pszSerial || pszSerial[0] == 0) return false;
    return std::find(m_vecAddedSerial.begin(), m_vecAddedSerial.end(), std::string(pszSerial)) !=
           m_vecAddedSerial.end();
}

void QtTirox::SetDeviceRow(int row, const char* serial, const char* ip, const char* typeName, uint32_t port,
                           const char* startTime)
{
    // A null serial, type name or start time leaves its cell unchanged, which OnModifyNetPara
    // uses; a null address drops the whole call.
    if (!ip || !m_pModel || row < 0 || row >= m_pModel->rowCount()) return;
    auto cell = [this, row](int column) {
        QStandardItem* item = m_pModel->item(row, column);
        if (!item) {
            item = new QStandardItem;
            m_pModel->setItem(row, column, item);
        }
        return item;
    };
    // The number is given once, for example 001 for row 0, and a later report does not change it
    // even if sorting has moved the row; OnDeviceOffline numbers the rows anew.
    if (cell(QtTiroxItemModel::enumColumnID)->text().isEmpty())
        cell(QtTiroxItemModel::enumColumnID)->setText(QString::asprintf("%03d", row + 1));
    if (typeName) cell(QtTiroxItemModel::enumColumnType)->setText(PublicControlFunc::MultiByteToQString(typeName));
    const QString ipText = PublicControlFunc::MultiByteToQString(ip);
    if (cell(QtTiroxItemModel::enumColumnIP)->text().isEmpty())
        m_pModel->setItem(row, QtTiroxItemModel::enumColumnIP, new CIpStandardItem(ipText));
    else
        cell(QtTiroxItemModel::enumColumnIP)->setText(ipText);
    cell(QtTiroxItemModel::enumColumnPort)->setText(QString::number(port));
    if (serial) {
        cell(QtTiroxItemModel::enumColumnSerial)->setText(PublicControlFunc::MultiByteToQString(serial));
        const bool added = DeviceIsAdded(serial);
        QStandardItem* addedCell = cell(QtTiroxItemModel::enumColumnAdded);
        addedCell->setText(added ? tr("Yes") : tr("No"));
        addedCell->setData(added, Qt::UserRole);
    }
    if (startTime)
        cell(QtTiroxItemModel::enumColumnStartTime)->setText(PublicControlFunc::MultiByteToQString(startTime));
    for (int column = 0; column < QtTiroxItemModel::enumColumnCount; ++column)
        cell(column)->setEditable(false);
}

void QtTirox::ShowDeviceDetails(int row)
{
    if (row < 0 || row >= m_pModel->rowCount()) return;
    const int index = FindEntry(RowKey(row));
    // A row without its entry shows nothing rather than another device's details.
    if (index < 0) {
        SetDetailEnabled(false);
        return;
    }
    const TIROX_DEVICE_INFO& info = m_strDeviList[index];
    // Enables all fields first; a locked type then has its editing widgets disabled again while
    // the values are still shown. The other way round the lock would be undone.
    SetDetailEnabled(true);
    m_strShownKey = DeviceKey(info);
    const bool locked = InRange(info.dwDeviceTypeCode, enumLockedTypeFirst, enumLockedTypeLast);
    QWidget* editing[] = {m_ui->lineEditIPAddr,          m_ui->lineEditIPMask,     m_ui->lineEditPort,
                          m_ui->lineEditPort_Password,   m_ui->m_pDefaultPwdLEdit, m_ui->pushButtonModifyNetwork,
                          m_ui->pushButtonModifyPassword};
    for (QWidget* widget : editing)
        widget->setEnabled(!locked);
    m_ui->lineEditSerial->setText(FieldText(info.szSerial));
    m_ui->lineEditSerial->setCursorPosition(0);
    m_ui->lineEditMacAddr->setText(FieldText(info.szMacAddr));
    m_ui->lineEditSoftVersion->setText(FieldText(info.szSoftVersion));
    m_ui->lineEditIPAddr->setText(FieldText(info.szIPAddr));
    m_ui->lineEditIPMask->setText(FieldText(info.szIPMask));
    m_ui->lineEditPort->setText(QString::number(info.dwPort));
    // Taken after the fields are filled, as the state that IsEditingDetails compares with. It
    // reads the fields back rather than the record, so a change the widget makes to a text is not
    // mistaken for input.
    m_strShownFields = NetworkFieldTexts();
}

void QtTirox::OnDeviceOnline(const TIROX_DEVICE_INFO& dev_info)
{
    CListLock lock(&m_hDeviListMutex);
    Vekt_OutputDebug("Online info, Dev ip = %s.", dev_info.szIPAddr);
    int row = FindRow(dev_info);
    const bool existing = row >= 0;
    // What the operator is typing for this device stays as typed.
    const bool editing = existing && IsEditingDetails(RowKey(row));
    // One entry per device: a repeated report replaces the first entry and drops the others.
    const int first = FindEntry(dev_info);
    if (first < 0) {
        // The callback has already stored the device, but an offline slot queued before this one
        // may have removed it since; then it is added again here so that the row does not stand
        // without an entry.
        m_strDeviList.append(dev_info);
    } else {
        m_strDeviList[first] = dev_info;
        // Runs from the end, so removing an entry does not shift those still to be visited.
        for (int i = m_strDeviList.size() - 1; i > first; --i)
            if (SameDevice(m_strDeviList[i], dev_info)) m_strDeviList.removeAt(i);
    }
    if (!existing) {
        row = m_pModel->rowCount();
        QList<QStandardItem*> cells;
        for (int column = 0; column < QtTiroxItemModel::enumColumnCount; ++column)
            cells.append(new QStandardItem);
        m_pModel->appendRow(cells);
    }
    SetDeviceRow(row, dev_info.szSerial, dev_info.szIPAddr, dev_info.szDeviceType, dev_info.dwPort,
                 dev_info.szStartTime);
    SetRowKey(row, dev_info);
    if (existing && row == SelectedRow() && !editing) ShowDeviceDetails(row);
}

void QtTirox::OnDeviceOffline(const QString strDeviceID)
{
    CListLock lock(&m_hDeviListMutex);
    for (int i = m_strDeviList.size() - 1; i >= 0; --i) {
        if (DeviceKey(m_strDeviList[i]) != strDeviceID) continue;
        Vekt_OutputDebug("m_strDeviList.remove info, Dev ip = %s, Dev serialNum = %s.", m_strDeviList[i].szIPAddr,
                         m_strDeviList[i].szSerial);
        m_strDeviList.removeAt(i);
    }
    // The details of a device that left go with it.
    if (m_strShownKey == strDeviceID) SetDetailEnabled(false);
    int row = 0;
    while (row < m_pModel->rowCount()) {
        // After a removal the next row takes this position, so the index stays. Rows that remain
        // are numbered by position: when the second of three goes, 003 becomes 002.
        if (RowKey(row) == strDeviceID) {
            m_pModel->removeRow(row);
            continue;
        }
        QStandardItem* idCell = m_pModel->item(row, QtTiroxItemModel::enumColumnID);
        if (idCell) idCell->setText(QString::asprintf("%03d", row + 1));
        ++row;
    }
}

void QtTirox::OnDeviceUpdate(const TIROX_DEVICE_INFO& dev_info)
{
    CListLock lock(&m_hDeviListMutex);
    const int row = FindRow(dev_info);
    const bool editing = row >= 0 && IsEditingDetails(RowKey(row));
    const int index = FindEntry(dev_info);
    // Used as it is when the list has no entry, so that a row can still be updated. Otherwise the
    // entry is merged: address, mask, start time and port come from the report, while its MAC
    // address, type and software version stay.
    TIROX_DEVICE_INFO listed = dev_info;
    if (index >= 0) {
        TIROX_DEVICE_INFO& entry = m_strDeviList[index];
        CopyReportText(entry.szIPAddr, dev_info.szIPAddr);
        CopyReportText(entry.szIPMask, dev_info.szIPMask);
        CopyReportText(entry.szStartTime, dev_info.szStartTime);
        entry.dwPort = dev_info.dwPort;
        // A serial that was missing is taken; the row shows the entry's.
        if (entry.szSerial[0] == 0) CopyReportText(entry.szSerial, dev_info.szSerial);
        listed = entry;
    }
    // An update for a device without a row adds neither a row nor an entry; only an online report
    // does that.
    if (row < 0) return;
    // The serial comes from the merged entry, so a report without one does not blank the cell or
    // lose the key set below.
    SetDeviceRow(row, listed.szSerial, dev_info.szIPAddr, dev_info.szDeviceType, dev_info.dwPort, dev_info.szStartTime);
    SetRowKey(row, listed);
    if (!editing && m_ui->tableWidgetDevice->currentIndex().row() == row && SelectedRow() == row)
        ShowDeviceDetails(row);
}

void QtTirox::OnDeviceTableClicked(const QModelIndex&)
{
    CListLock lock(&m_hDeviListMutex);
    const int row = SelectedRow();
    if (row < 0) {
        SetDetailEnabled(false);
        return;
    }
    SetDetailEnabled(true);
    ShowDeviceDetails(row);
}

void QtTirox::OnSelectDev()
{
    CListLock lock(&m_hDeviListMutex);
    QModelIndexList rows = m_ui->tableWidgetDevice->selectionModel()->selectedRows(0);
    if (rows.isEmpty()) {
        ShowInformation(tr("Please select a device."), this, false);
        return;
    }
    std::sort(rows.begin(), rows.end(), PublicControlFunc::ModelIndexRowLessThan);
    m_strSelectDevList.clear();
    for (int i = rows.size() - 1; i >= 0; --i) {
        const int row = rows[i].row();
        if (!rows[i].isValid()) continue;
        QStandardItem* addedCell = m_pModel->item(row, QtTiroxItemModel::enumColumnAdded);
        QStandardItem* serialCell = m_pModel->item(row, QtTiroxItemModel::enumColumnSerial);
        // Devices marked as added are skipped, so the result may be shorter than the selection,
        // and empty when none is left.
        if (!serialCell || (addedCell && addedCell->data(Qt::UserRole).toBool())) continue;
        const int index = FindEntry(RowKey(row));
        if (index >= 0) m_strSelectDevList.append(m_strDeviList[index]);
    }
    const bool several = rows.size() > 1;
    if (m_strSelectDevList.isEmpty()) {
        ShowInformation(several ? tr("These devices already exist.") : tr("This device already exist."), this, false);
        return;
    }
    const QString question =
        several ? tr("Are you sure you want to add these devices?") : tr("Are you sure you want to add this device?");
    if (ShowWarnDialog(tr("Information"), question, this) == 1) emit SelectDevBtn_Clicked();
}

void QtTirox::ShowFieldTip(QLineEdit* field, const QString& text)
{
    field->setFocus();
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), text, field);
}

void QtTirox::OnModifyNetPara()
{
    CListLock lock(&m_hDeviListMutex);
    if (!m_bManageRight) return;
    const int row = ShownRow();
    if (row < 0) {
        ShowInformation(tr("Please select a device."), this, false);
        return;
    }
    const QString ip = m_ui->lineEditIPAddr->text().trimmed();
    if (ip.isEmpty()) return ShowFieldTip(m_ui->lineEditIPAddr, tr("IP address cannot be empty."));
    if (!PublicControlFunc::IsValidIPv4Address(ip) && !PublicControlFunc::IsValidIPv6Address(ip))
        return ShowFieldTip(m_ui->lineEditIPAddr, tr("IP Address not correct."));
    const QString mask = m_ui->lineEditIPMask->text().trimmed();
    if (mask.isEmpty()) return ShowFieldTip(m_ui->lineEditIPMask, tr("Subnet mask cannot be empty."));
    if (!PublicControlFunc::IsValidSubnetMask(mask))
        return ShowFieldTip(m_ui->lineEditIPMask, tr("Subnet Mask not correct."));
    const QString portText = m_ui->lineEditPort->text().trimmed();
    const int port = portText.toInt();
    // toInt gives 0 for text that is no number, so this one range check refuses that too.
    if (port < 2000 || port > 65535)
        return ShowFieldTip(m_ui->lineEditPort, tr("Device port ranges from 2000 to 65535."));

    const QByteArray macBytes = m_ui->lineEditMacAddr->text().trimmed().toLatin1();
    const QByteArray ipBytes = ip.toLatin1();
    const QByteArray maskBytes = mask.toLatin1();
    const QByteArray passwordBytes = m_ui->lineEditPort_Password->text().toLatin1();
    const QByteArray portBytes = portText.toLatin1();
    const int result = TIROX_SendUpdateIp(macBytes.constData(), ipBytes.constData(), maskBytes.constData(),
                                          passwordBytes.constData(), portBytes.constData());
    if (result != 1) {
        ShowInformation(tr("Modify network parameter failed!"), this, false);
        return;
    }
    // The request succeeded, so table and list take the new values at once without waiting for a
    // report. The null arguments keep the serial, type and start time cells.
    SetDeviceRow(row, nullptr, ipBytes.constData(), nullptr, static_cast<uint32_t>(port), nullptr);
    const int index = FindEntry(RowKey(row));
    if (index >= 0) {
        CopyFieldText(m_strDeviList[index].szIPAddr, ipBytes);
        CopyFieldText(m_strDeviList[index].szIPMask, maskBytes);
        m_strDeviList[index].dwPort = static_cast<uint32_t>(port);
    }
    // The fields now show what the device has: later reports may refresh them again.
    m_ui->lineEditIPAddr->setText(ip);
    m_ui->lineEditIPMask->setText(mask);
    m_ui->lineEditPort->setText(QString::number(port));
    // setText has reset the modified flags; with the new snapshot and the emptied password this
    // makes IsEditingDetails false, unless a reset code is still typed in.
    m_strShownFields = NetworkFieldTexts();
    m_ui->lineEditPort_Password->clear();
    ShowInformation(tr("Modify network parameter succeed."), this, false);
}

void QtTirox::OnDefaultPassword()
{
    if (!m_bManageRight) return;
    if (ShownRow() < 0) {
        ShowInformation(tr("Please select a device."), this, false);
        return;
    }
    if (m_ui->m_pDefaultPwdLEdit->text().isEmpty())
        return ShowFieldTip(m_ui->m_pDefaultPwdLEdit, tr("Password cannot be empty."));
    if (ShowWarnDialog(tr("Information"), tr("Are you sure you want to restore the default password?"), this) != 1)
        return;
    const QByteArray macBytes = m_ui->lineEditMacAddr->text().trimmed().toLatin1();
    const QByteArray ipBytes = m_ui->lineEditIPAddr->text().trimmed().toLatin1();
    const QByteArray maskBytes = m_ui->lineEditIPMask->text().trimmed().toLatin1();
    const QByteArray codeBytes = m_ui->m_pDefaultPwdLEdit->text().toLatin1();
    const QByteArray portBytes = m_ui->lineEditPort->text().trimmed().toLatin1();
    const int result = TIROX_SendSetUserPasswd(macBytes.constData(), ipBytes.constData(), maskBytes.constData(),
                                               codeBytes.constData(), portBytes.constData());
    // The reset code is neither logged nor kept in the field.
    Vekt_OutputDebug("[Vistrel][QtTirox] restore default password, Dev mac = %s, result = %d.", macBytes.constData(),
                     result);
    m_ui->m_pDefaultPwdLEdit->clear();
    ShowInformation(result == 1 ? tr("Restore default password succeed.") : tr("Restore default password failed!"),
                    this, false);
}

void QtTirox::OnManualUpdate()
{
    // Answers arrive through OnDeviceFound like any other report. Known devices are refreshed in
    // place, and those that do not answer keep their rows until they are reported offline.
    TIROX_SendInquiry();
}

void QtTirox::OnCancel()
{
    emit CancleBtn_Clicked();
}

void QtTirox::SortTable(int iIndex)
{
    QHeaderView* header = m_ui->tableWidgetDevice->header();
    header->setSortIndicatorShown(true);
    // The header switches its indicator before it reports the click, so the order read here is the
    // new one. Rows may move, so a row number found earlier must not be used afterwards; the keys
    // kept in the rows still identify their devices.
    m_pModel->sort(iIndex, header->sortIndicatorOrder());
}
