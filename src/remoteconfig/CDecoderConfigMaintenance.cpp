// Maintenance of the configuration dialog: firmware upgrade, reboot, factory reset and the configuration file.
#include "remoteconfig/CDecoderConfig.h"

#include "devices/DeviceCaps.h"
#include "foundation/Functional.h"
#include "remoteconfig/DecoderConfigSdk.h"
#include "remoteconfig/ISystemParamSource.h"
#include "widgets/CFileDialog.h"
#include "widgets/CInformationDlg.h"
#include "widgets/CPathComboBox.h"
#include "widgets/CWarnDlg.h"
#include "widgets/PublicControlFunc.h"

#include "ui_DecodeWndConfig.h"

#include <Brontel.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Carries out the upgrade, reboot, factory reset and the import and export of the configuration
// file, each started by its own button. UpgradeDevice opens an upgrade handle and starts a timer,
// UpdateOnTimer polls the state, and EndUpgrade closes the handle and unlocks the controls. A
// value of m_lUpgradeHandle of zero or more marks a running upgrade, so it has to return to -1 on
// every way out. File paths pass through ToDevicePath before the device library sees them, and an
// export reaches its target by way of a temporary file.
constexpr size_t kUpgradePathSize = 512;
// Counts the terminating zero, so a configuration path can have 255 bytes at most.
constexpr size_t kConfigPathSize = 256;

// A file worth sending to the device: it exists and is not empty.
bool IsUsableFile(const QString& path)
{
    // QFileInfo follows symbolic links: a link to a file with content passes, a directory does
    // not.
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() && info.size() > 0;
}

}  // namespace

// The text ".bin" counts anywhere in the path and in lower case only: "backup" becomes
// "backup.bin" and "a.bin.old" stays as it is.
QString CDecoderConfig::ExportFileName(const QString& chosen)
{
    return chosen.contains(QLatin1String(".bin")) ? chosen : chosen + QLatin1String(".bin");
}

// Converts a path into the bytes the device library expects. On failure the field is left all
// zero, so it never holds part of a path.
bool CDecoderConfig::ToDevicePath(const QString& path, bool localCodec, char* field, size_t width)
{
    std::memset(field, 0, width);
    // The limit applies to the converted bytes and not to characters: 128 characters of two bytes
    // each make 256 bytes and do not fit a field of 256. An embedded zero is refused as well,
    // since it would end the path early. The zero fill above supplies the terminator.
    const std::string bytes = PublicControlFunc::QStringToMultiByte(path, localCodec);
    // A path is never cut: a shorter one would name another file.
    if (bytes.size() >= width || path.contains(QChar(0))) return false;
    std::memcpy(field, bytes.data(), bytes.size());
    return true;
}

void CDecoderConfig::ConnectAdminPages()
{
    ConnectUserPage();
    ConnectLogPage();
    Ui_DecodeWndConfig& ui = *m_pUi;
    connect(ui.m_ppushButton_Update, &QAbstractButton::clicked, this, &CDecoderConfig::UpgradeDevice);
    connect(ui.m_pRebootBtn, &QAbstractButton::clicked, this, &CDecoderConfig::RebootDevice);
    connect(ui.m_pDefaultBtn, &QAbstractButton::clicked, this, &CDecoderConfig::ResetDevice);
    connect(ui.m_pImportCfgBtn, &QAbstractButton::clicked, this, &CDecoderConfig::ImportRemoteCfgFile);
    connect(ui.m_pExportCfgBtn, &QAbstractButton::clicked, this, &CDecoderConfig::ExportRemoteCfgFile);
    // The firmware files come first, so the chooser opens on them.
    ui.m_pcomboBox_Updatefile->SetFilter(tr("Upgrade Files") + QStringLiteral(" (*.mav *.dav)") + QStringLiteral(";;") +
                                         tr("Upgrade Files") + QStringLiteral(" (*.*)"));
    // The bar takes the progress value unchanged, so its range is that of a percentage.
    ui.m_pprogressBar_Update->setRange(0, 100);
    ui.m_pprogressBar_Update->setValue(0);
    ui.m_pprogressBar_Update->setTextVisible(false);
}

// Locks the page list and the controls that must not be used during an upgrade. The update button
// is not among them; UpgradeDevice and EndUpgrade switch it separately. The list names QWidget*
// explicitly because its entries are of different widget classes.
void CDecoderConfig::SetUpgradeLocked(bool locked)
{
    Ui_DecodeWndConfig& ui = *m_pUi;
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui.m_pListWidget, ui.m_pDefaultBtn, ui.m_pRebootBtn, ui.m_pSaveBtn, ui.m_pImportCfgBtn, ui.m_pExportCfgBtn,
             ui.m_pcomboBox_bps, ui.m_pcomboBox_Databits, ui.m_pcomboBox_Stopbits, ui.m_pcomboBox_Parity,
             ui.m_pcomboBox_FlowControl, ui.m_pcomboBox_Model})
        widget->setEnabled(!locked);
}

void CDecoderConfig::UpgradeDevice()
{
    // One upgrade at a time: a second would overwrite the handle of the first.
    if (m_lUpgradeHandle >= 0) return;
    const QString file = m_pUi->m_pcomboBox_Updatefile->currentText().trimmed();
    if (file.isEmpty()) {
        ShowInformation(tr("Please select an upgrade file."), this, false);
        return;
    }
    if (!IsUsableFile(file)) {
        ShowInformation(tr("The upgrade file does not exist or is empty."), this, false);
        return;
    }
    char path[kUpgradePathSize];
    if (!ToDevicePath(file, false, path, sizeof(path))) {
        ShowInformation(tr("The file path is too long."), this, false);
        return;
    }
    if (ShowWarnDialog(tr("Upgrade Decoder"),
                       tr("The firmware of the decoder will be replaced by the file \"%1\". Continue?").arg(file),
                       this) != 1)
        return;

    m_lUpgradeHandle = BRONTEL_Upgrade(m_lUserID, path);
    if (m_lUpgradeHandle < 0) {
        // Any negative result is stored as -1, the value for no upgrade.
        m_lUpgradeHandle = -1;
        if (BRONTEL_GetLastError() == BRONTEL_ERR_NO_RIGHT)
            ShowInformation(tr("No privilege to upgrade decoder."), this, false);
        else
            ShowInformation(tr("Decoder upgrade failed!"), this, false);
        return;
    }
    // The deleter below takes its own copy, so it closes the right handle whatever
    // m_lUpgradeHandle holds by then.
    const int handle = m_lUpgradeHandle;
    // The guard points at no object. It exists for its deleter, which closes the handle when
    // EndUpgrade resets the guard.
    m_upgradeGuard.reset(static_cast<void*>(nullptr), [handle](void*) {
        BRONTEL_CloseUpgradeHandle(handle);
        qDebug("---------close handle");
    });
    m_pUi->m_pprogressBar_Update->setValue(0);
    m_pUi->m_ppushButton_Update->setEnabled(false);
    // Each upgrade gets a new timer, which EndUpgrade disposes of.
    m_pUpgradeTimer = new QTimer(this);
    connect(m_pUpgradeTimer, &QTimer::timeout, this, &CDecoderConfig::UpdateOnTimer);
    m_pUpgradeTimer->start(m_iUpgradePollMs);
    SetUpgradeLocked(true);
}

void CDecoderConfig::UpdateOnTimer()
{
    if (m_lUpgradeHandle < 0) return;
    const int state = BRONTEL_GetUpgradeState(m_lUpgradeHandle);
    // A value of 0 or below leaves the bar where it was and does not end the upgrade; only the
    // state decides that.
    const int progress = BRONTEL_GetUpgradeProgress(m_lUpgradeHandle);
    if (progress > 0) {
        m_pUi->m_pprogressBar_Update->setValue(progress);
        qDebug("-----pos = %d", progress);
    } else {
        qDebug("-----error id = %u", BRONTEL_GetLastError());
    }
    // State 2 means still running, so the timer keeps going. Every other state ends the upgrade
    // below.
    if (state == 2) {
        qDebug("Status: Decoder is upgrading, please wait......");
        return;
    }

    // Stopped before any question, so that its event loop runs no second poll.
    m_pUpgradeTimer->stop();
    // Each branch calls EndUpgrade before it opens a message, so the handle is closed and the
    // controls are unlocked while the operator reads it.
    switch (state) {
        case 1:
            qDebug("Status:upgrade successfully");
            m_pUi->m_pprogressBar_Update->setValue(100);
            // The handle is done with before the question.
            EndUpgrade();
            if (ShowWarnDialog(tr("Information"),
                               tr("Upgrade is successful. This will take effect after rebooting device, reboot now?"),
                               this) == 1) {
                // Only a result above zero counts as success; zero is a failure too.
                if (DecoderConfigSdk::RebootDevice(m_lUserID) > 0)
                    ShowInformation(tr("Reboot successful."), this, false);
                else
                    ShowInformation(tr("Reboot failed!"), this, false);
            }
            return;
        case -1:
            qDebug("Upgrade failed");
            EndUpgrade();
            ShowInformation(tr("Decoder upgrade failed!"), this, false);
            return;
        case 3:
            qDebug("Status:upgrade failed");
            EndUpgrade();
            ShowInformation(tr("Upgrade failed!"), this, false);
            return;
        case 4:
            qDebug("Status:Network disconnect, status unknown");
            EndUpgrade();
            ShowInformation(tr("Network is broken, unknown status."), this, false);
            return;
        case 5:
            qDebug("Status:Upgrade file language mismatch");
            EndUpgrade();
            ShowInformation(tr("Document language upgrade version does not match."), this, false);
            return;
        // An unknown state ends the upgrade without a message, since its outcome cannot be told.
        default:
            EndUpgrade();
            return;
    }
}

// Brings the dialog back to the state without an upgrade. A repeated call finds no timer and an
// empty guard, so it closes nothing twice.
void CDecoderConfig::EndUpgrade()
{
    if (m_pUpgradeTimer) {
        m_pUpgradeTimer->stop();
        // This can run inside the timer's own timeout signal, where deleting it directly would
        // destroy the sender in the middle of its call.
        m_pUpgradeTimer->deleteLater();
        m_pUpgradeTimer = nullptr;
    }
    m_pUi->m_ppushButton_Update->setEnabled(true);
    // Resetting the guard runs its deleter, which closes the upgrade handle.
    m_upgradeGuard.reset();
    m_lUpgradeHandle = -1;
    SetUpgradeLocked(false);
}

// Returns true when the dialog may close. leftRunning then tells the caller whether the device was
// still upgrading when the polling was given up.
bool CDecoderConfig::ConfirmCloseDuringUpgrade(bool& leftRunning)
{
    leftRunning = false;
    if (m_lUpgradeHandle < 0) return true;
    // Answer 1 means to keep waiting, so the close is refused. The timer still runs while the
    // question is open.
    if (ShowWarnDialog(tr("Information"),
                       tr("The decoder is being upgraded. Do you want to keep waiting for the upgrade to end?"),
                       this) == 1)
        return false;
    // The polling may have seen the upgrade end while the question was open.
    leftRunning = m_lUpgradeHandle >= 0;
    // Stops the polling and closes the handle; no call here tells the device to abort the upgrade.
    EndUpgrade();
    return true;
}

void CDecoderConfig::RebootDevice()
{
    if (IsUpgrading()) return;
    if (ShowWarnDialog(tr("Reboot Decoder"), tr("Are you sure you want to reboot decoder?"), this) != 1) return;
    if (DecoderConfigSdk::RebootDevice(m_lUserID) > 0)
        ShowInformation(tr("Reboot successful."), this, false);
    else if (BRONTEL_GetLastError() == BRONTEL_ERR_NO_RIGHT)
        ShowInformation(tr("No reboot decoder privilege."), this, false);
    else
        ShowInformation(tr("Reboot failed!"), this, false);
}

void CDecoderConfig::ResetDevice()
{
    if (IsUpgrading()) return;
    if (ShowWarnDialog(tr("Reset Decoder"), tr("Are you sure you want to resume factory settings?"), this) != 1) return;
    // The restore needs a reboot to take effect, hence the second question. Declining it leaves
    // the restore done and the reboot to the operator.
    if (DecoderConfigSdk::RestoreConfig(m_lUserID) <= 0) {
        if (BRONTEL_GetLastError() == BRONTEL_ERR_NO_RIGHT)
            ShowInformation(tr("No privilege to resume factory settings."), this, false);
        else
            ShowInformation(tr("Resume factory default failed!"), this, false);
        return;
    }
    if (ShowWarnDialog(tr("Information"),
                       tr("Resume factory default successful, reboot to make all changes take effect, reboot now?"),
                       this) != 1)
        return;
    if (DecoderConfigSdk::RebootDevice(m_lUserID) > 0)
        ShowInformation(tr("Reboot successful."), this, false);
    else if (BRONTEL_GetLastError() == BRONTEL_ERR_NO_RIGHT)
        ShowInformation(tr("No privilege to reboot decoder."), this, false);
    else
        ShowInformation(tr("Reboot failed!"), this, false);
}

namespace {

// The host's configuration-file directory, made when missing; false when the host gives no parameters.
bool ConfigFileDirectory(QString& directory)
{
    tagSystemParamData params;
    if (!ISystemParamSource::Get()->GetSystemParamData(&params)) return false;
    // Bounded by the field size, so a directory text without a terminating zero is not read past
    // its end.
    const std::string text(params.szConfigFileDir, strnlen(params.szConfigFileDir, sizeof(params.szConfigFileDir)));
    if (!text.empty()) {
        const char last = text.back();
        // MakeDirectory gets the path with a closing separator, "/data/cfg" as "/data/cfg/", while
        // the caller receives it as configured. An empty setting creates nothing, and the file
        // chooser gets an empty start directory.
        MakeDirectory((last == '/' || last == '\\' ? text : text + '/').c_str());
    }
    directory = PublicControlFunc::MultiByteToQString(text.c_str(), false);
    return true;
}

}  // namespace

void CDecoderConfig::ImportRemoteCfgFile()
{
    QString directory;
    if (!ConfigFileDirectory(directory)) return;
    const QString filter = tr("Config Files") + QStringLiteral(" (*.*)") + QStringLiteral(";;") + tr("Config Files") +
                           QStringLiteral(" (*.bin)");
    const QString file = CFileDialog::getOpenFileName(this, tr("Import Remote Config File"), directory, filter, nullptr,
                                                      QFileDialog::DontUseNativeDialog);
    if (file.isEmpty()) return;
    if (!IsUsableFile(file)) {
        ShowInformation(tr("The configuration file does not exist or is empty."), this, false);
        return;
    }
    char path[kConfigPathSize];
    // Asks for the local codec, as the export does; the firmware path is converted without it.
    if (!ToDevicePath(file, true, path, sizeof(path))) {
        ShowInformation(tr("The file path is too long."), this, false);
        return;
    }
    if (ShowWarnDialog(tr("Import Remote Config File"),
                       tr("The configuration of the decoder will be replaced by the file \"%1\". Continue?").arg(file),
                       this) != 1)
        return;
    if (!BRONTEL_SetConfigFile(m_lUserID, path)) {
        ShowInformation(tr("Emport Remote config file failed!"), this, false);
        return;
    }
    // Import itself starts no reboot here. The device type decides whether the message announces
    // one under way or leaves it to the operator.
    if (DeviceCaps::GetInstance()->RebootsAfterConfigImport(m_wDeviceType))
        ShowInformation(tr("Import Remote config file successful!The device is rebooting now!"), this, false);
    else
        ShowInformation(tr("Import Remote config file successful!Take effect after reboot"), this, false);
}

void CDecoderConfig::ExportRemoteCfgFile()
{
    QString directory;
    if (!ConfigFileDirectory(directory)) return;
    const QString chosen = CFileDialog::getSaveFileName(this, tr("Export Remote Config File"), directory,
                                                        tr("Config Files") + QStringLiteral("(*.bin)"), QString(),
                                                        nullptr, QFileDialog::Options());
    if (chosen.isEmpty()) return;
    const QString target = ExportFileName(chosen);
    char targetPath[kConfigPathSize];
    if (!ToDevicePath(target, true, targetPath, sizeof(targetPath))) {
        ShowInformation(tr("The file path is too long."), this, false);
        return;
    }
    // The file the device text names: a write-protected file or anything but a file is not replaced.
    struct stat existing {};
    // A missing target makes stat fail, and the export goes on. The write check is needed because
    // rename asks for permission on the folder and not on the file, so a read-only target would
    // otherwise be replaced.
    if (::stat(targetPath, &existing) == 0 && (!S_ISREG(existing.st_mode) || ::access(targetPath, W_OK) != 0)) {
        ShowInformation(tr("Remove Remote config file failed!"), this, false);
        return;
    }

    // The device writes a temporary file beside the target, which replaces the target only when complete. Every
    // step names the files by the device text of their paths, the bytes the device writes to.
    const std::string targetBytes(targetPath);
    // "/data/cfg.bin" splits into "/data" and "cfg.bin", and the temporary name becomes
    // "/data/.cfg.bin.XXXXXX". A target in the root gives an empty folder, which still joins to a
    // path in the root.
    const size_t slash = targetBytes.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : targetBytes.substr(0, slash);
    const std::string base = slash == std::string::npos ? targetBytes : targetBytes.substr(slash + 1);
    // Kept in the target's folder because rename cannot move a file to another file system. The
    // additions take 8 bytes, so a full path of 247 bytes still fits and one of 248 is refused.
    std::string temporary = folder + "/." + base + ".XXXXXX";
    if (temporary.size() >= kConfigPathSize) {
        ShowInformation(tr("The file path is too long."), this, false);
        return;
    }
    // mkstemp fills in the X characters in place, so it needs the string's own buffer, and creates
    // the file under a name not yet in use. The descriptor is closed at once because the device
    // library writes by name.
    const int descriptor = ::mkstemp(&temporary[0]);
    if (descriptor < 0) {
        ShowInformation(tr("Emport Remote config file failed!"), this, false);
        return;
    }
    ::close(descriptor);
    bool exported = BRONTEL_GetConfigFile(m_lUserID, temporary.c_str());
    // Owner-only also when the device wrote a new file in the temporary one's place.
    exported = exported && ::chmod(temporary.c_str(), S_IRUSR | S_IWUSR) == 0;
    // Each step runs only when the one before succeeded. The rename replaces the target in one
    // step, so a failed export leaves an earlier file untouched.
    exported = exported && std::rename(temporary.c_str(), targetPath) == 0;
    // After a successful rename the temporary name is gone; in every other case the partial file
    // is removed here.
    if (!exported) ::unlink(temporary.c_str());
    ShowInformation(exported ? tr("Emport Remote config file successful!") : tr("Emport Remote config file failed!"),
                    this, false);
}
