// The logo upload dialog: its form, what the page's record fills, the input checks in their order,
// the file's size and readability, what reaches the device and what the next opening shows.
#include "../DecoderDialogsTestSupport.h"

#include "tvwall/dialogs/CUpdateLogo.h"
#include "widgets/CPathComboBox.h"
#include "widgets/CPushButton.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <unistd.h>

using namespace decoderdialogs;
using namespace nameMonitorInfoData;
using namespace wallctrl;

namespace {

const char* const kDecoder = "198.51.100.111";
// The decode channel joined into the monitor's window. The dialog is given a monitor and not a
// channel, so an upload arriving at 6 shows that it was looked up correctly.
const int kChannel = 6;

class LogoDialogTest : public DecoderDialogFixture {
protected:
    // The order counts: the monitor needs the decoder, and the journal is cleared last so that the
    // tests see none of the calls made while preparing.
    void SetUp() override
    {
        DecoderDialogFixture::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_hDecoder = AddDecoder(DecoderDesc(kDecoder));
        // The 1 and 2 must match those given to JoinChannel on the next line, or the monitor's
        // window would have no channel to upload to.
        m_struMonitor = PlainMonitor(m_hDecoder, 1, 2);
        JoinChannel(kDecoder, 1, 2, kChannel);
        BrontelControl_ClearJournal();
    }

    // A picture file of that many bytes, beginning "BM".
    QString Picture(const char* name, qint64 size)
    {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        // EXPECT is used because an ASSERT cannot return from a function that has a result.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Behind its first two bytes the file is no real bitmap. That is enough, since the tests
        // compare the bytes sent and do not need a picture that can be drawn.
        QByteArray bytes(static_cast<int>(size), 'p');
        if (size >= 2) bytes[0] = 'B', bytes[1] = 'M';
        // The file object closes when the function returns, so the content is complete on disk
        // before a dialog opens the path.
        file.write(bytes);
        return path;
    }
    static CPathComboBox* Path(CUpdateLogo& d) { return FormWidget<CPathComboBox>(&d, "m_pcomboBox_FilePath"); }
    static QLineEdit* X(CUpdateLogo& d) { return FormWidget<QLineEdit>(&d, "m_plineEditX"); }
    static QLineEdit* Y(CUpdateLogo& d) { return FormWidget<QLineEdit>(&d, "m_plineEditY"); }
    static QCheckBox* Flash(CUpdateLogo& d) { return FormWidget<QCheckBox>(&d, "m_pcheckBox_Flash"); }
    static void Choose(CUpdateLogo& d, const QString& path)
    {
        // Emptying the box first makes the added path its single and current entry, so no earlier
        // path can be the one uploaded.
        Path(d)->clear();
        Path(d)->addItem(path);
    }
    static std::vector<BrontelCall> Uploads() { return Calls("BRONTEL_UploadLogo"); }

    // Removes the test's files again when the fixture is destroyed.
    QTemporaryDir m_dir;
    HDecoder m_hDecoder;
    MONITORINFO_ID m_struMonitor;
};

}  // namespace

TEST_F(LogoDialogTest, TheFormAndAFirstOpening)
{
    CUpdateLogo dialog;
    EXPECT_EQ(dialog.GetTitle(), QStringLiteral("Upload Logo"));
    EXPECT_EQ(dialog.GetOkBtn()->text(), QStringLiteral("Upload"));
    EXPECT_EQ(dialog.size(), QSize(365, 217));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.GetCloseBtn()->isHidden());
    EXPECT_EQ(dialog.GetCentralFrame()->windowTitle(), QStringLiteral("UpdateLogo"));
    const std::pair<const char*, const char*> labels[] = {
        {"label", "File Path:"}, {"label_2", "Pos:"}, {"label_5", "X"}, {"label_3", "Y"}};
    for (const auto& label : labels)
        EXPECT_EQ(FormWidget<QLabel>(&dialog, label.first)->text(), QString::fromLatin1(label.second));
    EXPECT_EQ(Flash(dialog)->text(), QStringLiteral("Flash"));
    for (QLineEdit* edit : {X(dialog), Y(dialog)}) {
        EXPECT_EQ(edit->maxLength(), 4);
        auto* validator = qobject_cast<const QIntValidator*>(edit->validator());
        ASSERT_NE(validator, nullptr);
        // The range limits what a user types. Text set by code is not held to it, which is how the
        // position can show 0 below although the lower bound is 1.
        EXPECT_EQ(validator->bottom(), 1);
        EXPECT_EQ(validator->top(), 9999);
    }
    EXPECT_EQ(Path(dialog)->count(), 0);
    EXPECT_EQ(Path(dialog)->GetMode(), int(CPathComboBox::OpenFile));
    EXPECT_EQ(Path(dialog)->GetCaption(), QStringLiteral("Open Logo File"));
    EXPECT_EQ(Path(dialog)->GetFilter(), QStringLiteral("Picture Files (*.bmp)"));

    // The page's record is empty at first: no path, 0 and 0, no flash.
    ASSERT_TRUE(dialog.SetMonitorID(m_struMonitor, LogoInfo()));
    EXPECT_TRUE(Path(dialog)->currentText().isEmpty());
    EXPECT_EQ(X(dialog)->text(), QStringLiteral("0"));
    EXPECT_EQ(Y(dialog)->text(), QStringLiteral("0"));
    EXPECT_FALSE(Flash(dialog)->isChecked());

    // Uploaded with these positions, the picture's bytes as they are.
    const QString path = Picture("logo.bmp", 1000);
    Choose(dialog, path);
    dialog.GetOkBtn()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const auto uploads = Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].channel, kChannel);
    // A header of 28 bytes comes before the picture: X at 0, Y at 4, the flash flag at 16 and the
    // picture's length at 24. A file of 1000 bytes therefore makes a block of 1028, with its "BM"
    // at 28.
    ASSERT_EQ(uploads[0].in.size(), 28u + 1000u);
    EXPECT_EQ(U32(uploads[0].in, 0), 0u);
    EXPECT_EQ(U32(uploads[0].in, 4), 0u);
    EXPECT_EQ(uploads[0].in[16], 0);
    EXPECT_EQ(U32(uploads[0].in, 24), 1000u);
    EXPECT_EQ(uploads[0].in[28], 'B');
    EXPECT_EQ(uploads[0].in[29], 'M');
    BrontelDecodeChannel state;
    ASSERT_TRUE(BrontelControl_GetDecodeChannel(kDecoder, 8000, kChannel, state));
    // The simulated device holds the same block on the channel, so the upload was applied and not
    // merely called.
    EXPECT_EQ(state.logo, uploads[0].in);

    const LogoInfo logo = dialog.GetLogoInfo();
    EXPECT_EQ(logo.strFilePath, path);
    EXPECT_EQ(logo.iPosX, 0);
    EXPECT_EQ(logo.iPosY, 0);
    EXPECT_FALSE(logo.bFlash);
}

TEST_F(LogoDialogTest, TheInputIsCheckedInOrderAndNothingIsSent)
{
    const QString file = Picture("logo.bmp", 10);
    // The cases fix the order path, X, Y. The first has an empty position too but reports the
    // file, and the one with both positions empty puts the focus on X.
    struct Case {
        const char* what;
        QString path;
        QString x;
        QString y;
        QString message;
        const char* focus;
    } cases[] = {
        {"no such file, before the position", m_dir.filePath("missing.bmp"), "", "", "The file is not exist",
         "m_pcomboBox_FilePath"},
        {"no path at all", "", "10", "10", "The file is not exist", "m_pcomboBox_FilePath"},
        {"a folder is no file", m_dir.path(), "10", "10", "The file is not exist", "m_pcomboBox_FilePath"},
        {"an empty X", file, "", "", "Pos is not available", "m_plineEditX"},
        {"an X of blanks", file, "  ", "5", "Pos is not available", "m_plineEditX"},
        {"an empty Y", file, "5", " ", "Pos is not available", "m_plineEditY"},
    };
    for (const Case& c : cases) {
        // Drops the message of the previous case, which could otherwise pass for this one's.
        CloseNotices();
        CUpdateLogo dialog;
        ASSERT_TRUE(dialog.SetMonitorID(m_struMonitor, LogoInfo()));
        dialog.show();
        Choose(dialog, c.path);
        // The texts are set after SetMonitorID, because that call fills the fields with the
        // positions of the record.
        X(dialog)->setText(c.x);
        Y(dialog)->setText(c.y);
        dialog.GetOkBtn()->click();
        EXPECT_EQ(dialog.result(), 0) << c.what;
        EXPECT_EQ(NoticeText(), c.message) << c.what;
        ASSERT_NE(dialog.focusWidget(), nullptr) << c.what;
        EXPECT_EQ(dialog.focusWidget()->objectName(), QString::fromLatin1(c.focus)) << c.what;
    }
    // The journal is not cleared inside the loop, so this one check covers all the cases.
    EXPECT_TRUE(Uploads().empty());
    // A code without a message of its own gets the general text.
    EXPECT_EQ(CUpdateLogo::InputErrorText(9), QStringLiteral("UnKnow Error"));
}

TEST_F(LogoDialogTest, APictureAboveTheLimitIsRefusedBeforeItIsRead)
{
    CUpdateLogo dialog;
    LogoInfo previous;
    // A record from before gives the failed upload something to overwrite; the check of
    // GetLogoInfo below shows that it stays.
    previous.strFilePath = QStringLiteral("/earlier/logo.bmp");
    previous.iPosX = 3;
    ASSERT_TRUE(dialog.SetMonitorID(m_struMonitor, previous));
    // One byte more than the limit of 100 * 1024 = 102400.
    Choose(dialog, Picture("large.bmp", 102401));
    dialog.GetOkBtn()->click();
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(NoticeText(), QStringLiteral("Update Logo Failed, please check the file!"));
    EXPECT_TRUE(Uploads().empty());
    EXPECT_EQ(dialog.GetLogoInfo().strFilePath, previous.strFilePath);

    // Exactly the limit goes.
    const QString path = Picture("limit.bmp", 102400);
    Choose(dialog, path);
    X(dialog)->setText(QStringLiteral("12"));
    // Blanks around the number are accepted and the device gets 34. With them the text is just the
    // four characters that the field allows.
    Y(dialog)->setText(QStringLiteral(" 34 "));
    Flash(dialog)->setChecked(true);
    dialog.GetOkBtn()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const auto uploads = Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].in.size(), 28u + 102400u);
    EXPECT_EQ(U32(uploads[0].in, 0), 12u);
    EXPECT_EQ(U32(uploads[0].in, 4), 34u);
    EXPECT_EQ(uploads[0].in[16], 1);
}

TEST_F(LogoDialogTest, AFileThatCannotBeReadIsNotSent)
{
    const QString path = Picture("locked.bmp", 20);
    // With all permissions removed the file still exists, so it passes the existence check and
    // fails when it is opened.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
    QFile probe(path);
    // Some accounts, such as root, can open the file regardless of its permissions. The condition
    // cannot be produced for them, so the test is skipped.
    if (probe.open(QIODevice::ReadOnly)) GTEST_SKIP() << "this user reads any file";

    CUpdateLogo dialog;
    ASSERT_TRUE(dialog.SetMonitorID(m_struMonitor, LogoInfo()));
    Choose(dialog, path);
    dialog.GetOkBtn()->click();
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(NoticeText(), QStringLiteral("Update Logo Failed, please check the file!"));
    EXPECT_TRUE(Uploads().empty());
}

TEST_F(LogoDialogTest, ARefusedUploadKeepsTheRecordAndASuccessfulOneShowsNextTime)
{
    // Plays the part of the page, which keeps the record from one dialog to the next.
    LogoInfo page;
    {
        CUpdateLogo dialog;
        ASSERT_TRUE(dialog.SetMonitorID(m_struMonitor, page));
        const QString path = Picture("logo.bmp", 64);
        Choose(dialog, path);
        X(dialog)->setText(QStringLiteral("40"));
        Y(dialog)->setText(QStringLiteral("30"));
        Flash(dialog)->setChecked(true);

        // Refuses one call, so the second attempt further down goes through with the same input.
        BrontelControl_FailNext("BRONTEL_UploadLogo", BRONTEL_ERR_BUSY, 1);
        dialog.GetOkBtn()->click();
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_EQ(NoticeText(), QStringLiteral("Update Logo Failed, please check the file!"));
        // The record is still the empty one passed in, although a path was chosen: it changes once
        // the device has taken the logo.
        EXPECT_TRUE(dialog.GetLogoInfo().strFilePath.isEmpty());

        // Run as the page runs it: accepted, the page takes the record back.
        CModalSeam::PushHandler([](QDialog* shown) {
            static_cast<CUpdateLogo*>(shown)->GetOkBtn()->click();
            return QVariant(shown->result());
        });
        // The handler pushed above has to be in place before this call. It clicks "Upload" in the
        // shown dialog, and the result it returns is what Exec gives back.
        ASSERT_EQ(CModalSeam::Exec(&dialog), QDialog::Accepted);
        page = dialog.GetLogoInfo();
        EXPECT_EQ(page.strFilePath, path);
    }
    CUpdateLogo next;
    ASSERT_TRUE(next.SetMonitorID(m_struMonitor, page));
    // The new dialog has seen nothing but the record, so path, position and flash must all have
    // travelled through it.
    EXPECT_EQ(Path(next)->currentText(), page.strFilePath);
    EXPECT_EQ(Path(next)->count(), 1);
    EXPECT_EQ(X(next)->text(), QStringLiteral("40"));
    EXPECT_EQ(Y(next)->text(), QStringLiteral("30"));
    EXPECT_TRUE(Flash(next)->isChecked());

    // No channel joined into the monitor's window: refused, no record taken.
    JoinChannel(kDecoder, 1, 2, 0);
    // Clears the successful upload from the journal, which would otherwise be counted below.
    BrontelControl_ClearJournal();
    // The channel was taken away after SetMonitorID had succeeded, so the refusal shows that the
    // channel is looked up when "Upload" is clicked.
    next.GetOkBtn()->click();
    EXPECT_EQ(next.result(), 0);
    EXPECT_TRUE(Uploads().empty());
}

TEST_F(LogoDialogTest, AnInvalidMonitorFillsNothing)
{
    LogoInfo logo;
    logo.strFilePath = QStringLiteral("/logos/a.bmp");
    logo.iPosX = 7;
    logo.iPosY = 8;
    logo.bFlash = true;
    CUpdateLogo dialog;
    // The record is taken even though the call fails, while the widgets stay untouched:
    // GetLogoInfo returns the 7, but X is empty and not "0" as it is for a valid monitor with an
    // empty record.
    EXPECT_FALSE(dialog.SetMonitorID(MONITORINFO_ID(), logo));
    EXPECT_EQ(dialog.GetLogoInfo().strFilePath, logo.strFilePath);
    EXPECT_EQ(dialog.GetLogoInfo().iPosX, 7);
    EXPECT_EQ(Path(dialog)->count(), 0);
    EXPECT_TRUE(X(dialog)->text().isEmpty());
    EXPECT_FALSE(Flash(dialog)->isChecked());
}
