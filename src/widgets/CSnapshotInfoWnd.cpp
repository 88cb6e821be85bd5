/*
 * Shows a captured picture in a notice at the bottom right of the parent's screen.
 * ShowSnapshotInfo() keeps one notice and reuses it for later pictures while it is open: it places
 * the window, sets the path, shows it and starts the close timer.
 */
#include "widgets/CSnapshotInfoWnd.h"

#include "widgets/CScreenProvider.h"
#include "widgets/SnapShotDialog.h"

#include "ui_CInformationDlg.h"

#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QTextBrowser>

CSnapshotInfoWnd::CSnapshotInfoWnd(QWidget* parent) : CInformationDlg(parent)
{
    SetPictureVisible(true);
    SetOpenLinks(true);
}

CSnapshotInfoWnd::~CSnapshotInfoWnd() = default;

void CSnapshotInfoWnd::SetFilePath(const QString& path)
{
    m_strFilePath = path;
    QTextBrowser* browser = m_ui->m_pLabelPath;
    const QString shown = QFontMetrics(font()).elidedText(path, Qt::ElideRight, browser->contentsRect().width() - 8);
    ShowFolderLink(path, shown, QStringLiteral("color: rgb(255, 255, 255);"));
    // A path with no file behind it gets a bundled picture.
    const QString picture = QFile::exists(path) ? path : QStringLiteral(":images/Import/importStream.png");
    m_ui->m_pLabelPic->setPixmap(QPixmap(picture));
}

void CSnapshotInfoWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A child of the notice's parent and not of the notice, so the viewer can outlive it.
    auto* viewer = new SnapShotDialog(parentWidget());
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->SetPicturePath(m_strFilePath);
    viewer->show();
    hide();
    CInformationDlg::mouseDoubleClickEvent(event);
}

void ShowSnapshotInfo(const QString& filePath, QWidget* parent)
{
    Q_ASSERT_X(!filePath.isEmpty(), "ShowSnapshotInfo", "!strFilePath.isEmpty()");
    Q_ASSERT_X(parent, "ShowSnapshotInfo", "parent");
    if (filePath.isEmpty() || !parent) return;
    // Goes back to null when the window deletes itself on close, and the next call then makes a
    // new one.
    static QPointer<CSnapshotInfoWnd> s_notice;
    if (!s_notice) {
        s_notice = new CSnapshotInfoWnd(parent);
        s_notice->setAttribute(Qt::WA_DeleteOnClose);
    }
    const QRect area = CScreenProvider::AvailableGeometry(CScreenProvider::ScreenNumberOf(parent));
    // An area of 1920 by 1040 at 0,0 and a notice of 300 by 200 give (1620, 840).
    s_notice->move(area.x() + area.width() - s_notice->width(), area.y() + area.height() - s_notice->height());
    s_notice->SetFilePath(filePath);
    s_notice->show();
    s_notice->StartCloseTimer();
}
