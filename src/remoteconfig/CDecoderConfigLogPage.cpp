// The Log page of the configuration dialog: the search filter, the search and the batches of rows.
#include "remoteconfig/CDecoderConfig.h"

#include "remoteconfig/RemoteLogEvent.h"
#include "widgets/CDateTimeEdit.h"
#include "widgets/CInformationDlg.h"
#include "widgets/CModalSeam.h"
#include "widgets/CTableView.h"

#include "ui_DecodeWndConfig.h"

#include <Brontel.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QMetaType>

#include <iterator>
#include <memory>

namespace {

// Searches the device's log by the chosen filter and fills the table in batches while a modal
// progress dialog is open. QueryRemoteLog opens a find handle, passes it to m_LogSearchThread and
// blocks in the dialog. Batches arrive in OnSetLogInfoToView, travel on as a RemoteLogEvent and
// are appended by customEvent, which then wakes the thread and reports progress. Cancelling sets
// m_bLogCancelled, joins the thread and empties the queues, so that old rows cannot enter a later
// search. ShowDeviceInfo_Log makes the thread's connections and has to run before the first
// search.
struct FilterMinorType {
    // Compared with the current data of the main type box to decide whether the row is offered.
    int major;
    // Becomes the item's data and is handed to the device as the minor type of the search.
    int code;
    // Source text, only marked for translation here; MainTypeChange translates it with tr. The
    // context in the table has to stay "CDecoderConfig", because tr of this class looks texts up
    // under that name.
    const char* text;
};

// The minor types the filter offers under each major type, in list order.
const FilterMinorType kFilterMinorTypes[] = {
    {1, 1, QT_TRANSLATE_NOOP("CDecoderConfig", "Alarm Input")},
    {1, 2, QT_TRANSLATE_NOOP("CDecoderConfig", "Alarm Output")},
    {1, 3, QT_TRANSLATE_NOOP("CDecoderConfig", "Motion Detection Starts")},
    {1, 4, QT_TRANSLATE_NOOP("CDecoderConfig", "Motion Detection Stops")},
    {1, 5, QT_TRANSLATE_NOOP("CDecoderConfig", "Video Tampering Starts")},
    {1, 6, QT_TRANSLATE_NOOP("CDecoderConfig", "Video Tampering Stops")},
    {2, 33, QT_TRANSLATE_NOOP("CDecoderConfig", "Signal Lost")},
    {2, 34, QT_TRANSLATE_NOOP("CDecoderConfig", "Illegal Access")},
    {2, 35, QT_TRANSLATE_NOOP("CDecoderConfig", "HDD Full")},
    {2, 36, QT_TRANSLATE_NOOP("CDecoderConfig", "HDD Fault")},
    {2, 37, QT_TRANSLATE_NOOP("CDecoderConfig", "DCD Lost")},
    {2, 38, QT_TRANSLATE_NOOP("CDecoderConfig", "IP Address Conflict")},
    {2, 39, QT_TRANSLATE_NOOP("CDecoderConfig", "Network Broken")},
    {2, 40, QT_TRANSLATE_NOOP("CDecoderConfig", "Record Fault")},
    {2, 41, QT_TRANSLATE_NOOP("CDecoderConfig", "IPC Link Disconnect")},
    {2, 42, QT_TRANSLATE_NOOP("CDecoderConfig", "Video Input Exception")},
    {2, 43, QT_TRANSLATE_NOOP("CDecoderConfig", "IP camera has duplicated IP address")},
    {3, 65, QT_TRANSLATE_NOOP("CDecoderConfig", "Turn On")},
    {3, 66, QT_TRANSLATE_NOOP("CDecoderConfig", "Turn Off")},
    {3, 67, QT_TRANSLATE_NOOP("CDecoderConfig", "Illegal Shutdown")},
    {3, 68, QT_TRANSLATE_NOOP("CDecoderConfig", "Local Reboot Device")},
    {3, 80, QT_TRANSLATE_NOOP("CDecoderConfig", "Local Login")},
    {3, 81, QT_TRANSLATE_NOOP("CDecoderConfig", "Local Logout")},
    {3, 82, QT_TRANSLATE_NOOP("CDecoderConfig", "Local Settings")},
    {3, 83, QT_TRANSLATE_NOOP("CDecoderConfig", "Local Playback by File")},
    {3, 84, QT_TRANSLATE_NOOP("CDecoderConfig", "Local Playback by Time")},
    {3, 85, QT_TRANSLATE_NOOP("CDecoderConfig", "Local Start Recording")},
    {3, 86, QT_TRANSLATE_NOOP("CDecoderConfig", "Local Stop Recording")},
    {3, 87, QT_TRANSLATE_NOOP("CDecoderConfig", "Local PTZ Control")},
    {3, 88, QT_TRANSLATE_NOOP("CDecoderConfig", "Local Preview")},
    {3, 89, QT_TRANSLATE_NOOP("CDecoderConfig", "Local Time Configuration")},
    {3, 90, QT_TRANSLATE_NOOP("CDecoderConfig", "Local Upgrade")},
    {3, 91, QT_TRANSLATE_NOOP("CDecoderConfig", "Local Export Recording Files")},
    {3, 92, QT_TRANSLATE_NOOP("CDecoderConfig", "Local Formating HDD")},
    {3, 93, QT_TRANSLATE_NOOP("CDecoderConfig", "Local Export Config File")},
    {3, 94, QT_TRANSLATE_NOOP("CDecoderConfig", "Local Import Config File")},
    {3, 95, QT_TRANSLATE_NOOP("CDecoderConfig", "Local Backup File")},
    {3, 96, QT_TRANSLATE_NOOP("CDecoderConfig", "Local Lock Recording Files")},
    {3, 97, QT_TRANSLATE_NOOP("CDecoderConfig", "Local Unlock Recording Files")},
    {3, 98, QT_TRANSLATE_NOOP("CDecoderConfig", "Manually Clear and Trigger Alarm Locally")},
    {3, 99, QT_TRANSLATE_NOOP("CDecoderConfig", "Local Add IPC")},
    {3, 100, QT_TRANSLATE_NOOP("CDecoderConfig", "Local Delete IPC")},
    {3, 101, QT_TRANSLATE_NOOP("CDecoderConfig", "Local Configure IPC")},
    {3, 102, QT_TRANSLATE_NOOP("CDecoderConfig", "Local Start Backup")},
    {3, 103, QT_TRANSLATE_NOOP("CDecoderConfig", "Local Stop Backup")},
    {3, 104, QT_TRANSLATE_NOOP("CDecoderConfig", "Local Backup Start Time")},
    {3, 105, QT_TRANSLATE_NOOP("CDecoderConfig", "Local Backup End Time")},
    {3, 106, QT_TRANSLATE_NOOP("CDecoderConfig", "Add Local Net Disk")},
    {3, 107, QT_TRANSLATE_NOOP("CDecoderConfig", "Delete Local Net Disk")},
    {3, 108, QT_TRANSLATE_NOOP("CDecoderConfig", "Configure Local Net Disk")},
    {3, 112, QT_TRANSLATE_NOOP("CDecoderConfig", "Remote Login")},
    {3, 113, QT_TRANSLATE_NOOP("CDecoderConfig", "Remote Logout")},
    {3, 114, QT_TRANSLATE_NOOP("CDecoderConfig", "Remote Start Recording")},
    {3, 115, QT_TRANSLATE_NOOP("CDecoderConfig", "Stop Start Recording")},
    {3, 116, QT_TRANSLATE_NOOP("CDecoderConfig", "Establish Transparent Channel")},
    {3, 117, QT_TRANSLATE_NOOP("CDecoderConfig", "Disconnect Transparent Channel")},
    {3, 118, QT_TRANSLATE_NOOP("CDecoderConfig", "Get Parameters Remotely")},
    {3, 119, QT_TRANSLATE_NOOP("CDecoderConfig", "Set Parameters Remotely")},
    {3, 120, QT_TRANSLATE_NOOP("CDecoderConfig", "Get Status Remotely")},
    {3, 121, QT_TRANSLATE_NOOP("CDecoderConfig", "Arm Software Remotely")},
    {3, 122, QT_TRANSLATE_NOOP("CDecoderConfig", "Disarm Software Remotely")},
    {3, 123, QT_TRANSLATE_NOOP("CDecoderConfig", "Remote Reboot")},
    {3, 124, QT_TRANSLATE_NOOP("CDecoderConfig", "Voice Talking Starts")},
    {3, 125, QT_TRANSLATE_NOOP("CDecoderConfig", "Voice Talking Ends")},
    {3, 126, QT_TRANSLATE_NOOP("CDecoderConfig", "Remote Upgrade")},
    {3, 127, QT_TRANSLATE_NOOP("CDecoderConfig", "Playback by File Remotely")},
    {3, 128, QT_TRANSLATE_NOOP("CDecoderConfig", "Playback by Time Remotely")},
    {3, 129, QT_TRANSLATE_NOOP("CDecoderConfig", "PTZ Control Remotely")},
    {3, 130, QT_TRANSLATE_NOOP("CDecoderConfig", "Remote Format HDD")},
    {3, 131, QT_TRANSLATE_NOOP("CDecoderConfig", "Remote Shutdown")},
    {3, 132, QT_TRANSLATE_NOOP("CDecoderConfig", "Remote Lock File")},
    {3, 133, QT_TRANSLATE_NOOP("CDecoderConfig", "Remote Unlock File")},
    {3, 134, QT_TRANSLATE_NOOP("CDecoderConfig", "Remote Export Config File")},
    {3, 135, QT_TRANSLATE_NOOP("CDecoderConfig", "Remote Import Config File")},
    {3, 136, QT_TRANSLATE_NOOP("CDecoderConfig", "Export Recording Files Remotely")},
    {3, 137, QT_TRANSLATE_NOOP("CDecoderConfig", "Remote Manual Alarm")},
    {3, 138, QT_TRANSLATE_NOOP("CDecoderConfig", "Remote Add IPC")},
    {3, 139, QT_TRANSLATE_NOOP("CDecoderConfig", "Remote Delete IPC")},
    {3, 140, QT_TRANSLATE_NOOP("CDecoderConfig", "Remote Configure IPC")},
    {3, 141, QT_TRANSLATE_NOOP("CDecoderConfig", "Intelligent LIB Restart")},
    {3, 142, QT_TRANSLATE_NOOP("CDecoderConfig", "Add Net Disk Remotely")},
    {3, 143, QT_TRANSLATE_NOOP("CDecoderConfig", "Delete Net Disk Remotely")},
    {3, 144, QT_TRANSLATE_NOOP("CDecoderConfig", "Configure Net Disk Remotely")},
    {4, 161, QT_TRANSLATE_NOOP("CDecoderConfig", "HDD Information")},
    {4, 162, QT_TRANSLATE_NOOP("CDecoderConfig", "SMART Information")},
    {4, 163, QT_TRANSLATE_NOOP("CDecoderConfig", "Start Recording")},
    {4, 164, QT_TRANSLATE_NOOP("CDecoderConfig", "Stop Recording")},
    {4, 165, QT_TRANSLATE_NOOP("CDecoderConfig", "Recording Timeout")},
    {4, 166, QT_TRANSLATE_NOOP("CDecoderConfig", "Device Connect the front-end(IPC,etc.)")},
    {4, 167, QT_TRANSLATE_NOOP("CDecoderConfig", "Device Disconnect the front-end(IPC,etc.)")},
    {4, 168, QT_TRANSLATE_NOOP("CDecoderConfig", "Network HDD Information")},
    {4, 169, QT_TRANSLATE_NOOP("CDecoderConfig", "Raid Information")},
};

// Takes the date and time parts as they stand in the edit box, without a time zone conversion.
// Fractions of a second are dropped, and fields not set here stay zero.
BRONTEL_TIME ToDeviceTime(const QDateTime& time)
{
    BRONTEL_TIME out{};
    out.dwYear = static_cast<uint32_t>(time.date().year());
    out.dwMonth = static_cast<uint32_t>(time.date().month());
    out.dwDay = static_cast<uint32_t>(time.date().day());
    out.dwHour = static_cast<uint32_t>(time.time().hour());
    out.dwMinute = static_cast<uint32_t>(time.time().minute());
    out.dwSecond = static_cast<uint32_t>(time.time().second());
    return out;
}

// With nothing selected the data is an invalid QVariant and toInt gives 0, the same value as the
// "All" entry of the minor type box.
int CurrentData(const QComboBox* combo)
{
    return combo->currentData(Qt::UserRole).toInt();
}

}  // namespace

// Meant to run once per dialog: these connections are not unique, so a second call would make each
// click start QueryRemoteLog twice.
void CDecoderConfig::ConnectLogPage()
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    // qOverload picks the int form of currentIndexChanged, which Qt 5 also declares with a text
    // argument.
    connect(ui.m_pQueryModecomboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDecoderConfig::QueryModeChange);
    connect(ui.m_pMainTypecomboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDecoderConfig::MainTypeChange);
    connect(ui.m_pLogSearchBtn, &QAbstractButton::clicked, this, &CDecoderConfig::QueryRemoteLog);
}

void CDecoderConfig::ShowDeviceInfo_Log()
{
    static bool registered = false;
    if (!registered) {
        // Qt has to know the list type by name before it can store it as the argument of a queued
        // signal between threads.
        qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
        registered = true;
    }
    // The unique connection lets this method run each time the page is shown; without it every
    // batch would be handled once per showing and its rows would be added repeatedly.
    connect(&m_LogSearchThread, &RemoteLogSearchThread::SetLogInfoNullToView, this,
            &CDecoderConfig::OnSetLogInfoNullToView, Qt::UniqueConnection);
    connect(&m_LogSearchThread, &RemoteLogSearchThread::SetLogInfoToView, this, &CDecoderConfig::OnSetLogInfoToView,
            Qt::UniqueConnection);
}

// Enables just the filters the mode uses. Mode 0 uses neither, 1 the types, 2 the times and 3
// both: for 2, byType is false and byTime is true. The disabled boxes keep their values.
void CDecoderConfig::QueryModeChange(int)
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    const int mode = CurrentData(ui.m_pQueryModecomboBox);
    const bool byType = mode != 0 && mode != 2;
    const bool byTime = mode != 0 && mode != 1;
    ui.m_pMainTypecomboBox->setEnabled(byType);
    ui.m_pMinorTypecomboBox->setEnabled(byType);
    ui.m_pLogStartDateTimeEdit->setEnabled(byTime);
    ui.m_pLogStopDateTimeEdit->setEnabled(byTime);
}

void CDecoderConfig::MainTypeChange(int)
{
    QComboBox* minor = m_pUi->m_pMinorTypecomboBox;
    const int major = CurrentData(m_pUi->m_pMainTypecomboBox);
    // A value outside 0 to 4 leaves the minor list as it was. Major type 0 passes, matches no
    // table row and so leaves "All" as the single entry.
    if (major < 0 || major > 4) return;
    minor->clear();
    // Added first after the clear, so the box selects it by itself and a change of major type
    // always falls back to "All".
    minor->addItem(tr("All"), 0);
    for (const FilterMinorType& type : kFilterMinorTypes)
        if (type.major == major) minor->addItem(tr(type.text), type.code);
}

void CDecoderConfig::QueryRemoteLog()
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    // The table is emptied before the checks, so it also stays empty when the times are refused or
    // the search cannot be opened.
    ui.m_pLogTreeView->RemoveAllRows();

    const int mode = CurrentData(ui.m_pQueryModecomboBox);
    const int major = CurrentData(ui.m_pMainTypecomboBox);
    const int minor = CurrentData(ui.m_pMinorTypecomboBox);
    const QDateTime startTime = ui.m_pLogStartDateTimeEdit->dateTime();
    const QDateTime stopTime = ui.m_pLogStopDateTimeEdit->dateTime();
    // The order of the times matters only in the modes that use them. Equal times pass.
    if ((mode == 2 || mode == 3) && startTime > stopTime) {
        ShowInformation(tr("The start time should be earlier than end time."), this, false);
        return;
    }
    // A search of its own still runs: no second device search is opened.
    if (m_LogSearchThread.isRunning()) return;

    const BRONTEL_TIME start = ToDeviceTime(startTime);
    const BRONTEL_TIME stop = ToDeviceTime(stopTime);
    // The types and times are passed in every mode, including those whose boxes are disabled; the
    // mode argument tells the device which search is meant.
    const int handle = BRONTEL_FindDVRLog_V30(m_lUserID, mode, static_cast<unsigned int>(major),
                                              static_cast<unsigned int>(minor), &start, &stop, 0);
    if (handle < 0) {
        // The last error belongs to the call just made, so it is read before any other SDK call.
        if (BRONTEL_GetLastError() == BRONTEL_ERR_NO_RIGHT)
            ShowInformation(tr("No query log privilege."), this, false);
        else
            ShowInformation(tr("Search failed"), this, false);
        return;
    }

    // Cleared before the thread starts. A flag left over from a cancelled search would make
    // customEvent drop the new rows.
    m_bLogCancelled = false;
    // The dialog has this window as parent, but the unique_ptr destroys it when the method
    // returns, so progress dialogs do not pile up until the window closes.
    auto progress = std::make_unique<CLogSearchProgress>(this);
    qRegisterMetaType<ProgressInfo>("ProgressInfo");
    // The string form of connect matches signal and slot by the spelling of their argument type,
    // so a renamed ProgressInfo or slot fails at run time and not when building.
    connect(this, SIGNAL(SetProgressChanged(ProgressInfo)), progress.get(), SLOT(OnProgressChanged(ProgressInfo)));
    connect(progress.get(), &CLogSearchProgress::OnCancel, this, &CDecoderConfig::OnCancelFindLog);
    // Set only while the progress dialog runs, and cleared below before the dialog is destroyed,
    // so it does not outlive its target.
    m_pLogProgress = progress.get();
    m_LogSearchThread.SetFindHandle(handle);
    m_LogSearchThread.start();
    // Blocks until the progress dialog ends. Its event loop delivers the batches meanwhile, so
    // customEvent and the cancel slot run inside this call.
    CModalSeam::Exec(progress.get());
    m_pLogProgress = nullptr;
    // Done or cancelled: the thread has nothing left to hand over and ends at once; nothing of it comes later.
    if (m_LogSearchThread.isRunning()) OnCancelFindLog();
}

// Puts the batch into the dialog's event queue instead of touching the table here. The event has
// to come from new, because Qt takes ownership in postEvent and deletes it after delivery.
void CDecoderConfig::OnSetLogInfoToView(const QList<CTreeViewItem*>& listItems, int iCurrent, int iTotal)
{
    QCoreApplication::postEvent(this, new RemoteLogEvent(listItems, iCurrent, iTotal));
}

void CDecoderConfig::customEvent(QEvent* event)
{
    // Only log batches are handled here; all other custom events belong to the base class.
    if (event->type() != RemoteLogEvent::kType) {
        CBaseDialog::customEvent(event);
        return;
    }
    auto* batch = static_cast<RemoteLogEvent*>(event);
    // A cancelled search's rows are freed with the event.
    if (m_bLogCancelled) return;
    CTableView* view = m_pUi->m_pLogTreeView;
    // The rows have to leave the batch here, because Qt deletes the event once the handler is
    // done.
    view->AppendItems(batch->TakeItems());
    // Keeps the newest row in sight; the last row's index is one below the row count.
    view->scrollTo(view->GetModelIndex(view->RowCount() - 1, 0), QAbstractItemView::EnsureVisible);
    // The thread is woken only when its batch is in the table. The early return for a cancelled
    // search skips this, since OnCancelFindLog ends the thread through Stop.
    m_LogSearchThread.Wake();
    ProgressInfo info;
    batch->GetCounts(info.iCurrent, info.iTotal);
    emit SetProgressChanged(info);
}

void CDecoderConfig::OnSetLogInfoNullToView()
{
    // A search that was cancelled must not report an empty result afterwards.
    if (m_bLogCancelled) return;
    ProgressInfo info;
    // 1 of 1 stands for a finished search, so the progress dialog hears of the end before the
    // message is shown.
    info.iCurrent = 1;
    info.iTotal = 1;
    emit SetProgressChanged(info);
    ShowInformation(tr("No log found!"), this, false);
}

// Runs on the cancel signal of the progress dialog and also from QueryRemoteLog, when the thread
// still runs after that dialog has ended.
void CDecoderConfig::OnCancelFindLog()
{
    // Set before the queues are emptied below: that delivery goes through customEvent, which would
    // otherwise append the rows to the table.
    m_bLogCancelled = true;
    m_LogSearchThread.Stop();
    // Blocks the window's thread until the search thread has ended, so nothing new is sent after
    // this point. Stop has to come first, or the wait could last as long as the search.
    m_LogSearchThread.wait();
    // Batches the thread sent before it stopped are dropped now, before a later search can take them.
    QCoreApplication::sendPostedEvents(&m_LogSearchThread, QEvent::MetaCall);
    // Second on purpose: a batch event posted while the thread's pending calls were delivered is
    // caught here too.
    QCoreApplication::sendPostedEvents(this, RemoteLogEvent::kType);
}
