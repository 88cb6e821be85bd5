// Maintenance against a simulated decoder: the firmware upgrade with its polling and end states, reboot and
// factory reset, and the import and export of the configuration file through real files.
#include "DecoderConfigTestSupport.h"

#include "foundation/ClientConfigMgr.h"
#include "remoteconfig/ISystemParamSource.h"
#include "widgets/CFileDialog.h"
#include "widgets/CPathComboBox.h"
#include "widgets/CPushButton.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <QTimer>

#include <cstring>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

// Gives the tests the upgrade handle, the poll timer and the path conversion of the dialog, so
// they can play an upgrade step by step. A test queues answers for the questions to come, starts
// the upgrade, and calls UpdateOnTimer() itself instead of waiting for the timer; each call takes
// the next step of the device's script. Answers are used in the order they were queued, so they
// must match the order of the questions. An answer left over shows that a question was not asked.
class MaintenanceDialog : public TestDecoderConfig {
public:
    using CDecoderConfig::m_iUpgradePollMs;
    using CDecoderConfig::m_lUpgradeHandle;
    using CDecoderConfig::m_pUpgradeTimer;
    using CDecoderConfig::ToDevicePath;
    using TestDecoderConfig::TestDecoderConfig;
};

// Object names of the widgets that must be disabled while an upgrade runs: the page list, the
// buttons for saving, defaults, reboot, import, export and upgrade, and the serial port fields.
// Locked() and Unlocked() both walk this list.
const char* const kLockSet[] = {"m_pListWidget",       "m_pDefaultBtn",           "m_pRebootBtn",
                                "m_pSaveBtn",          "m_pImportCfgBtn",         "m_pExportCfgBtn",
                                "m_pcomboBox_bps",     "m_pcomboBox_Databits",    "m_pcomboBox_Stopbits",
                                "m_pcomboBox_Parity",  "m_pcomboBox_FlowControl", "m_pcomboBox_Model",
                                "m_ppushButton_Update"};

// The host's system parameters: only the configuration-file directory.
class CConfigDirSource : public ISystemParamSource {
public:
    bool GetSystemParamData(tagSystemParamData* params) override
    {
        std::memcpy(params->szConfigFileDir, m_dir.constData(), static_cast<size_t>(m_dir.size()));
        return true;
    }

    // Path of the configuration directory in UTF-8. SetUp fills it before the source is installed.
    QByteArray m_dir;
};

// Each test gets its own temporary directory for firmware, import and export files, and a
// parameter source that points the dialog to a "config" directory inside it. The tests check both
// sides of an action: the notice and the controls in the dialog, and the calls, open handles and
// reboots on the simulated device.
class DecoderConfigMaintenanceTest : public DecoderConfigFixture {
protected:
    void SetUp() override
    {
        DecoderConfigFixture::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        // The directory is only named here, not created; the export test later checks that it has
        // come into being.
        const QString configDir = m_dir.filePath(QStringLiteral("config/"));
        m_params.m_dir = configDir.toUtf8();
        ISystemParamSource::Port().Install(&m_params);
    }

    void TearDown() override
    {
        // The port was given a pointer to a member of this fixture, so it must be taken back
        // before the fixture is destroyed.
        ISystemParamSource::Port().Remove(&m_params);
        DecoderConfigFixture::TearDown();
    }

    CConfigDirSource m_params;

    // Shows a dialog for a device of the given type. The fixture's m_dialog owns it, so a second
    // call replaces the first dialog and pointers to that one must no longer be used.
    MaintenanceDialog* OpenMaintenance(uint16_t type = 28)
    {
        const int id = AddDeviceOnly(Device(type));
        auto dialog = std::make_unique<MaintenanceDialog>(nullptr);
        dialog->m_lUserID = id;
        EXPECT_TRUE(dialog->ShowDeviceInfo());
        m_dialog = std::move(dialog);
        // Showing the device info has already made calls to the device. They are dropped so that
        // the tests count only their own.
        BrontelControl_ClearJournal();
        return static_cast<MaintenanceDialog*>(m_dialog.get());
    }

    // Writes the file into the test's directory, replacing one of the same name, and returns its
    // full path. The QFile closes on return, so the content is on disk before the caller uses the
    // path.
    QString WriteFile(const QString& name, const QByteArray& content)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    void ChooseUpgradeFile(const QString& path)
    {
        auto* combo = Child<CPathComboBox>("m_pcomboBox_Updatefile");
        combo->addItem(path);
        // The new path is the last entry, so it is selected even when earlier calls have added
        // others.
        combo->setCurrentIndex(combo->count() - 1);
    }

    // Not the opposite of Unlocked(): with some widgets enabled and others disabled both give
    // false, so a partial lock fails either check.
    bool Locked() const
    {
        for (const char* name : kLockSet)
            if (Child<QWidget>(name)->isEnabled()) return false;
        return true;
    }

    bool Unlocked() const
    {
        for (const char* name : kLockSet)
            if (!Child<QWidget>(name)->isEnabled()) return false;
        return true;
    }

    // A dialog whose save passes the right check, the network page showing `port`, and an upgrade running with
    // the script.
    MaintenanceDialog* UpgradeWithPortChanged(const QString& port, const std::vector<std::pair<int, int>>& script)
    {
        // Not OpenMaintenance(), which only adds the device: here the device is added as a
        // logged-in decoder, so that a save gets past the right check.
        auto opened = std::make_unique<MaintenanceDialog>(nullptr);
        opened->m_lUserID = AddLoggedInDecoder(Device());
        EXPECT_TRUE(opened->ShowDeviceInfo());
        m_dialog = std::move(opened);
        auto* dialog = static_cast<MaintenanceDialog*>(m_dialog.get());
        Visit(CDecoderConfig::PageNetwork);
        // The port is typed but not saved. This leaves the dialog with a pending change while the
        // upgrade runs.
        Child<QLineEdit>("m_plineEdit_DevicePort")->setText(port);
        ChooseUpgradeFile(WriteFile(QStringLiteral("fw.dav"), "firmware"));
        BrontelControl_SetUpgradeScript(kAddress, 8000, script);
        // Accepts the question that comes before the upgrade starts.
        CModalSeam::PushAnswer(1);
        dialog->UpgradeDevice();
        EXPECT_EQ(OpenUpgrades(), 1);
        return dialog;
    }

    int Progress() const { return Child<QProgressBar>("m_pprogressBar_Update")->value(); }

    static int OpenUpgrades() { return BrontelControl_OpenUpgradeCount(kAddress, 8000); }

    // Answers the next file chooser with path.
    static void AnswerFile(const QString& path)
    {
        CModalSeam::PushHandler([path](QDialog* dialog) {
            // The chooser handed to the handler holds a QFileDialog as a child. The path is
            // selected there, as a user would, before the chooser is accepted.
            dialog->findChild<QFileDialog*>()->selectFile(path);
            return QVariant(QDialog::Accepted);
        });
    }

    QTemporaryDir m_dir;
};

TEST_F(DecoderConfigMaintenanceTest, AnUpgradeLocksTheControlsPollsShowsProgressAndEndsWithAReboot)
{
    MaintenanceDialog* dialog = OpenMaintenance();
    const QString firmware = WriteFile(QStringLiteral("digicap.dav"), QByteArray(64, 'f'));
    // Each pair is a state and a percentage. State 2 means the upgrade is still running and state
    // 1 that it has succeeded.
    BrontelControl_SetUpgradeScript(kAddress, 8000, {{2, 0}, {2, 30}, {2, 60}, {1, 100}});
    ChooseUpgradeFile(firmware);
    CModalSeam::PushAnswer(1);
    Child<CPushButton>("m_ppushButton_Update")->click();
    EXPECT_EQ(BrontelControl_LastUpgradeFile(kAddress, 8000), firmware.toStdString());
    ASSERT_GE(dialog->m_lUpgradeHandle, 0);
    ASSERT_NE(dialog->m_pUpgradeTimer, nullptr);
    // The poll interval is in milliseconds, so the device is asked once a second.
    EXPECT_EQ(dialog->m_pUpgradeTimer->interval(), 1000);
    EXPECT_TRUE(dialog->m_pUpgradeTimer->isActive());
    EXPECT_TRUE(Locked());

    // The first three script steps are all in state 2: each moves the bar and none may release the
    // controls.
    for (int expected : {0, 30, 60}) {
        dialog->UpdateOnTimer();
        EXPECT_EQ(Progress(), expected);
        EXPECT_TRUE(Locked());
    }
    // The next poll reads state 1, which ends the upgrade and asks whether to reboot. The answer
    // must be queued before that poll.
    CModalSeam::PushAnswer(1);
    dialog->UpdateOnTimer();
    EXPECT_EQ(Progress(), 100);
    EXPECT_EQ(Notice(), QStringLiteral("Reboot successful."));
    EXPECT_EQ(BrontelControl_RebootCount(kAddress, 8000), 1);
    EXPECT_TRUE(Unlocked());
    // The value -1 stands for no running upgrade; a valid handle is 0 or higher.
    EXPECT_EQ(dialog->m_lUpgradeHandle, -1);
    EXPECT_EQ(OpenUpgrades(), 0);
    // Exactly one close: a missing one would leave the upgrade open on the device, a second would
    // use a handle already given back.
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_CloseUpgradeHandle"), 1);
}

TEST_F(DecoderConfigMaintenanceTest, EachEndStateHasItsTextUnlocksAndClosesTheHandle)
{
    // States 0 and 9 end the upgrade without any text. State 1 is the success, silent here because
    // the reboot is declined.
    const struct {
        int state;
        const char* notice;
    } cases[] = {{-1, "Decoder upgrade failed!"},
                 {3, "Upgrade failed!"},
                 {4, "Network is broken, unknown status."},
                 {5, "Document language upgrade version does not match."},
                 {0, ""},
                 {9, ""},
                 {1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        BrontelControl_Reset();
        // Removes the text of the previous round, which would otherwise be read again in the
        // rounds that expect no notice.
        CloseNotice();
        MaintenanceDialog* dialog = OpenMaintenance();
        ChooseUpgradeFile(WriteFile(QStringLiteral("fw.mav"), "firmware"));
        // A single step, so the first poll already meets the end state.
        BrontelControl_SetUpgradeScript(kAddress, 8000, {{c.state, 40}});
        CModalSeam::PushAnswer(1);
        dialog->UpgradeDevice();
        // The reboot question after a successful upgrade is declined.
        if (c.state == 1) CModalSeam::PushAnswer(0);
        dialog->UpdateOnTimer();
        EXPECT_EQ(Notice(), QString::fromLatin1(c.notice));
        EXPECT_TRUE(Unlocked());
        EXPECT_EQ(OpenUpgrades(), 0);
        EXPECT_EQ(BrontelControl_RebootCount(kAddress, 8000), 0);
        // Both prepared answers must be used up in the success case, and in the others the one
        // that started the upgrade.
        EXPECT_EQ(CModalSeam::PendingAnswers(), 0);
    }
}

TEST_F(DecoderConfigMaintenanceTest, BadUpgradeFilesAreRefusedBeforeAnyDeviceCall)
{
    MaintenanceDialog* dialog = OpenMaintenance();
    // The case without a file must come first, because each later one leaves its path selected in
    // the box. The last case is a directory, which exists but is no upgrade file.
    const struct {
        QString file;
        const char* notice;
    } cases[] = {
        {QString(), "Please select an upgrade file."},
        {m_dir.filePath(QStringLiteral("missing.dav")), "The upgrade file does not exist or is empty."},
        {WriteFile(QStringLiteral("empty.dav"), QByteArray()), "The upgrade file does not exist or is empty."},
        {m_dir.path(), "The upgrade file does not exist or is empty."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        if (!c.file.isEmpty()) ChooseUpgradeFile(c.file);
        // No answer is queued in this loop: a bad file has to be refused before the question is
        // asked.
        dialog->UpgradeDevice();
        EXPECT_EQ(Notice(), QString::fromLatin1(c.notice));
        CloseNotice();
    }
    // Declining the question sends nothing either.
    ChooseUpgradeFile(WriteFile(QStringLiteral("fw.dav"), "x"));
    CModalSeam::PushAnswer(0);
    dialog->UpgradeDevice();
    // Covers the whole test, the four refused files as well as the declined question.
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_Upgrade"), 0);
    EXPECT_TRUE(Unlocked());
}

TEST_F(DecoderConfigMaintenanceTest, ARefusedUpgradeTellsWhy)
{
    const struct {
        unsigned int error;
        const char* notice;
    } cases[] = {{BRONTEL_ERR_NO_RIGHT, "No privilege to upgrade decoder."},
                 {BRONTEL_ERR_BUSY, "Decoder upgrade failed!"}};
    for (const auto& c : cases) {
        BrontelControl_Reset();
        MaintenanceDialog* dialog = OpenMaintenance();
        ChooseUpgradeFile(WriteFile(QStringLiteral("fw.dav"), "x"));
        // The question is answered with yes, so the refusal comes from the device call itself. It
        // fails once, with the error of this case.
        BrontelControl_FailNext("BRONTEL_Upgrade", c.error, 1);
        CModalSeam::PushAnswer(1);
        dialog->UpgradeDevice();
        EXPECT_EQ(Notice(), QString::fromLatin1(c.notice));
        // A failed start must leave no handle behind, or the dialog would take an upgrade to be
        // running.
        EXPECT_EQ(dialog->m_lUpgradeHandle, -1);
        EXPECT_TRUE(Unlocked());
        CloseNotice();
    }
}

// Three ways out of a running upgrade are tried: the dialog's own close slot, a close of the
// window, and the destruction of the dialog. Answer 1 to the question means keep waiting, 0 means
// leave.
TEST_F(DecoderConfigMaintenanceTest, ClosingDuringAnUpgradeAsksAndTheHandleIsAlwaysClosed)
{
    MaintenanceDialog* dialog = OpenMaintenance();
    ChooseUpgradeFile(WriteFile(QStringLiteral("fw.dav"), "x"));
    BrontelControl_SetUpgradeScript(kAddress, 8000, {{2, 10}});
    CModalSeam::PushAnswer(1);
    dialog->UpgradeDevice();
    ASSERT_EQ(OpenUpgrades(), 1);

    // Keep waiting: the dialog stays and the upgrade goes on.
    CModalSeam::PushAnswer(1);
    dialog->OnClose();
    // Result 0 is the value of a dialog that has not been accepted, and 1 that of an accepted one.
    // Here the dialog has not ended at all.
    EXPECT_EQ(dialog->result(), 0);
    EXPECT_EQ(OpenUpgrades(), 1);
    EXPECT_TRUE(Locked());

    CModalSeam::PushAnswer(0);
    dialog->OnClose();
    EXPECT_EQ(dialog->result(), 1);
    EXPECT_EQ(OpenUpgrades(), 0);

    // A close from the window system asks the same question, and the dialog ends accepted.
    BrontelControl_Reset();
    dialog = OpenMaintenance();
    // The window is shown so that the visibility checks below can tell a refused close from a
    // completed one.
    dialog->show();
    ChooseUpgradeFile(WriteFile(QStringLiteral("fw.dav"), "x"));
    CModalSeam::PushAnswer(1);
    dialog->UpgradeDevice();
    ASSERT_EQ(OpenUpgrades(), 1);
    CModalSeam::PushAnswer(1);
    // close() returns false because the close event was not accepted, the user having chosen to
    // wait.
    EXPECT_FALSE(dialog->close());
    EXPECT_EQ(CModalSeam::PendingAnswers(), 0);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(OpenUpgrades(), 1);
    CModalSeam::PushAnswer(0);
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), 1);
    EXPECT_EQ(OpenUpgrades(), 0);

    // A dialog destroyed while an upgrade runs closes the handle too.
    BrontelControl_Reset();
    dialog = OpenMaintenance();
    ChooseUpgradeFile(WriteFile(QStringLiteral("fw.dav"), "x"));
    CModalSeam::PushAnswer(1);
    dialog->UpgradeDevice();
    ASSERT_EQ(OpenUpgrades(), 1);
    // No question can be answered here, so none is queued; the handle has to be closed by the
    // destruction itself.
    m_dialog.reset();
    EXPECT_EQ(OpenUpgrades(), 0);
}

// Return, Enter and Select during an upgrade: no save, so no reboot question either; the reboot and reset slots
// do nothing; the dialog stays open. Once the upgrade has ended, Return saves again.
TEST_F(DecoderConfigMaintenanceTest, WhileAnUpgradeRunsNoKeySavesRebootsOrRestoresDefaults)
{
    // A changed port asks to reboot once saved.
    MaintenanceDialog* dialog = UpgradeWithPortChanged(QStringLiteral("8100"), {{2, 10}, {1, 100}});
    ASSERT_EQ(OpenUpgrades(), 1);

    // Would catch the dialog ending on one of the keys, which a look at its result alone could
    // miss.
    QSignalSpy finished(dialog, &QDialog::finished);
    BrontelControl_ClearJournal();
    // Any question asked would be answered yes.
    for (int i = 0; i < 4; ++i)
        CModalSeam::PushAnswer(1);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select})
        QTest::keyClick(dialog, key);
    // The slots are also called directly, since disabled buttons alone would not stop a call that
    // comes another way.
    dialog->ClickSaveBtn();
    dialog->RebootDevice();
    dialog->ResetDevice();
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(BrontelControl_RebootCount(kAddress, 8000), 0);
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_RestoreConfig"), 0);
    // All four answers are still there, so no question was asked, not even one whose outcome left
    // no trace.
    EXPECT_EQ(CModalSeam::PendingAnswers(), 4);
    EXPECT_TRUE(Notice().isEmpty());
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(OpenUpgrades(), 1);
    EXPECT_TRUE(Locked());

    // Drops the four unused answers; they would otherwise say yes to the reboot question at the
    // end of the upgrade.
    CModalSeam::Clear();
    // This poll reads the step {2, 10} and the upgrade goes on. The second one reads {1, 100},
    // ends it and asks about the reboot, which is declined.
    dialog->UpdateOnTimer();
    CModalSeam::PushAnswer(0);
    dialog->UpdateOnTimer();
    ASSERT_EQ(OpenUpgrades(), 0);
    EXPECT_EQ(BrontelControl_RebootCount(kAddress, 8000), 0);
    CloseNotice();
    BrontelControl_ClearJournal();
    // Meant for the reboot question that follows the save of a changed port.
    CModalSeam::PushAnswer(0);
    QTest::keyClick(dialog, Qt::Key_Return);
    // Exactly one write reaches the device, that of the network page with the port typed before
    // the upgrade.
    EXPECT_EQ(Writes(), std::vector<long long>{1001});
    const std::vector<uint8_t> stored = BrontelControl_GetConfig(kAddress, 8000, 1000, -1);
    // Both bytes of the port, at 296 and 297, must exist before they are read.
    ASSERT_GE(stored.size(), 298u);
    // The port is stored with its low byte first: 8100 is 164 + 31 * 256, so byte 296 holds 164
    // and byte 297 holds 31.
    EXPECT_EQ(stored[296] | stored[297] << 8, 8100);
    EXPECT_EQ(CModalSeam::PendingAnswers(), 0);
    EXPECT_EQ(BrontelControl_RebootCount(kAddress, 8000), 0);
}

// Closing during an upgrade without waiting: the changes made before it are neither saved nor followed by the
// reboot question, whether they would pass the checks or not, and the dialog closes with the handle.
TEST_F(DecoderConfigMaintenanceTest, LeavingARunningUpgradeSavesNothingAndNeverKeepsTheDialogWithoutIt)
{
    for (const char* port : {"8100", "80"}) {
        SCOPED_TRACE(port);
        BrontelControl_Reset();
        CModalSeam::Clear();
        // The decoder manager is a singleton and outlives the dialog, so it is cleared before the
        // decoder is added again.
        Korvane::CDecoderMgr::GetInstance()->UnInit();
        MaintenanceDialog* dialog = UpgradeWithPortChanged(QString::fromLatin1(port), {{2, 10}});
        ASSERT_EQ(OpenUpgrades(), 1);

        BrontelControl_ClearJournal();
        // Do not keep waiting; any later question would be answered yes.
        CModalSeam::PushAnswer(0);
        CModalSeam::PushAnswer(1);
        CModalSeam::PushAnswer(1);
        dialog->OnClose();
        EXPECT_EQ(dialog->result(), 1);
        // Only the first answer was used: after the choice to leave, neither a save nor a reboot
        // may be offered.
        EXPECT_EQ(CModalSeam::PendingAnswers(), 2);
        EXPECT_TRUE(Writes().empty());
        EXPECT_EQ(BrontelControl_RebootCount(kAddress, 8000), 0);
        EXPECT_EQ(OpenUpgrades(), 0);
        CloseNotice();
    }

    // An upgrade that ends while the question is open was not left running: the save is offered as ever.
    BrontelControl_Reset();
    CModalSeam::Clear();
    Korvane::CDecoderMgr::GetInstance()->UnInit();
    // The script has only the end step, so the first poll finishes the upgrade.
    MaintenanceDialog* dialog = UpgradeWithPortChanged(QStringLiteral("8100"), {{1, 100}});
    BrontelControl_ClearJournal();
    // Runs while the close question is open and lets the upgrade end inside it. The reboot
    // question of that end is therefore asked before the close question returns, and takes the
    // first of the answers queued below.
    CModalSeam::PushHandler([dialog](QDialog*) {
        dialog->UpdateOnTimer();
        return QVariant(0);
    });
    // The end's reboot question declined, the save accepted, its reboot question declined.
    for (int answer : {0, 1, 0})
        CModalSeam::PushAnswer(answer);
    dialog->OnClose();
    EXPECT_EQ(dialog->result(), 1);
    EXPECT_EQ(CModalSeam::PendingAnswers(), 0);
    // The close goes on to the normal save, because by the time the question returns no upgrade is
    // running any more.
    EXPECT_EQ(Writes(), std::vector<long long>{1001});
    EXPECT_EQ(BrontelControl_RebootCount(kAddress, 8000), 0);
    EXPECT_EQ(OpenUpgrades(), 0);
}

// The reboot asks one question. The reset asks one before restoring the defaults and, if that
// worked, a second one about the reboot.
TEST_F(DecoderConfigMaintenanceTest, RebootAndResetReportEachOutcome)
{
    MaintenanceDialog* dialog = OpenMaintenance();
    CModalSeam::PushAnswer(0);
    dialog->RebootDevice();
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_RebootDVR"), 0);

    // Error 0 stands for a call that is left to succeed.
    const struct {
        unsigned int error;
        const char* notice;
    } reboots[] = {{0, "Reboot successful."},
                   {BRONTEL_ERR_NO_RIGHT, "No reboot decoder privilege."},
                   {BRONTEL_ERR_TIMEOUT, "Reboot failed!"}};
    for (const auto& r : reboots) {
        if (r.error) BrontelControl_FailNext("BRONTEL_RebootDVR", r.error, 1);
        CModalSeam::PushAnswer(1);
        dialog->RebootDevice();
        EXPECT_EQ(Notice(), QString::fromLatin1(r.notice));
        CloseNotice();
    }

    // When the restore fails, the reboot answer of that row is not used, as the second question
    // does not come. The row with an empty notice declines the reboot after a good restore.
    const struct {
        unsigned int restoreError;
        unsigned int rebootError;
        int rebootAnswer;
        const char* notice;
    } resets[] = {
        {BRONTEL_ERR_NO_RIGHT, 0, 1, "No privilege to resume factory settings."},
        {BRONTEL_ERR_TIMEOUT, 0, 1, "Resume factory default failed!"},
        {0, 0, 0, ""},
        {0, 0, 1, "Reboot successful."},
        {0, BRONTEL_ERR_NO_RIGHT, 1, "No privilege to reboot decoder."},
        {0, BRONTEL_ERR_TIMEOUT, 1, "Reboot failed!"},
    };
    for (const auto& r : resets) {
        SCOPED_TRACE(r.notice);
        CModalSeam::Clear();
        if (r.restoreError) BrontelControl_FailNext("BRONTEL_RestoreConfig", r.restoreError, 1);
        if (r.rebootError) BrontelControl_FailNext("BRONTEL_RebootDVR", r.rebootError, 1);
        CModalSeam::PushAnswer(1);
        // Queued only when the second question is expected, so that the check for pending answers
        // holds in each row.
        if (!r.restoreError) CModalSeam::PushAnswer(r.rebootAnswer);
        dialog->ResetDevice();
        EXPECT_EQ(Notice(), QString::fromLatin1(r.notice));
        EXPECT_EQ(CModalSeam::PendingAnswers(), 0);
        CloseNotice();
    }
}

TEST_F(DecoderConfigMaintenanceTest, ExportNamesGetTheExtensionAndFilesAreOwnerOnly)
{
    MaintenanceDialog* dialog = OpenMaintenance();
    BrontelControl_SetConfigFileContent(kAddress, 8000, {'c', 'f', 'g'});
    // The extension is added unless ".bin" already occurs in the name: "a.bin.old" stays as it is.
    // The comparison minds the case, so "SETTINGS.BIN" gets a second ending.
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {{"settings", "settings.bin"}, {"a.bin.old", "a.bin.old"}, {"SETTINGS.BIN", "SETTINGS.BIN.bin"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(CDecoderConfig::ExportFileName(QString::fromLatin1(c.chosen)), QString::fromLatin1(c.written));
        AnswerFile(m_dir.filePath(QString::fromLatin1(c.chosen)));
        dialog->ExportRemoteCfgFile();
        EXPECT_EQ(Notice(), QStringLiteral("Emport Remote config file successful!"));
        CloseNotice();
        QFile written(m_dir.filePath(QString::fromLatin1(c.written)));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), QByteArray("cfg"));
        // Keeps only the group and other bits for reading and writing; none of them may be set.
        EXPECT_EQ(written.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                                           QFileDevice::WriteOther),
                  QFileDevice::Permissions());
    }
    // SetUp did not create this directory, so the export must have done it.
    EXPECT_TRUE(QDir(m_dir.filePath(QStringLiteral("config"))).exists());
    // Nothing is left beside the files.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

// The device writes where the device text of the path points: the owner-only mode and the rename follow the
// same bytes, and no file of another encoding is left beside the export.
TEST_F(DecoderConfigMaintenanceTest, AnExportUnderANonAsciiNameIsOwnerOnlyAndLeavesNothingElse)
{
    QTextCodec* local = Korvane::CSingleton<ClientConfigMgr>::GetInstance()->GetLocalCodec();
    // With a UTF-8 codec both encodings give the same bytes and the test could not tell them
    // apart. It is skipped then, and also when there is no codec.
    if (!local || local->fromUnicode(QStringLiteral("\u914d")) == QStringLiteral("\u914d").toUtf8())
        GTEST_SKIP() << "needs a local codec other than UTF-8";
    MaintenanceDialog* dialog = OpenMaintenance();
    BrontelControl_SetConfigFileContent(kAddress, 8000, {'c', 'f', 'g'});
    const QString chosen = m_dir.filePath(QStringLiteral("\u914d\u7f6e.bin"));
    AnswerFile(chosen);
    dialog->ExportRemoteCfgFile();
    EXPECT_EQ(Notice(), QStringLiteral("Emport Remote config file successful!"));

    // The directory by its raw names: the local text need not be valid UTF-8.
    const QByteArray directory = QFile::encodeName(m_dir.path());
    // Collects each entry but the two dot entries and the configuration directory. A temporary
    // file or a second file under the UTF-8 name would make the list differ from the single
    // expected name.
    std::vector<std::string> names;
    if (DIR* listing = ::opendir(directory.constData())) {
        while (const dirent* entry = ::readdir(listing)) {
            const std::string name = entry->d_name;
            if (name != "." && name != ".." && name != "config") names.push_back(name);
        }
        ::closedir(listing);
    }
    // The name as the device receives it, in the local encoding and not in the one Qt uses for
    // file names.
    const std::string expected = local->fromUnicode(QStringLiteral("\u914d\u7f6e.bin")).toStdString();
    EXPECT_EQ(names, std::vector<std::string>{expected});
    for (const std::string& name : names) {
        const std::string path = directory.toStdString() + "/" + name;
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        // The mask leaves the nine permission bits; 0600 lets the owner read and write and nobody
        // else do anything.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
        ::unlink(path.c_str());
    }
}

TEST_F(DecoderConfigMaintenanceTest, AFailedExportKeepsThePreviousFile)
{
    MaintenanceDialog* dialog = OpenMaintenance();
    const QString previous = WriteFile(QStringLiteral("keep.bin"), "previous");
    // The device fails once, after the user has already chosen an existing file as the target.
    BrontelControl_FailNext("BRONTEL_GetConfigFile", BRONTEL_ERR_TIMEOUT, 1);
    AnswerFile(previous);
    dialog->ExportRemoteCfgFile();
    EXPECT_EQ(Notice(), QStringLiteral("Emport Remote config file failed!"));
    QFile kept(previous);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("previous"));
    // Only the old file may be there, with no partial export beside it.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    CloseNotice();

    // A write-protected file is not replaced, and the device is not asked (root may write it anyway).
    const int asked = BrontelControl_CallCount("BRONTEL_GetConfigFile");
    if (::geteuid() != 0) {
        QFile::setPermissions(previous, QFileDevice::ReadOwner);
        AnswerFile(previous);
        dialog->ExportRemoteCfgFile();
        EXPECT_EQ(Notice(), QStringLiteral("Remove Remote config file failed!"));
        EXPECT_EQ(BrontelControl_CallCount("BRONTEL_GetConfigFile"), asked);
        // Gives the write permission back, so the protected state does not outlast this step.
        QFile::setPermissions(previous, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // A directory in the file's place is not replaced either.
    CloseNotice();
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("place.bin")));
    AnswerFile(m_dir.filePath(QStringLiteral("place.bin")));
    dialog->ExportRemoteCfgFile();
    EXPECT_EQ(Notice(), QStringLiteral("Remove Remote config file failed!"));
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_GetConfigFile"), asked);

    // A cancelled chooser or a host without parameters does nothing.
    CloseNotice();
    // The chooser is shown and cancelled. For the two calls after it nothing is queued, because
    // without the host's parameters no chooser is expected.
    CModalSeam::PushAnswer(QDialog::Rejected);
    dialog->ExportRemoteCfgFile();
    // Leaves the dialog without a parameter source for the rest of the test; TearDown will call
    // Remove once more.
    ISystemParamSource::Port().Remove(&m_params);
    dialog->ExportRemoteCfgFile();
    dialog->ImportRemoteCfgFile();
    EXPECT_TRUE(Notice().isEmpty());
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_GetConfigFile"), asked);
}

TEST_F(DecoderConfigMaintenanceTest, AnImportAsksFirstSendsTheFileAndTellsWhetherTheDeviceReboots)
{
    // The type decides the text: 90 reboots by itself after the import, 29 takes the file into use
    // at the next reboot.
    const struct {
        uint16_t type;
        const char* notice;
    } cases[] = {{90, "Import Remote config file successful!The device is rebooting now!"},
                 {29, "Import Remote config file successful!Take effect after reboot"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        BrontelControl_Reset();
        // Type 90 is no decoder of the wall: the device alone is logged in.
        MaintenanceDialog* dialog = OpenMaintenance(c.type);
        const QString file = WriteFile(QStringLiteral("import.bin"), "imported");
        AnswerFile(file);
        CModalSeam::PushAnswer(1);
        dialog->ImportRemoteCfgFile();
        EXPECT_EQ(Notice(), QString::fromLatin1(c.notice));
        // The device must hold the bytes of the chosen file unchanged.
        EXPECT_EQ(BrontelControl_GetConfigFileContent(kAddress, 8000),
                  (std::vector<uint8_t>{'i', 'm', 'p', 'o', 'r', 't', 'e', 'd'}));
        CloseNotice();
    }

    // Goes on with the dialog of the last round, type 29, which the fixture still owns; the
    // pointer inside the loop is out of scope.
    MaintenanceDialog* dialog = m_dialog ? static_cast<MaintenanceDialog*>(m_dialog.get()) : nullptr;
    ASSERT_NE(dialog, nullptr);
    // Declined, empty or refused by the device.
    AnswerFile(WriteFile(QStringLiteral("other.bin"), "other"));
    CModalSeam::PushAnswer(0);
    dialog->ImportRemoteCfgFile();
    // No answer is queued for the empty file, since it is refused before the question.
    AnswerFile(WriteFile(QStringLiteral("empty.bin"), QByteArray()));
    dialog->ImportRemoteCfgFile();
    EXPECT_EQ(Notice(), QStringLiteral("The configuration file does not exist or is empty."));
    // The one call is the import of the last round. The declined file and the empty one never
    // reached the device.
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_SetConfigFile"), 1);
    CloseNotice();
    // This time the question is accepted and the device itself refuses the file.
    BrontelControl_FailNext("BRONTEL_SetConfigFile", BRONTEL_ERR_TIMEOUT, 1);
    AnswerFile(WriteFile(QStringLiteral("other.bin"), "other"));
    CModalSeam::PushAnswer(1);
    dialog->ImportRemoteCfgFile();
    EXPECT_EQ(Notice(), QStringLiteral("Emport Remote config file failed!"));
}

TEST_F(DecoderConfigMaintenanceTest, APathThatDoesNotFitItsFieldIsRefusedNeverCut)
{
    MaintenanceDialog* dialog = OpenMaintenance();
    // The name alone has 260 characters, and the directory and the extension come on top of it.
    const QString deep = m_dir.filePath(QString(260, QLatin1Char('d')));
    AnswerFile(deep + QStringLiteral(".bin"));
    dialog->ExportRemoteCfgFile();
    EXPECT_EQ(Notice(), QStringLiteral("The file path is too long."));
    // The refusal comes before the device is asked, so nothing is written under a shortened name.
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_GetConfigFile"), 0);

    // The field needs room for the terminating zero as well: of its 8 bytes 7 can hold text.
    // "1234567" just fits and "12345678" is refused instead of losing its last character.
    char field[8];
    EXPECT_TRUE(MaintenanceDialog::ToDevicePath(QStringLiteral("1234567"), false, field, sizeof(field)));
    EXPECT_STREQ(field, "1234567");
    EXPECT_FALSE(MaintenanceDialog::ToDevicePath(QStringLiteral("12345678"), false, field, sizeof(field)));
}

}  // namespace
