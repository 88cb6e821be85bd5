// Dialog and frame bases: buttons and their auto flags, keys, the drag band,
// the central widget, the title bar, the hosted frame, the modal seam.
#include <vistrel/CBaseFrame.h>
#include "widgets/CBaseDialog.h"
#include "widgets/CModalSeam.h"
#include "widgets/CMutiroleDialog.h"
#include "widgets/CPushButton.h"
#include "widgets/CScreenProvider.h"
#include "widgets/CTitleWidget.h"
#include "widgets/PublicControlFunc.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

// The counters go up before the base class acts, so a test can tell a dialog that closed through
// accept() from one that closed through reject(), and both from one that only sent a signal. The
// two getters open protected members to the checks.
class CountingDialog : public CBaseDialog {
public:
    using CBaseDialog::CBaseDialog;
    void accept() override
    {
        ++accepts;
        CBaseDialog::accept();
    }
    void reject() override
    {
        ++rejects;
        CBaseDialog::reject();
    }
    QGridLayout* OuterLayout() const { return m_pgridBaseDialog; }
    QFrame* BottomFrame() const { return m_pBottomFrame; }
    int accepts = 0;
    int rejects = 0;
};

// The dialog is really shown, as the mouse and key tests need an exposed window. The screens and
// the prepared answers are static and shared by the whole program, so TearDown resets them, or one
// test's values would reach the next.
class DialogFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    void TearDown() override
    {
        CScreenProvider::ResetScreens();
        CModalSeam::Clear();
    }

    CountingDialog dialog;
};

TEST_F(DialogFixture, DefaultForm)
{
    EXPECT_EQ(dialog.objectName(), QStringLiteral("CBaseDialogClass"));
    EXPECT_EQ(dialog.size(), QSize(436, 327));
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dialog.GetOkBtn()->text(), QStringLiteral("Confirm"));
    EXPECT_EQ(dialog.GetCancelBtn()->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(dialog.GetLeftBtn()->text(), QStringLiteral("Online Devices"));
    // isHidden() tells the button's own state, whether or not the dialog around it is on screen.
    EXPECT_TRUE(dialog.GetLeftBtn()->isHidden());
    EXPECT_TRUE(dialog.GetCloseBtn()->isHidden());
    EXPECT_FALSE(dialog.GetOkBtn()->isHidden());
    EXPECT_FALSE(dialog.GetCancelBtn()->isHidden());
    EXPECT_EQ(dialog.GetCloseBtn()->size(), QSize(20, 20));
    EXPECT_EQ(dialog.GetCloseBtn()->focusPolicy(), Qt::NoFocus);
    EXPECT_NE(dialog.GetCentralFrame(), nullptr);
    EXPECT_TRUE(dialog.styleSheet().contains(QStringLiteral(":/images/Dialog/dialog_bg.png) 58 58 58 58")));
    EXPECT_EQ(dialog.OuterLayout()->contentsMargins(), QMargins(4, 3, 4, 5));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Dialog"));
    // Rounded corners.
    EXPECT_FALSE(dialog.mask().contains(QPoint(0, 0)));
    // The corner radius is only 2, so (0, 0) is cut off while (0, 10), on the straight left edge,
    // stays inside the mask.
    EXPECT_TRUE(dialog.mask().contains(QPoint(0, 10)));
    EXPECT_EQ(dialog.mask(), PublicControlFunc::GetRoundRegion(dialog.rect(), 2));
}

// These dialogs are never shown, so isVisible() would be false for each button. The checks go by
// isHidden() and by the style sheet.
TEST(DialogFormTest, VariantsOfTheButtonRow)
{
    CountingDialog noRow(nullptr, false, true, true, false, true);
    EXPECT_TRUE(noRow.BottomFrame()->isHidden());
    EXPECT_EQ(noRow.OuterLayout()->contentsMargins(), QMargins(4, 0, 4, 4));
    EXPECT_TRUE(noRow.styleSheet().contains(QStringLiteral("dialog_bg2.png) 34 5 16 5")));
    EXPECT_TRUE(noRow.styleSheet().contains(QStringLiteral("border-width: 34px 5px 16px 5px")));

    CountingDialog yesNo(nullptr, true, true, true, true, false);
    EXPECT_EQ(yesNo.GetOkBtn()->text(), QStringLiteral("Yes"));
    EXPECT_EQ(yesNo.GetCancelBtn()->text(), QStringLiteral("No"));
    EXPECT_FALSE(yesNo.GetLeftBtn()->isHidden());

    CountingDialog cancelOnly(nullptr, true, false, true, false, true);
    EXPECT_TRUE(cancelOnly.GetOkBtn()->isHidden());
    EXPECT_FALSE(cancelOnly.GetCancelBtn()->isHidden());

    // Hiding the row later switches to the third background and leaves the margins and the left button.
    yesNo.ShowButtonBar(false);
    EXPECT_TRUE(yesNo.GetOkBtn()->isHidden());
    EXPECT_TRUE(yesNo.GetCancelBtn()->isHidden());
    EXPECT_TRUE(yesNo.BottomFrame()->isHidden());
    EXPECT_FALSE(yesNo.GetLeftBtn()->isHidden());
    EXPECT_TRUE(yesNo.styleSheet().contains(QStringLiteral("border-width: 34px 6px 16px 6px")));
    EXPECT_EQ(yesNo.OuterLayout()->contentsMargins(), QMargins(4, 3, 4, 5));
    yesNo.ShowButtonBar(true);
    EXPECT_FALSE(yesNo.GetOkBtn()->isHidden());
    EXPECT_TRUE(yesNo.styleSheet().contains(QStringLiteral("dialog_bg.png")));
}

// A click on OK and the Return and Enter keys take the same path. With auto accept off each sends
// the signal and the dialog stays open, giving 3 signals. With it on the dialog accepts instead of
// signalling, so the count stays at 3.
TEST_F(DialogFixture, OkAcceptsOrSignals)
{
    QSignalSpy ok(&dialog, &CBaseDialog::ClickedOKBtnSig);
    dialog.SetOkBtnAutoAccept(false);
    QTest::mouseClick(dialog.GetOkBtn(), Qt::LeftButton);
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(ok.count(), 2);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.accepts, 0);

    QTest::keyClick(&dialog, Qt::Key_Enter);
    EXPECT_EQ(ok.count(), 3);

    dialog.SetOkBtnAutoAccept(true);
    QTest::mouseClick(dialog.GetOkBtn(), Qt::LeftButton);
    EXPECT_EQ(dialog.accepts, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(ok.count(), 3);
}

// QDialog itself rejects on Escape, so the dialog has to stop the key before the base class sees
// it.
TEST_F(DialogFixture, EscapeNeverCloses)
{
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.rejects, 0);
    // The key is now sent to a child. A button does not use Escape and passes it on to its parent,
    // so the dialog must stop it on this way too.
    dialog.GetCancelBtn()->setFocus();
    QTest::keyClick(dialog.GetCancelBtn(), Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
}

// The keys ask whether the OK button is enabled, not whether it can be seen. A dialog without a
// visible OK button can still be confirmed by key, and disabling the button is what blocks that.
TEST_F(DialogFixture, ReturnGoesThroughAHiddenOkButUnlessDisabled)
{
    dialog.SetOkBtnVisible(false);
    dialog.SetOkBtnEnable(false);
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    dialog.SetOkBtnEnable(true);
    QTest::keyClick(&dialog, Qt::Key_Select);
    EXPECT_EQ(dialog.accepts, 1);
    EXPECT_FALSE(dialog.isVisible());
}

// Each button has an auto flag that chooses between closing the dialog and sending a signal. The
// signal counts stay at 1 when the flag is turned on, so one click never does both.
TEST_F(DialogFixture, CancelCloseAndLeftButtons)
{
    QSignalSpy cancel(&dialog, &CBaseDialog::ClickedCancleBtnSig);
    QSignalSpy close(&dialog, &CBaseDialog::ClickedCloseBtnSig);
    QSignalSpy left(&dialog, &CBaseDialog::SignalLeftBtnClicked);

    dialog.SetLeftBtnVisible(true);
    dialog.SetLeftBtnText(QStringLiteral("Search"));
    QTest::mouseClick(dialog.GetLeftBtn(), Qt::LeftButton);
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(dialog.GetLeftBtn()->text(), QStringLiteral("Search"));

    dialog.SetCancleBtnAutoReject(false);
    QTest::mouseClick(dialog.GetCancelBtn(), Qt::LeftButton);
    EXPECT_EQ(cancel.count(), 1);
    EXPECT_TRUE(dialog.isVisible());

    dialog.SetCloseBtnVisible(true);
    dialog.SetCloseBtnAutoClose(false);
    QTest::mouseClick(dialog.GetCloseBtn(), Qt::LeftButton);
    EXPECT_EQ(close.count(), 1);
    EXPECT_TRUE(dialog.isVisible());

    // Closing a dialog goes through reject(), as QDialog does.
    dialog.SetCloseBtnAutoClose(true);
    QTest::mouseClick(dialog.GetCloseBtn(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(close.count(), 1);
    EXPECT_EQ(dialog.rejects, 1);

    // The close button has hidden the dialog, so it is shown again before the next click. The
    // reject count then goes from 1 to 2.
    dialog.show();
    dialog.SetCancleBtnAutoReject(true);
    QTest::mouseClick(dialog.GetCancelBtn(), Qt::LeftButton);
    EXPECT_EQ(dialog.rejects, 2);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(DialogFixture, DragBandAndTaskBar)
{
    // The usable area is 40 pixels shorter than the screen, so a task bar covers the rows 860 to
    // 899.
    CScreenProvider::SetScreens({{QRect(0, 0, 1600, 900), QRect(0, 0, 1600, 860)}});
    dialog.move(100, 100);
    const QPoint start = dialog.pos();

    // Below the band: no drag.
    QTest::mousePress(&dialog, Qt::LeftButton, {}, QPoint(50, 33));
    QTest::mouseMove(&dialog, QPoint(150, 133));
    // The event is built by hand so that it carries the held left button and an exact global
    // position, which the drag works from.
    QMouseEvent moveBelow(QEvent::MouseMove, QPointF(150, 133), QPointF(dialog.mapToGlobal(QPoint(150, 133))),
                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &moveBelow);
    QTest::mouseRelease(&dialog, Qt::LeftButton, {}, QPoint(150, 133));
    EXPECT_EQ(dialog.pos(), start);

    // In the band: the dialog follows the mouse.
    QTest::mousePress(&dialog, Qt::LeftButton, {}, QPoint(50, 32));
    // The target is the pressed point moved by (200, 150). The dialog keeps the pressed point
    // under the mouse, so it moves by the same distance, from (100, 100) to (300, 250).
    const QPoint global = start + QPoint(50, 32) + QPoint(200, 150);
    QMouseEvent move(QEvent::MouseMove, QPointF(dialog.mapFromGlobal(global)), QPointF(global), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &move);
    EXPECT_EQ(dialog.pos(), start + QPoint(200, 150));

    // Over the task bar the point stops at the bottom of the usable area.
    const QPoint overBar(700, 880);
    QMouseEvent bar(QEvent::MouseMove, QPointF(dialog.mapFromGlobal(overBar)), QPointF(overBar), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &bar);
    // The mouse is at y = 880, but the point is held at 859, the last usable row. Less the pressed
    // point (50, 32), the dialog stands at (650, 827), so its title band stays within reach.
    EXPECT_EQ(dialog.pos(), QPoint(700, 859) - QPoint(50, 32));

    QTest::mouseRelease(&dialog, Qt::LeftButton, {}, dialog.mapFromGlobal(overBar));
    const QPoint after = dialog.pos();
    // The release must end the drag. This move has no button down and lies 90 pixels to the side,
    // so a drag still going on would shift the dialog.
    QMouseEvent loose(QEvent::MouseMove, QPointF(10, 10), QPointF(dialog.mapToGlobal(QPoint(10, 10)) + QPoint(90, 0)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &loose);
    EXPECT_EQ(dialog.pos(), after);
}

// The layout is made by the first widget that is accepted, not by the refused null. A second
// widget does not replace the first but joins it in the same layout. The central frame becomes
// their parent, so the labels are deleted with the dialog.
TEST_F(DialogFixture, CentralWidgetsShareOneLayout)
{
    EXPECT_FALSE(dialog.SetCentralWidget(nullptr));
    EXPECT_EQ(dialog.GetCentralFrame()->layout(), nullptr);
    auto* first = new QLabel(QStringLiteral("one"));
    auto* second = new QLabel(QStringLiteral("two"));
    EXPECT_TRUE(dialog.SetCentralWidget(first));
    QLayout* layout = dialog.GetCentralFrame()->layout();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_TRUE(dialog.SetCentralWidget(second));
    EXPECT_EQ(dialog.GetCentralFrame()->layout(), layout);
    EXPECT_EQ(layout->count(), 2);
    EXPECT_EQ(first->parentWidget(), dialog.GetCentralFrame());
}

TEST_F(DialogFixture, TitleText)
{
    dialog.SetTitle(QStringLiteral("Add Decoder"));
    EXPECT_EQ(dialog.GetTitle(), QStringLiteral("Add Decoder"));
    EXPECT_EQ(dialog.GetTitleWidget()->GetTitle(), QStringLiteral("Add Decoder"));
}

TEST(TitleWidgetTest, AlignmentColourAndElidedText)
{
    CTitleWidget title;
    EXPECT_EQ(title.GetTextAlignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(title.GetTextColor(), QColor(Qt::white));
    // Word wrap is a text flag and not an alignment. It is passed in with the alignment bits and
    // has to be dropped, or it would change how the title is drawn.
    title.SetTextAlignment(Qt::Alignment(int(Qt::AlignLeft | Qt::AlignTop) | Qt::TextWordWrap));
    EXPECT_EQ(title.GetTextAlignment(), Qt::AlignLeft | Qt::AlignTop);
    title.SetTextColor(QColor(10, 20, 30));
    EXPECT_EQ(title.GetTextColor(), QColor(10, 20, 30));

    // A title wider than the bar is drawn elided at its right end.
    title.SetTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    title.resize(80, 30);
    const QString text = QStringLiteral("A rather long dialog title that cannot fit");
    title.SetTitle(text);
    QImage drawn(title.size(), QImage::Format_ARGB32);
    drawn.fill(Qt::black);
    // Empty render flags leave out the window background, so only what the title paints itself
    // lands on the black image.
    title.render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());
    QImage expected(title.size(), QImage::Format_ARGB32);
    expected.fill(Qt::black);
    {
        QPainter painter(&expected);
        painter.setFont(title.font());
        painter.setPen(QColor(10, 20, 30));
        const QString elided = title.fontMetrics().elidedText(text, Qt::ElideRight, 80);
        EXPECT_TRUE(elided.endsWith(QChar(0x2026)));
        painter.drawText(title.rect(), Qt::AlignHCenter | Qt::AlignVCenter, elided);
    }
    EXPECT_EQ(drawn, expected);
}

class HostedFrame : public CMutiroleDialog {
public:
    using CMutiroleDialog::CMutiroleDialog;
    void DialogCloseSlot() override
    {
        ++closes;
        CMutiroleDialog::DialogCloseSlot();
    }
    int closes = 0;
};

TEST(MutiroleDialogTest, RunsInItsHostDialogThroughTheSeam)
{
    QWidget parent;
    HostedFrame frame;
    frame.resize(300, 200);
    EXPECT_EQ(frame.GetHostDialog(), nullptr);
    frame.MoveTo(5, 6);
    EXPECT_EQ(frame.pos(), QPoint(5, 6));
    EXPECT_EQ(frame.GetWidth(), 300);

    // Without a parent the call does nothing: no host dialog is made and the seam is not asked.
    frame.ShowInDialog(nullptr, QStringLiteral("ignored"));
    EXPECT_EQ(frame.GetHostDialog(), nullptr);

    // Running a modal dialog would block the test, so an answer is prepared first. The call then
    // returns it at once, and the host is made but not shown.
    CModalSeam::PushAnswer(int(QDialog::Accepted));
    EXPECT_EQ(frame.ExecInDialog(&parent, QStringLiteral("Settings")), int(QDialog::Accepted));
    CBaseDialog* host = frame.GetHostDialog();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetTitle(), QStringLiteral("Settings"));
    EXPECT_EQ(host->size(), QSize(300, 200));
    EXPECT_EQ(host->parentWidget(), &parent);
    EXPECT_EQ(frame.parentWidget(), host->GetCentralFrame());
    EXPECT_FALSE(host->isVisible());
    EXPECT_EQ(frame.GetWidth(), 300);

    // The host's close button reaches the frame's slot.
    CModalSeam::PushHandler([](QDialog* dialog) {
        auto* base = static_cast<CBaseDialog*>(dialog);
        base->SetCloseBtnVisible(true);
        QTest::mouseClick(base->GetCloseBtn(), Qt::LeftButton);
        return QVariant();
    });
    frame.ShowInDialog(&parent, QStringLiteral("Again"));
    // The host is made once and used again by the second call. The frame is not added twice, so
    // the layout still holds one widget.
    EXPECT_EQ(frame.GetHostDialog(), host);
    EXPECT_EQ(frame.closes, 1);
    EXPECT_EQ(host->GetCentralFrame()->layout()->count(), 1);
    // The two calls with a parent were recorded, while the ignored one without a parent left no
    // entry.
    EXPECT_EQ(CModalSeam::Asked().size(), 2);
    CModalSeam::Clear();
}

TEST(MutiroleDialogTest, ModelessAndKeys)
{
    QWidget parent;
    auto* frame = new HostedFrame;
    QPointer<HostedFrame> guard(frame);
    frame->ShowModelessInDialog(&parent, QStringLiteral("Live"), 320, 240);
    CBaseDialog* host = frame->GetHostDialog();
    ASSERT_NE(host, nullptr);
    QPointer<CBaseDialog> hostGuard(host);
    EXPECT_TRUE(host->isVisible());
    EXPECT_EQ(host->size(), QSize(320, 240));
    EXPECT_FALSE(host->GetCloseBtn()->isHidden());
    EXPECT_TRUE(host->GetOkBtn()->isHidden());
    // Once the frame sits in a host, MoveTo() moves the host. Without one it moves the frame
    // itself, as the test above shows.
    frame->MoveTo(40, 50);
    EXPECT_EQ(host->pos(), QPoint(40, 50));

    QTest::keyClick(frame, Qt::Key_Escape);
    EXPECT_TRUE(host->isVisible());
    // Return on the frame accepts the host dialog, while Escape before it had no effect.
    QTest::keyClick(frame, Qt::Key_Return);
    EXPECT_FALSE(host->isVisible());
    EXPECT_EQ(host->result(), QDialog::Accepted);

    // The frame takes its host dialog with it.
    delete frame;
    EXPECT_TRUE(hostGuard.isNull());
}

// This is the opposite order of the test before: the parent deletes the host, and the host deletes
// the frame as its child. The frame's destructor must not delete a host that is already being
// destroyed, and the test must not delete the frame again.
TEST(MutiroleDialogTest, HostDestroyedFirstTakesTheFrame)
{
    auto* parent = new QWidget;
    auto* frame = new HostedFrame;
    QPointer<HostedFrame> guard(frame);
    frame->ShowModelessInDialog(parent, QStringLiteral("Live"), 200, 100);
    delete parent;
    EXPECT_TRUE(guard.isNull());
}

// Before the frame is first shown there is no host to accept, so the key handling has to cope with
// a null host and must not create one.
TEST(MutiroleDialogTest, KeysWithoutHostDoNothing)
{
    HostedFrame frame;
    QTest::keyClick(&frame, Qt::Key_Return);
    QTest::keyClick(&frame, Qt::Key_Escape);
    EXPECT_EQ(frame.GetHostDialog(), nullptr);
}

// The seam is a static queue in front of the real question. When the queue is empty the real
// function runs and nothing is recorded. Otherwise the next entry answers and the question's name
// is noted.
TEST(ModalSeamTest, PreparedAnswersComeFirst)
{
    CModalSeam::Clear();
    bool realAsked = false;
    auto real = [&realAsked] {
        realAsked = true;
        return QVariant(QStringLiteral("real"));
    };
    EXPECT_EQ(CModalSeam::Ask(QStringLiteral("pick"), real).toString(), QStringLiteral("real"));
    EXPECT_TRUE(realAsked);
    EXPECT_TRUE(CModalSeam::Asked().isEmpty());

    realAsked = false;
    // Answers are used in the order they were pushed, whatever the question: the path goes to the
    // file question and the rejection to the dialog that is run after it.
    CModalSeam::PushAnswer(QStringLiteral("/tmp/a.xml"));
    CModalSeam::PushAnswer(int(QDialog::Rejected));
    EXPECT_EQ(CModalSeam::PendingAnswers(), 2);
    EXPECT_EQ(CModalSeam::Ask(QStringLiteral("getOpenFileName"), real).toString(), QStringLiteral("/tmp/a.xml"));
    EXPECT_FALSE(realAsked);

    CBaseDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Question"));
    EXPECT_EQ(CModalSeam::Exec(&dialog), int(QDialog::Rejected));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(CModalSeam::Asked(), QStringList({QStringLiteral("getOpenFileName"), QStringLiteral("Question")}));

    // A handler drives the dialog; its own closing decides the result.
    CModalSeam::PushHandler([](QDialog* d) {
        EXPECT_TRUE(d->isVisible());
        QTest::mouseClick(static_cast<CBaseDialog*>(d)->GetOkBtn(), Qt::LeftButton);
        return QVariant(int(QDialog::Rejected));
    });
    EXPECT_EQ(CModalSeam::Exec(&dialog), int(QDialog::Accepted));
    EXPECT_EQ(CModalSeam::PendingAnswers(), 0);
    // There is no dialog to run, so the answer is Rejected, and the queue is empty by then.
    EXPECT_EQ(CModalSeam::Exec(nullptr), int(QDialog::Rejected));
    CModalSeam::Clear();
    EXPECT_TRUE(CModalSeam::Asked().isEmpty());
}

class Frame : public CBaseFrame {
public:
    using CBaseFrame::CBaseFrame;
    int GetFrameType() override { return 13; }
    void ApplyManageRight() override { ++applied; }
    int applied = 0;
};

TEST(BaseFrameTest, FlagAndHooks)
{
    Frame frame(nullptr);
    // The calls go through the base pointer, as a caller that knows only CBaseFrame would make
    // them, so they also prove that the overrides are reached.
    CBaseFrame* base = &frame;
    EXPECT_FALSE(base->GetFrameFlag());
    base->SetFrameFlag(true);
    EXPECT_TRUE(base->GetFrameFlag());
    EXPECT_EQ(base->GetFrameType(), 13);
    base->ApplyManageRight();
    EXPECT_EQ(frame.applied, 1);
    EXPECT_TRUE(base->FrameQuery1());
    EXPECT_TRUE(base->FrameQuery2());
    // The base hooks have no result to check. Calling them shows that a frame that overrides none
    // of them can still be used.
    base->FrameHook1();
    base->FrameHook2();
    base->FrameHook3();
    base->FrameHook4();
}

TEST(BaseFrameTest, ApplyManageRightDoesNothingInTheBase)
{
    // This frame leaves ApplyManageRight() alone, so the call runs the base version, which must
    // not disable the frame.
    struct PlainFrame : CBaseFrame {
        using CBaseFrame::CBaseFrame;
        int GetFrameType() override { return 6; }
    };
    PlainFrame frame(nullptr);
    frame.setEnabled(true);
    static_cast<CBaseFrame&>(frame).ApplyManageRight();
    EXPECT_TRUE(frame.isEnabled());
    EXPECT_EQ(frame.GetFrameType(), 6);
}

}  // namespace
