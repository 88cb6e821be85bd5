// The kit's small dialogs: name entry, log-search progress and the snapshot viewer.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

#include "KitTestSupport.h"
#include "widgets/CInputInfoDlg.h"
#include "widgets/CLogSearchProgress.h"
#include "widgets/CPathComboBox.h"
#include "widgets/CPushButton.h"
#include "widgets/CToolTip.h"
#include "widgets/SnapShotDialog.h"

namespace {

// Every test gets a fresh dialog that is already on screen, since the tests check visibility and
// send real key events. The edit pointer is borrowed from the dialog and is dead once the dialog
// is reset.
class CInputInfoDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dlg = std::make_unique<CInputInfoDlg>();
        dlg->show();
        // A fatal failure here makes gtest skip the test body but still run TearDown, so the
        // teardown has to cope with a half-built fixture.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        // The lookup goes by object name, so renaming the edit in the dialog makes every test in
        // this fixture fail at the null check.
        edit = dlg->findChild<QLineEdit*>("m_pEditName");
        ASSERT_NE(edit, nullptr);
    }
    void TearDown() override
    {
        // The tip is reached through static calls and is not tied to this dialog, so one left
        // showing could satisfy the visibility check of a later test.
        CToolTip::hideText();
        dlg.reset();
    }
    std::unique_ptr<CInputInfoDlg> dlg;
    QLineEdit* edit = nullptr;
};

TEST_F(CInputInfoDlgTest, RefusesEmptyAndForbiddenNames)
{
    QSignalSpy ok(dlg.get(), &CInputInfoDlg::ClickedOKSig);
    // Four blanks count as empty because the name is trimmed before it is judged.
    dlg->SetName("    ");
    dlg->ClickedOKBtn();
    EXPECT_TRUE(ok.isEmpty());
    EXPECT_TRUE(CToolTip::isVisible());
    EXPECT_EQ(CToolTip::text(), QString("Name cannot be empty."));

    // Each name carries a forbidden symbol, and "<tag>" covers two of them. These go through the
    // button, while the blank name above called the slot directly, so both ways in are exercised.
    for (const char* name : {"a/b", "c:d", "x*", "why?", "<tag>", "p|q", "back\\slash", "say \"hi\""}) {
        dlg->SetName(name);
        dlg->GetOkBtn()->click();
        EXPECT_EQ(CToolTip::text(), QString("Name cannot contain the following symbol (' ).")) << name;
    }
    // The spy has been listening since before the blank name, so this covers all nine refused
    // attempts.
    EXPECT_TRUE(ok.isEmpty());
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(CInputInfoDlgTest, GoodNameIsReportedTrimmedAndTheDialogStaysOpen)
{
    QSignalSpy ok(dlg.get(), &CInputInfoDlg::ClickedOKSig);
    dlg->SetName("  Preset 1 ");
    EXPECT_EQ(dlg->GetName(), QString("Preset 1"));
    dlg->GetOkBtn()->click();
    ASSERT_EQ(ok.count(), 1);
    EXPECT_EQ(ok.at(0).at(0).toString(), QString("Preset 1"));
    EXPECT_TRUE(dlg->isVisible());
    // Calling accept() would set the result to 1 and hide the dialog. A result of 0 on a visible
    // dialog shows that OK only reports the name and leaves closing to whoever receives the
    // signal.
    EXPECT_EQ(dlg->result(), 0);
}

TEST_F(CInputInfoDlgTest, ReturnInTheEditActsAsOk)
{
    QSignalSpy ok(dlg.get(), &CInputInfoDlg::ClickedOKSig);
    edit->setFocus();
    QTest::keyClicks(edit, "Gate");
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(ok.count(), 1);
    EXPECT_EQ(ok.at(0).at(0).toString(), QString("Gate"));
    // Key_Enter is the keypad key and has to work like Return. The text is still in the edit, so
    // the same name is reported a second time.
    QTest::keyClick(edit, Qt::Key_Enter);
    EXPECT_EQ(ok.count(), 2);
    // QDialog normally rejects and hides on Escape, so the dialog has to swallow this key to stay
    // visible.
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(CInputInfoDlgTest, EditKeepsApostrophesOutAndLimitsBytes)
{
    edit->setFocus();
    QTest::keyClicks(edit, "it's");
    EXPECT_EQ(edit->text(), QString("its"));
    edit->clear();
    // Each 'n' is one byte in UTF-8, so 64 characters are also 64 bytes: of the 70 typed, the last
    // 6 are dropped.
    QTest::keyClicks(edit, QString(70, QChar('n')));
    EXPECT_EQ(edit->text().size(), 64);
}

class CLogSearchProgressTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dlg = std::make_unique<CLogSearchProgress>();
        dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        bar = dlg->findChild<QProgressBar*>("pProgressBar");
        ASSERT_NE(bar, nullptr);
    }
    // Delivers a progress report by slot name, as a signal would. The dialog lives in the calling
    // thread, so the slot runs before this returns and GetPercent() can be read at once. The type
    // name in Q_ARG must match the slot's signature, otherwise invokeMethod returns false and the
    // assertion fails.
    void Report(int current, int total)
    {
        ProgressInfo info;
        info.iCurrent = current;
        info.iTotal = total;
        ASSERT_TRUE(QMetaObject::invokeMethod(dlg.get(), "OnProgressChanged", Q_ARG(ProgressInfo, info)));
    }
    std::unique_ptr<CLogSearchProgress> dlg;
    QProgressBar* bar = nullptr;
};

TEST_F(CLogSearchProgressTest, ShowsPercentagesOnTheTick)
{
    EXPECT_EQ(dlg->GetTitle(), QString("Progress"));
    EXPECT_FALSE(bar->isTextVisible());
    Report(50, 200);
    // 50 * 100 / 200 gives 25. The percentage is stored immediately, while the bar catches up
    // later.
    EXPECT_EQ(dlg->GetPercent(), 25);
    EXPECT_EQ(bar->value(), 0);  // shown only when the timer ticks
    // qWaitFor keeps the event loop running, without which the dialog's timer could never fire.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() == 25; }, 3000));
    Report(1, 3);
    // One third is 33.3 percent, shown as the whole number 33.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() == 33; }, 3000));
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(CLogSearchProgressTest, AcceptsItselfAtFullProgress)
{
    // Both spies must exist before the report, or a signal sent on the closing tick would be
    // missed.
    QSignalSpy accepted(dlg.get(), &QDialog::accepted);
    QSignalSpy cancelled(dlg.get(), &CLogSearchProgress::OnCancel);
    Report(200, 200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg->isVisible(); }, 3000));
    EXPECT_EQ(dlg->result(), int(QDialog::Accepted));
    EXPECT_EQ(bar->value(), 100);
    // Closed once; later ticks do not accept it again.
    QTest::qWait(1200);
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_TRUE(cancelled.isEmpty());
}

TEST_F(CLogSearchProgressTest, ZeroTotalIsRefused)
{
    Report(30, 60);
    // A total of zero cannot be divided by, so the report is dropped and the 50 from 30 of 60
    // stays.
    Report(5, 0);
    EXPECT_EQ(dlg->GetPercent(), 50);
    Report(-3, 0);
    EXPECT_EQ(dlg->GetPercent(), 50);
}

TEST_F(CLogSearchProgressTest, CancelReportsAndReturnAccepts)
{
    QSignalSpy cancelled(dlg.get(), &CLogSearchProgress::OnCancel);
    EXPECT_FALSE(dlg->GetOkBtn()->isVisible());
    QTest::keyClick(dlg.get(), Qt::Key_Return);  // through the hidden OK button
    EXPECT_EQ(dlg->result(), int(QDialog::Accepted));
    EXPECT_TRUE(cancelled.isEmpty());

    // Accepting has hidden the dialog, so it is shown again before the cancel path is tried on the
    // same object.
    dlg->show();
    dlg->GetCancelBtn()->click();
    EXPECT_EQ(dlg->result(), int(QDialog::Rejected));
    EXPECT_EQ(cancelled.count(), 1);
}

class SnapShotDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        dlg = std::make_unique<SnapShotDialog>();
        dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        label = dlg->findChild<QLabel*>("pImageLabel");
        box = dlg->findChild<CPathComboBox*>();
        ASSERT_NE(label, nullptr);
        ASSERT_NE(box, nullptr);
    }
    // Writes a single-colour picture into the temporary folder and returns its path. The suffix
    // picks the format, and PNG is lossless, so pixel colours can be compared exactly later.
    // EXPECT is used because gtest's ASSERT macros cannot appear in a function that returns a
    // value.
    QString Picture(const QString& name, QSize size, QColor color)
    {
        QImage img(size, QImage::Format_RGB32);
        img.fill(color);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(img.save(path));
        return path;
    }
    // Wraps the paths as local file URLs, the form a file manager drops. The caller owns the
    // result and must keep it alive while events point to it, since drag and drop events only
    // borrow their mime data.
    std::unique_ptr<QMimeData> Files(const QStringList& paths)
    {
        auto mime = std::make_unique<QMimeData>();
        QList<QUrl> urls;
        for (const QString& p : paths)
            urls << QUrl::fromLocalFile(p);
        mime->setUrls(urls);
        return mime;
    }
    // Members are destroyed in reverse order, so declaring the folder first means the dialog is
    // gone before its pictures are deleted.
    QTemporaryDir dir;
    std::unique_ptr<SnapShotDialog> dlg;
    QLabel* label = nullptr;
    CPathComboBox* box = nullptr;
};

TEST_F(SnapShotDialogTest, PathBoxIsSetUpForPictures)
{
    EXPECT_EQ(dlg->GetTitle(), QString("Snapshot"));
    EXPECT_EQ(box->GetMode(), int(CPathComboBox::OpenFile));
    EXPECT_EQ(box->GetCaption(), QString("Select File"));
    EXPECT_EQ(box->GetFilter(), QString("Image Files(*.png *.jpg *jpeg *.bmp)"));
    EXPECT_GE(box->minimumWidth(), 280);
}

TEST_F(SnapShotDialogTest, SmallPicturesKeepTheirSizeLargeOnesAreSqueezed)
{
    dlg->SetPicturePath(Picture("small.png", QSize(40, 30), Qt::red));
    ASSERT_FALSE(label->pixmap().isNull());
    EXPECT_EQ(label->pixmap().size(), QSize(40, 30));

    const QSize area = label->size();
    // Only the width is squeezed. With a label 400 wide, a 900x20 picture becomes 400x20, so the
    // proportions are not kept.
    dlg->SetPicturePath(Picture("large.png", QSize(area.width() + 500, 20), Qt::blue));
    EXPECT_EQ(label->pixmap().size(), QSize(area.width(), 20));

    // Nothing was saved under this name, so loading fails. The label must then go blank instead of
    // still showing the previous picture.
    dlg->SetPicturePath(dir.filePath("not-a-picture.png"));
    EXPECT_TRUE(label->pixmap().isNull());
}

TEST_F(SnapShotDialogTest, DroppingSeveralFilesShowsTheLast)
{
    // The sizes differ so that the pixmap alone tells which of the three files was shown.
    const QStringList files = {Picture("1.png", QSize(10, 10), Qt::red), Picture("2.png", QSize(12, 12), Qt::green),
                               Picture("3.png", QSize(14, 14), Qt::blue)};
    auto mime = Files(files);
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers synchronously, so the accepted flag is final when it returns.
    QApplication::sendEvent(dlg.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dlg.get(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(box->count(), 1);
    EXPECT_EQ(box->currentText(), files[2]);
    EXPECT_EQ(label->pixmap().size(), QSize(14, 14));
    // Pixel (7, 7) lies in the middle of the 14x14 picture.
    EXPECT_EQ(label->pixmap().toImage().pixelColor(7, 7), QColor(Qt::blue));
}

TEST_F(SnapShotDialogTest, DragWithoutLocalFilesIsNotTaken)
{
    QMimeData mime;
    mime.setText("just text");
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Starting from ignored means that an accepted flag at the end could only have been set by the
    // dialog.
    enter.ignore();
    QApplication::sendEvent(dlg.get(), &enter);
    EXPECT_FALSE(enter.isAccepted());
}

}  // namespace
