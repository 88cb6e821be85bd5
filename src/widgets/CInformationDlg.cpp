/*
 * Shows a short notice that closes itself, with its text either plain or as a link to a folder.
 * ShowInformation keeps one shared notice, places it, sets link mode before the text, shows it and
 * starts the timer. SetText looks at the link mode only when it is called, so a later SetOpenLinks
 * does not change text already set. A clicked link goes through OnLinkClicked, which checks the
 * folder and passes it to the set opener or, with none set, to the desktop.
 */
#include "widgets/CInformationDlg.h"

#include "widgets/CScreenProvider.h"

#include "ui_CInformationDlg.h"

#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QTimer>

namespace {

// One opener serves the notices together. It is empty until SetFolderOpener is called, and setting
// an empty function brings back the desktop's handling.
CInformationDlg::FolderOpener& Opener()
{
    static CInformationDlg::FolderOpener s_opener;
    return s_opener;
}

}  // namespace

CInformationDlg::CInformationDlg(QWidget* parent)
    : QFrame(parent), m_ui(new Ui::CUiSnapshotInfoWnd), m_pCloseTimer(new QTimer(this)), m_bOpenLinks(false)
{
    m_ui->setupUi(this);
    SetPictureVisible(false);
    m_pCloseTimer->setSingleShot(true);
    connect(m_pCloseTimer, &QTimer::timeout, this, &CInformationDlg::OnClose);
    // Links are followed only through OnLinkClicked, never by the browser itself.
    m_ui->m_pLabelPath->setOpenLinks(false);
    m_ui->m_pLabelPath->setOpenExternalLinks(false);
    connect(m_ui->m_pLabelPath, &QTextBrowser::anchorClicked, this, &CInformationDlg::OnLinkClicked);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(200, 150);
}

// Defined here because deleting m_ui needs the full Ui class, which the header only declares.
CInformationDlg::~CInformationDlg() = default;

QTextBrowser* CInformationDlg::GetBrowser() const
{
    return m_ui->m_pLabelPath;
}

void CInformationDlg::SetPictureVisible(bool visible)
{
    m_ui->m_pLabelPic->setVisible(visible);
}

void CInformationDlg::SetOpenLinks(bool openLinks)
{
    m_bOpenLinks = openLinks;
}

void CInformationDlg::SetText(const QString& text)
{
    QTextBrowser* browser = m_ui->m_pLabelPath;
    browser->setMaximumHeight(QWIDGETSIZE_MAX);
    if (!m_bOpenLinks) {
        browser->setPlainText(text);
        return;
    }
    browser->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ShowFolderLink(text, text, QStringLiteral("background-color:transparent;border:none;color: rgb(255, 255, 255);"));
}

void CInformationDlg::ShowFolderLink(const QString& path, const QString& shown, const QString& style)
{
    // The folder is the part before the last forward slash: "/home/u/a.png" links to "/home/u". A
    // path without a slash gets an empty link, which OnLinkClicked ignores because it is no local
    // file.
    const int slash = int(path.lastIndexOf(QLatin1Char('/')));
    const QString folder = slash >= 0 ? path.left(slash) : QString();
    // The link stands in single quotes: an apostrophe of the folder's name goes encoded.
    const QString href = folder.isEmpty() ? QString()
                                          : QUrl::fromLocalFile(folder)
                                                .toString(QUrl::FullyEncoded)
                                                .replace(QLatin1Char('\''), QStringLiteral("%27"));
    // The three values go in through one arg call, which replaces the markers in a single pass.
    // With chained calls, an encoded "%20" in the link or a "%2" in a file name could be taken for
    // a marker.
    m_ui->m_pLabelPath->setHtml(
        QStringLiteral("<a href='%1' style='%2'>%3</a>").arg(href.toHtmlEscaped(), style, shown.toHtmlEscaped()));
}

QUrl CInformationDlg::FolderOf(const QString& path)
{
    if (path.isEmpty()) return QUrl();
    const QFileInfo info(path);
    if (!info.isDir()) return QUrl();
    return QUrl::fromLocalFile(info.absoluteFilePath());
}

void CInformationDlg::SetFolderOpener(const FolderOpener& opener)
{
    Opener() = opener;
}

void CInformationDlg::OnLinkClicked(const QUrl& url)
{
    // Only a local directory that exists is opened; anything else in the text is ignored.
    if (!url.isLocalFile()) return;
    // Checked at the click, since the folder may have gone since the text was set.
    const QUrl folder = FolderOf(url.toLocalFile());
    if (folder.isEmpty()) return;
    if (Opener()) {
        Opener()(folder);
    } else {
        QDesktopServices::openUrl(folder);
    }
}

void CInformationDlg::StartCloseTimer()
{
    m_pCloseTimer->start(3000);
}

void CInformationDlg::OnClose()
{
    // The timer is single-shot, so it has to be started again for another 3 seconds while the
    // mouse is over the notice.
    if (frameGeometry().contains(QCursor::pos())) {
        m_pCloseTimer->start(3000);
        return;
    }
    close();
}

void ShowInformation(const QString& text, QWidget* parent, bool openLinks)
{
    Q_ASSERT_X(!text.isEmpty(), "ShowInformation", "!strText.isEmpty()");
    // The assertion above acts only in debug builds; elsewhere an empty text shows nothing.
    if (text.isEmpty()) return;
    // The pointer clears itself when the notice is deleted, on closing or together with its
    // parent, and the next call creates a new one. The parent of a later call only picks the
    // screen; the notice keeps its first parent.
    static QPointer<CInformationDlg> s_notice;
    if (!s_notice) {
        s_notice = new CInformationDlg(parent);
        s_notice->setAttribute(Qt::WA_DeleteOnClose);
    }
    const int screen = parent ? CScreenProvider::ScreenNumberOf(parent) : 0;
    const QRect area = CScreenProvider::AvailableGeometry(screen);
    // A 1920 by 1040 area at (0, 0) puts the 200 by 150 notice at (1720, 890).
    s_notice->move(area.x() + area.width() - s_notice->width(), area.y() + area.height() - s_notice->height());
    s_notice->SetOpenLinks(openLinks);
    s_notice->SetText(text);
    s_notice->show();
    s_notice->StartCloseTimer();
}
