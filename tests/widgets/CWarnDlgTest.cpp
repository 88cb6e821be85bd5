// Message boxes: the answers of a question, the width and height the box takes for its
// text, messages shown as plain text, and messages posted from another thread.
#include "KitTestSupport.h"

#include "widgets/CModalSeam.h"
#include "widgets/CPushButton.h"
#include "widgets/CScreenProvider.h"
#include "widgets/CWarnDlg.h"
#include "widgets/CWarnInfoDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QThread>

#include <string>
#include <thread>
#include <vector>

namespace {

// Runs the message boxes without a user. A test queues a handler or a plain answer in CModalSeam
// and then calls a function that asks; the handler receives the open dialog, inspects it or
// presses a button, and the function returns the result. Most sizing tests skip that path, call
// FitWidthToText, SetContent or show on a CWarnDlg themselves and compare its geometry. The queue
// and the screen list are shared between tests, so the queue is cleared before and after each one
// and the screens are reset afterwards.
class WarnDlgTest : public ::testing::Test {
protected:
    void SetUp() override { CModalSeam::Clear(); }
    void TearDown() override
    {
        CModalSeam::Clear();
        CScreenProvider::ResetScreens();
    }

    QWidget m_parent;
};

TEST_F(WarnDlgTest, QuestionAnswersOkCancelCloseAndRefusesANullParent)
{
    struct Case {
        const char* what;
        std::function<void(CWarnDlg*)> press;
        int answer;
    };
    const std::vector<Case> cases = {
        {"OK", [](CWarnDlg* d) { d->GetOkBtn()->click(); }, 1},
        {"Cancel", [](CWarnDlg* d) { d->GetCancelBtn()->click(); }, 0},
        {"title bar close", [](CWarnDlg* d) { d->GetCloseBtn()->click(); }, 0},
    };
    for (const Case& c : cases) {
        bool buttonsShown = false;
        CModalSeam::PushHandler([&](QDialog* dialog) {
            auto* box = qobject_cast<CWarnDlg*>(dialog);
            EXPECT_NE(box, nullptr);
            if (!box) return QVariant();
            // Read before the press, since the press hides the box and its buttons with it.
            buttonsShown = box->GetOkBtn()->isVisible() && box->GetCancelBtn()->isVisible();
            c.press(box);
            // Leaving the box by any button hides it; the seam then takes the result in force.
            return QVariant(-5);
        });
        EXPECT_EQ(ShowWarnDialog(QStringLiteral("Title"), QStringLiteral("Delete it?"), &m_parent), c.answer) << c.what;
        EXPECT_TRUE(buttonsShown) << c.what;
    }
    EXPECT_EQ(CModalSeam::PendingAnswers(), 0);

    CModalSeam::PushAnswer(1);
    // Without a parent both functions give -1, which differs from the 1 for OK and the 0 for
    // Cancel.
    EXPECT_EQ(ShowWarnDialog(QStringLiteral("Title"), QStringLiteral("Text"), nullptr), -1);
    EXPECT_EQ(ShowWarnMessage(QStringLiteral("Title"), QStringLiteral("Text"), nullptr), -1);
    // Nothing was shown: the answer is still queued.
    EXPECT_EQ(CModalSeam::PendingAnswers(), 1);
}

TEST_F(WarnDlgTest, ParentDestroyedWhileTheBoxAsksEndsItWithoutConsent)
{
    // A queued device event run by the box's own loop may destroy the window the box stands over.
    struct Case {
        const char* what;
        // The answer the caller gets (a posted message has none).
        std::function<int(QWidget*)> ask;
    };
    const std::vector<Case> cases = {
        {"question", [](QWidget* p) { return ShowWarnDialog(QStringLiteral("T"), QStringLiteral("Delete it?"), p); }},
        {"message", [](QWidget* p) { return ShowWarnMessage(QStringLiteral("T"), QStringLiteral("Done."), p); }},
        {"posted message",
         [](QWidget* p) {
             CWarnInfoDlg::SetParentWidget(p);
             // Called on the GUI thread here, the message is shown before PostMsgInfo returns: the
             // checks that follow run no event loop of their own.
             CWarnInfoDlg::Instance()->PostMsgInfo(QStringLiteral("T"), QStringLiteral("Log"));
             return 0;
         }},
    };
    for (const Case& c : cases) {
        QPointer<QWidget> parent(new QWidget);
        QPointer<QDialog> asked;
        CModalSeam::PushHandler([&](QDialog* dialog) {
            // Kept in a QPointer, which turns null when the box is destroyed along with its
            // parent.
            asked = dialog;
            delete parent.data();
            // The caller must get 0 in spite of this Accepted, because an answer given after the
            // parent is gone does not count as consent.
            return QVariant(QDialog::Accepted);
        });
        EXPECT_EQ(c.ask(parent), 0) << c.what;
        EXPECT_TRUE(parent.isNull()) << c.what;
        EXPECT_TRUE(asked.isNull()) << c.what;
        EXPECT_EQ(CModalSeam::PendingAnswers(), 0) << c.what;
    }
    // The last case set the shared parent to a widget that has since been deleted.
    CWarnInfoDlg::SetParentWidget(nullptr);
}

TEST_F(WarnDlgTest, MessageHasNoButtonRow)
{
    // Starts as true, so the check below also fails if the handler does not run.
    bool okShown = true;
    CModalSeam::PushHandler([&](QDialog* dialog) {
        okShown = static_cast<CWarnDlg*>(dialog)->GetOkBtn()->isVisible();
        return QVariant();
    });
    EXPECT_EQ(ShowWarnMessage(QStringLiteral("Note"), QStringLiteral("Done."), &m_parent), 0);
    EXPECT_FALSE(okShown);
}

TEST_F(WarnDlgTest, WidthFollowsTheTextBetweenMinimumAndMaximum)
{
    // A screen wider than the box's maximum width.
    CScreenProvider::SetScreens({{QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 984)}});
    CWarnDlg dialog(&m_parent);
    const QFontMetrics metrics = dialog.GetBrowser()->fontMetrics();
    // The browser takes the advance of the text plus 15. The box adds 10 and 12 to that and stays
    // between 300 and 1024, so a text measuring 610 gives a box of 632.
    const auto measured = [&](const QString& text) { return metrics.horizontalAdvance(text) + 15; };

    // Texts of a few pixels, of about 600 and of about 2000 pixels in the browser's font.
    QString mid;
    while (measured(mid) < 600)
        mid += QLatin1Char('m');
    QString wide;
    while (measured(wide) < 2000)
        wide += QStringLiteral("word ");
    // The bounds are the box limits less 12: 1024 - 12 and 300 - 12. Between them the width
    // follows the text and neither limit acts.
    ASSERT_LT(measured(mid) + 10, 1012);
    ASSERT_GT(measured(mid) + 10, 288);

    struct Case {
        QString text;
        int boxWidth;
        int browserWidth;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("Hi"), 300, measured(QStringLiteral("Hi"))},
        {mid, measured(mid) + 10 + 12, measured(mid)},
        {wide, 1024, 1002},
    };
    for (const Case& c : cases) {
        dialog.FitWidthToText(c.text);
        EXPECT_EQ(dialog.width(), c.boxWidth) << c.text.size();
        EXPECT_EQ(dialog.height(), 225);
        EXPECT_EQ(dialog.GetBrowser()->width(), c.browserWidth) << c.text.size();
    }
    // Here the browser follows the box and not the text: 400 - 10 = 390.
    dialog.resize(400, 225);
    dialog.FitWidthToDialog();
    EXPECT_EQ(dialog.GetBrowser()->width(), 390);
}

// The widest single line sets the width. Thirty short lines need no more room than one, and the
// empty lines made by breaks at either end add nothing.
TEST_F(WarnDlgTest, EachLineOfTheTextIsMeasuredOnItsOwn)
{
    CWarnDlg dialog(&m_parent);
    const QFontMetrics metrics = dialog.GetBrowser()->fontMetrics();
    const auto measured = [&](const QString& text) { return metrics.horizontalAdvance(text) + 15; };
    const QString shortLine = QStringLiteral("Decoder offline");
    QString longLine;
    while (measured(longLine) < 500)
        longLine += QLatin1Char('m');
    // No screen is set up in this test, so the long line must first be shown to fit the primary
    // one; otherwise the screen and not the text could limit the width.
    ASSERT_LT(measured(longLine) + 10, QGuiApplication::primaryScreen()->availableGeometry().width() - 12);

    struct Case {
        const char* what;
        QString text;
        int boxWidth;
        int browserWidth;
    };
    const std::vector<Case> cases = {
        {"thirty short lines", QStringList(30, shortLine).join(QLatin1Char('\n')), 300, measured(shortLine)},
        {"line breaks around one line", QStringLiteral("\n") + shortLine + QStringLiteral("\n"), 300,
         measured(shortLine)},
        {"a long line among short ones", shortLine + QStringLiteral("\n") + longLine + QStringLiteral("\n") + shortLine,
         measured(longLine) + 10 + 12, measured(longLine)},
    };
    for (const Case& c : cases) {
        dialog.FitWidthToText(c.text);
        EXPECT_EQ(dialog.width(), c.boxWidth) << c.what;
        EXPECT_EQ(dialog.GetBrowser()->width(), c.browserWidth) << c.what;
    }
}

// Messages too long for the screen: the box takes at most the screen's available area, its
// buttons stay on it, and the text scrolls inside the box.
TEST_F(WarnDlgTest, LongMessageFitsTheScreenAndItsTextScrolls)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The parent stands near the lower left corner of the area, so a tall box placed around it
    // would leave the screen unless it is moved.
    m_parent.setGeometry(area.x() + 100, area.bottom() - 200, 300, 150);
    m_parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_parent));

    QString manyLines;
    for (int i = 0; i < 300; ++i)
        manyLines += QStringLiteral("Output %1 of decoder Hall could not be bound\n").arg(i);
    QString longParagraph;
    for (int i = 0; i < 3000; ++i)
        longParagraph += QStringLiteral("word%1 ").arg(i);
    struct Case {
        const char* what;
        QString text;
        bool linesKeepTheirBreaks;  // no line is wider than the box can be
    };
    const std::vector<Case> cases = {
        {"many lines", manyLines, true},
        {"a long paragraph", longParagraph, false},
        {"a long line, then many lines", longParagraph.left(400) + QStringLiteral("\n") + manyLines, false},
    };
    for (const Case& c : cases) {
        for (bool question : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (question ? ", question" : ", message"));
            bool asked = false;
            CModalSeam::PushHandler([&](QDialog* dialog) {
                asked = true;
                auto* box = static_cast<CWarnDlg*>(dialog);
                // Lets pending layout and resize events run before the geometry is read.
                QCoreApplication::processEvents();
                const QRect shown = box->frameGeometry();
                EXPECT_LE(shown.width(), area.width());
                EXPECT_LE(shown.height(), area.height());
                EXPECT_TRUE(area.contains(shown))
                    << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
                for (QWidget* button :
                     {static_cast<QWidget*>(box->GetOkBtn()), static_cast<QWidget*>(box->GetCancelBtn()),
                      static_cast<QWidget*>(box->GetCloseBtn())}) {
                    // A message shows no button row, and a hidden button has no place on the
                    // screen to check.
                    if (!button->isVisible()) continue;
                    EXPECT_TRUE(area.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
                        << button->objectName().toStdString();
                }
                EXPECT_EQ(box->GetOkBtn()->isVisible(), question);

                // The text lies inside the central frame and scrolls there.
                QTextBrowser* browser = box->GetBrowser();
                EXPECT_TRUE(box->GetCentralFrame()->rect().contains(browser->geometry()));
                EXPECT_TRUE(browser->verticalScrollBar()->isVisible());
                EXPECT_GT(browser->verticalScrollBar()->maximum(), 0);
                EXPECT_FALSE(browser->horizontalScrollBar()->isVisible());
                EXPECT_EQ(browser->toPlainText(), c.text);
                if (c.linesKeepTheirBreaks) {
                    // Room for the scroll bar: no line wraps.
                    int lines = 0;
                    // Each block is one line of the source text, and its layout counts the rows it
                    // was drawn on. With 300 line breaks there are 301 blocks, the last one empty,
                    // so a line wrapped once would give 302.
                    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
                        lines += block.layout()->lineCount();
                    EXPECT_EQ(lines, c.text.count(QLatin1Char('\n')) + 1);
                }
                return QVariant(0);
            });
            CWarnDlg box(&m_parent);
            // Measured in the document's own font: no slack between the two fonts hides a wrap.
            box.GetBrowser()->setFont(QFont(QStringLiteral("Arial"), 9));
            EXPECT_EQ(question ? box.ExecQuestion(QStringLiteral("Title"), c.text)
                               : box.ExecMessage(QStringLiteral("Title"), c.text),
                      0);
            EXPECT_TRUE(asked);
        }
    }
}

TEST_F(WarnDlgTest, TallTextMakesTheBoxTallerAndPutsTheTextBelowTheTop)
{
    CWarnDlg dialog(&m_parent);
    QString text;
    for (int i = 0; i < 30; ++i)
        text += QStringLiteral("line %1\n").arg(i);
    // As ExecMessage does: width, content, then the box is shown.
    dialog.FitWidthToText(QStringLiteral("line 00"));
    dialog.SetContent(QStringLiteral("Title"), text);
    // Gives the frame its height before the box is shown. Showing makes the box grow, and the test
    // needs the sizes from before that.
    dialog.layout()->activate();
    const int frameHeight = dialog.GetCentralFrame()->height();
    const int boxHeight = dialog.height();
    dialog.show();
    QCoreApplication::processEvents();

    QTextBrowser* browser = dialog.GetBrowser();
    const int needed = int(browser->document()->size().height() + 10.0);
    ASSERT_GT(needed, frameHeight);
    EXPECT_EQ(browser->height(), needed);
    // The box grows by what the text lacks in the frame plus 30, which leaves 15 above and 15
    // below. With a frame of 130, a need of 500 and a box of 225 the result is 625.
    EXPECT_EQ(dialog.height(), boxHeight + needed - frameHeight + 30);
    EXPECT_EQ(browser->y(), 15);
    EXPECT_EQ(browser->x(), dialog.GetCentralFrame()->width() / 2 - browser->width() / 2);
}

TEST_F(WarnDlgTest, ShortTextIsCentredInTheFrame)
{
    CWarnDlg dialog(&m_parent);
    dialog.FitWidthToText(QStringLiteral("short"));
    dialog.SetContent(QStringLiteral("Title"), QStringLiteral("short"));
    dialog.show();
    QCoreApplication::processEvents();
    QTextBrowser* browser = dialog.GetBrowser();
    // Short text leaves the box at 225 and sits in the middle. The halves are cut to whole numbers
    // separately: a frame of 131 and a browser of 30 give 65 - 15 = 50.
    const int c = dialog.GetCentralFrame()->height();
    EXPECT_EQ(dialog.height(), 225);
    EXPECT_EQ(browser->height(), int(browser->document()->size().height() + 10.0));
    EXPECT_EQ(browser->y(), c / 2 - browser->height() / 2);
    EXPECT_EQ(browser->x(), dialog.GetCentralFrame()->width() / 2 - browser->width() / 2);
}

TEST_F(WarnDlgTest, MessagesAreShownAsPlainText)
{
    CWarnDlg dialog(&m_parent);
    const QString text = QStringLiteral("Decoder <b>hall</b> & <a href='http://x'>link</a>\nsecond line");
    dialog.SetContent(QStringLiteral("<i>Title</i>"), text);
    // Text read as HTML would lose its tags here; getting it back unchanged shows that they were
    // kept as characters.
    EXPECT_EQ(dialog.GetBrowser()->toPlainText(), text);
    EXPECT_EQ(dialog.GetTitle(), QStringLiteral("<i>Title</i>"));
    EXPECT_FALSE(dialog.GetBrowser()->openLinks());
    // toHtml writes a literal opening bracket as an entity, so a match could only be a real link.
    EXPECT_EQ(dialog.GetBrowser()->document()->toHtml().count(QStringLiteral("<a ")), 0);
}

TEST_F(WarnDlgTest, ClosingHidesTheBoxWithoutDestroyingIt)
{
    auto* dialog = new CWarnDlg(&m_parent);
    QPointer<CWarnDlg> guard(dialog);
    // With this attribute an accepted close would delete the box. The box refuses the close, as
    // the false from close() shows, and only hides.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    EXPECT_FALSE(dialog->close());
    // Deferred deletes wait for the event loop, so they are run here before the guard is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(guard);
    EXPECT_FALSE(dialog->isVisible());
    delete dialog;
}

TEST_F(WarnDlgTest, PostedMessagesAreShownOnTheGuiThread)
{
    CWarnInfoDlg::SetParentWidget(&m_parent);
    EXPECT_EQ(CWarnInfoDlg::GetParentWidget(), &m_parent);
    QString shownText;
    QThread* shownOn = nullptr;
    QWidget* shownOver = nullptr;
    CModalSeam::PushHandler([&](QDialog* dialog) {
        shownText = static_cast<CWarnDlg*>(dialog)->GetBrowser()->toPlainText();
        shownOver = dialog->parentWidget();
        shownOn = QThread::currentThread();
        return QVariant();
    });
    // From another thread the message is only queued. join waits while no GUI events run, so a
    // call that waited for the box would not finish; the text is still empty afterwards.
    std::thread poster([] { CWarnInfoDlg::Instance()->PostMsgInfo(QStringLiteral("Log"), QStringLiteral("a <b> c")); });
    poster.join();
    EXPECT_TRUE(shownText.isEmpty());
    // Delivers the queued message: the box opens inside this call, on the application's thread.
    QCoreApplication::processEvents();
    EXPECT_EQ(shownText, QStringLiteral("a <b> c"));
    EXPECT_EQ(shownOn, QCoreApplication::instance()->thread());
    EXPECT_EQ(shownOver, &m_parent);
}

}  // namespace
