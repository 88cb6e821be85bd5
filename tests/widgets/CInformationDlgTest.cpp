// Notices: one shared notice in the bottom-right corner of the available screen area,
// replaced and restarted by a second call, kept open under the mouse and closed after its
// time; texts shown literally; folder links opened only for existing local folders; the
// snapshot notice; the temporary settings store.
#include "KitTestSupport.h"

#include "widgets/CInformationDlg.h"
#include "widgets/CScreenProvider.h"
#include "widgets/CSnapshotInfoWnd.h"
#include "widgets/CTemporarySettings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

// Two screens side by side for placing the notices. The available areas differ from the full ones
// at the bottom of the first (40 pixels) and at the top of the second (24 pixels). On the first
// screen a notice placed by the full height would sit 40 pixels too low and fail the position
// checks.
const QRect kScreen0(0, 0, 1920, 1080);
const QRect kAvailable0(0, 0, 1920, 1040);
const QRect kScreen1(1920, 0, 1280, 1024);
const QRect kAvailable1(1920, 24, 1280, 1000);

// Collects the visible top-level windows of type T. qobject_cast also accepts derived types, so
// asking for CInformationDlg returns snapshot notices as well; a test that opens both kinds has to
// sort them out.
template <typename T>
std::vector<T*> Shown()
{
    std::vector<T*> found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* notice = qobject_cast<T*>(w); notice && notice->isVisible()) found.push_back(notice);
    }
    return found;
}

// Gives every test the same two screens and a mouse far from the notice corner, and removes all
// notices afterwards. The notice is shared, so one left open would be reused by the next test.
class NoticeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CScreenProvider::SetScreens({{kScreen0, kAvailable0}, {kScreen1, kAvailable1}});
        // A notice under the mouse doesn't close, so the pointer is parked in the opposite corner.
        QCursor::setPos(QPoint(5, 5));
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<CInformationDlg*>(w)) w->close();
        }
        // Deferred deletions wait for an event loop that doesn't run here, so they are delivered
        // by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The openers set by tests capture local variables of the test body, which are gone by
        // now, so the opener must not outlive the test.
        CInformationDlg::SetFolderOpener(nullptr);
        CScreenProvider::ResetScreens();
    }

    // Runs the check that belongs to the end of the display time, without waiting for it. The
    // notice may be deleted on return, so callers keep it in a QPointer.
    static void RunCloseCheck(CInformationDlg* notice)
    {
        // The slot is looked up by name at run time: renaming OnClose still compiles but fails
        // here.
        ASSERT_TRUE(QMetaObject::invokeMethod(notice, "OnClose"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(NoticeTest, OneNoticeAtTheBottomRightOfTheAvailableArea)
{
    // Without a parent the notice goes to the first screen: x = 1920 - 200 = 1720 and y = 1040 -
    // 150 = 890.
    ShowInformation(QStringLiteral("Saved."), nullptr, false);
    auto shown = Shown<CInformationDlg>();
    ASSERT_EQ(shown.size(), 1u);
    CInformationDlg* notice = shown.front();
    EXPECT_EQ(notice->size(), QSize(200, 150));
    EXPECT_EQ(notice->pos(), QPoint(1920 - 200, 1040 - 150));
    EXPECT_TRUE(notice->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(notice->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(notice->GetBrowser()->toPlainText(), QStringLiteral("Saved."));
    EXPECT_EQ(notice->objectName(), QStringLiteral("CUiSnapshotInfoWnd"));
    // The picture label exists in a plain notice too, but stays hidden.
    EXPECT_FALSE(notice->findChild<QLabel*>(QStringLiteral("m_pLabelPic"))->isVisible());
    QTimer* timer = notice->GetCloseTimer();
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 3000);
}

TEST_F(NoticeTest, NoticeGoesToTheScreenOfItsParent)
{
    QWidget parent;
    // x = 2200 lies on the second screen, which spans 1920 to 3199. The notice then belongs at x =
    // 3000, y = 874, in the corner of that screen's available area.
    parent.setGeometry(2200, 300, 300, 200);
    parent.show();
    ShowInformation(QStringLiteral("On the second screen."), &parent, false);
    auto shown = Shown<CInformationDlg>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->pos(), QPoint(1920 + 1280 - 200, 24 + 1000 - 150));
    EXPECT_EQ(shown.front()->parentWidget(), &parent);
}

TEST_F(NoticeTest, SecondCallReplacesTheTextAndRestartsTheTime)
{
    ShowInformation(QStringLiteral("first"), nullptr, false);
    ASSERT_FALSE(Shown<CInformationDlg>().empty());
    QPointer<CInformationDlg> first = Shown<CInformationDlg>().front();
    // Stopping the timer first makes the last check meaningful: it can be active again only if the
    // second call restarted it.
    first->GetCloseTimer()->stop();
    ShowInformation(QStringLiteral("second"), nullptr, false);
    auto shown = Shown<CInformationDlg>();
    ASSERT_EQ(shown.size(), 1u);
    // The same window must be reused, not a new one that happens to show the new text.
    EXPECT_EQ(shown.front(), first.data());
    EXPECT_EQ(first->GetBrowser()->toPlainText(), QStringLiteral("second"));
    EXPECT_TRUE(first->GetCloseTimer()->isActive());
}

TEST_F(NoticeTest, StaysWhileTheMouseRestsOnItAndGoesAfterwards)
{
    ShowInformation(QStringLiteral("busy"), nullptr, false);
    ASSERT_FALSE(Shown<CInformationDlg>().empty());
    QPointer<CInformationDlg> notice = Shown<CInformationDlg>().front();
    QCursor::setPos(notice->frameGeometry().center());
    // Makes sure the platform really moved the pointer; otherwise the close check would rightly
    // close the notice and the test would mislead.
    ASSERT_TRUE(notice->frameGeometry().contains(QCursor::pos()));
    // With the timer stopped, an active timer after the check proves that the check itself started
    // another 3 seconds.
    notice->GetCloseTimer()->stop();
    RunCloseCheck(notice);
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->GetCloseTimer()->isActive());
    EXPECT_EQ(notice->GetCloseTimer()->interval(), 3000);

    // With the mouse away, the same check closes the notice, and the flushed deletion turns the
    // QPointer null.
    QCursor::setPos(QPoint(10, 10));
    RunCloseCheck(notice);
    EXPECT_FALSE(notice);

    // The next notice is a new one.
    ShowInformation(QStringLiteral("again"), nullptr, false);
    EXPECT_EQ(Shown<CInformationDlg>().size(), 1u);
}

TEST_F(NoticeTest, MarkupInATextIsShownAsText)
{
    // Read as rich text, the tags would vanish and &amp; would shrink to &. The plain text must
    // come back character for character.
    const QString name = QStringLiteral("Camera <b>east</b> <img src='x'> &amp; gate");
    ShowInformation(QStringLiteral("Stream %1 is off line.").arg(name), nullptr, false);
    ASSERT_FALSE(Shown<CInformationDlg>().empty());
    CInformationDlg* notice = Shown<CInformationDlg>().front();
    EXPECT_EQ(notice->GetBrowser()->toPlainText(), QStringLiteral("Stream %1 is off line.").arg(name));
    EXPECT_FALSE(notice->GetBrowser()->openExternalLinks());
}

TEST_F(NoticeTest, FolderLinkOpensOnlyAnExistingLocalFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.path() + QStringLiteral("/shots/<b>a</b>.png");
    ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/shots")));
    std::vector<QUrl> opened;
    // Stands in for the desktop's file manager: it records the address and reports success, so no
    // window opens during the test.
    CInformationDlg::SetFolderOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });

    ShowInformation(file, nullptr, true);
    ASSERT_FALSE(Shown<CInformationDlg>().empty());
    CInformationDlg* notice = Shown<CInformationDlg>().front();
    QTextBrowser* browser = notice->GetBrowser();
    EXPECT_EQ(browser->toPlainText(), file);
    EXPECT_FALSE(browser->openExternalLinks());
    // With both settings off the browser neither loads the link itself nor passes it to the
    // desktop. It only emits anchorClicked, which leaves the decision to the notice.
    EXPECT_FALSE(browser->openLinks());
    EXPECT_TRUE(browser->toHtml().contains(QUrl::fromLocalFile(dir.path() + QStringLiteral("/shots")).toString()));

    const QUrl folder = QUrl::fromLocalFile(dir.path() + QStringLiteral("/shots"));
    // Emitting the signal replaces a mouse click on the link. The handler has run when emit
    // returns, so the result can be checked at once.
    emit browser->anchorClicked(folder);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front().toLocalFile(), QDir(dir.path() + QStringLiteral("/shots")).absolutePath());

    // Not a folder, not there, not local: nothing opens.
    emit browser->anchorClicked(QUrl::fromLocalFile(dir.path() + QStringLiteral("/missing")));
    emit browser->anchorClicked(QUrl(QStringLiteral("http://example.invalid/shots")));
    emit browser->anchorClicked(QUrl::fromLocalFile(file));
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(NoticeTest, FolderLinkOfANameWithQuotesOrSignsOpensThatFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QWidget parent;
    std::vector<QUrl> opened;
    CInformationDlg::SetFolderOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    // The href the notice's document holds, as a click hands it over.
    const auto clickLink = [](QTextBrowser* browser) {
        // Goes through the text fragments of each block and fires the first link it finds. It
        // returns false if the document has none, so a missing link is told apart from a link that
        // opened nothing.
        for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (format.isAnchor()) {
                    // The address is parsed from the stored href, so a path that was badly encoded
                    // when the link was built shows up as a wrong folder.
                    emit browser->anchorClicked(QUrl(format.anchorHref()));
                    return true;
                }
            }
        }
        return false;
    };
    // An apostrophe or a double quote could end the href attribute early, # starts a URL fragment,
    // % starts an escape, and <i> could be taken for a tag. Each must survive the way from path to
    // link and back.
    for (const QString& name : {QStringLiteral("John's shots"), QStringLiteral("it''s #1 100% \"b\" <i>")}) {
        const QString folder = dir.path() + QLatin1Char('/') + name;
        // Only existing folders are opened, so the folder has to be made. The picture file in it
        // is never created, as the link leads to the folder alone.
        ASSERT_TRUE(QDir().mkpath(folder)) << name.toStdString();
        const QString file = folder + QStringLiteral("/shot.png");

        opened.clear();
        ShowInformation(file, nullptr, true);
        CInformationDlg* notice = nullptr;
        for (CInformationDlg* shown : Shown<CInformationDlg>()) {
            // In the second round the snapshot notice of the first is still open and also matches
            // CInformationDlg, so it is skipped here.
            if (!qobject_cast<CSnapshotInfoWnd*>(shown)) notice = shown;
        }
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->GetBrowser()->toPlainText(), file);
        ASSERT_TRUE(clickLink(notice->GetBrowser())) << name.toStdString();
        ASSERT_EQ(opened.size(), 1u) << name.toStdString();
        EXPECT_EQ(opened.front().toLocalFile(), folder);

        // Emptied again so that the count of 1 below belongs to the snapshot notice's link and not
        // to the one clicked before.
        opened.clear();
        ShowSnapshotInfo(file, &parent);
        auto snapshots = Shown<CSnapshotInfoWnd>();
        // Holds in the second round too, so a second snapshot for the same parent must not leave
        // two notices visible.
        ASSERT_EQ(snapshots.size(), 1u);
        ASSERT_TRUE(clickLink(snapshots.front()->GetBrowser())) << name.toStdString();
        ASSERT_EQ(opened.size(), 1u) << name.toStdString();
        EXPECT_EQ(opened.front().toLocalFile(), folder);
    }
}

TEST_F(NoticeTest, SnapshotNoticeShowsThePictureAndItsFolder)
{
    QWidget parent;
    parent.setGeometry(100, 100, 300, 200);
    parent.show();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + QStringLiteral("/snap.png");
    QImage picture(32, 24, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // A real file is needed here because the label has to show its content at the original size of
    // 32 x 24.
    ASSERT_TRUE(picture.save(path));

    ShowSnapshotInfo(path, &parent);
    auto shown = Shown<CSnapshotInfoWnd>();
    ASSERT_EQ(shown.size(), 1u);
    CSnapshotInfoWnd* notice = shown.front();
    EXPECT_EQ(notice->GetFilePath(), path);
    auto* pictureLabel = notice->findChild<QLabel*>(QStringLiteral("m_pLabelPic"));
    ASSERT_NE(pictureLabel, nullptr);
    EXPECT_TRUE(pictureLabel->isVisible());
    EXPECT_EQ(pictureLabel->pixmap().size(), QSize(32, 24));
    EXPECT_TRUE(notice->GetBrowser()->toHtml().contains(QUrl::fromLocalFile(dir.path()).toString()));
    // The parent at (100, 100) is on the first screen, so the corner is again (1720, 890).
    EXPECT_EQ(notice->pos(), QPoint(1920 - 200, 1040 - 150));

    // A missing picture shows the placeholder.
    ShowSnapshotInfo(dir.path() + QStringLiteral("/gone.png"), &parent);
    // The label pointer from the first call is read again, so this relies on the second call
    // updating the same window. The placeholder is told from the old picture by its size alone.
    EXPECT_FALSE(pictureLabel->pixmap().isNull());
    EXPECT_NE(pictureLabel->pixmap().size(), QSize(32, 24));
}

TEST(TemporarySettingsTest, EachStoreKeepsItsOwnKeysForItsLifetime)
{
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    // Set before the stores are made, so that configuration paths taken from this variable lead
    // into the temporary folder.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());

    // Held by a pointer so that it can be destroyed while the second store is still alive.
    auto first = std::make_unique<CTemporarySettings>();
    CTemporarySettings second;
    EXPECT_EQ(first->GetOrganisation(), QStringLiteral("Temporary"));
    // The organisation name is fixed, so the application name is what keeps two stores apart. With
    // equal names the two "column" values below would overwrite each other.
    EXPECT_NE(first->GetApplication(), second.GetApplication());

    first->SetValue(QStringLiteral("column"), 3);
    second.SetValue(QStringLiteral("column"), 7);
    EXPECT_EQ(first->GetValue(QStringLiteral("column")).toInt(), 3);
    EXPECT_EQ(second.GetValue(QStringLiteral("column")).toInt(), 7);
    // The second argument comes back when the key is not there.
    EXPECT_EQ(second.GetValue(QStringLiteral("missing"), 11).toInt(), 11);

    // The name has to be saved before the store goes, as it is the only way back to its scope.
    const QString firstScope = first->GetApplication();
    first.reset();
    EXPECT_EQ(second.GetValue(QStringLiteral("column")).toInt(), 7);
    CTemporarySettings look;
    // A third store is pointed at the scope of the destroyed one. Finding no value there shows
    // that the keys went with their store, while those of the second stayed.
    look.SetScope(QStringLiteral("Temporary"), firstScope);
    EXPECT_FALSE(look.GetValue(QStringLiteral("column")).isValid());

    // Clear() empties a store that stays in use, as opposed to the removal at the end of its
    // lifetime.
    second.Clear();
    EXPECT_FALSE(second.GetValue(QStringLiteral("column")).isValid());
}

}  // namespace
