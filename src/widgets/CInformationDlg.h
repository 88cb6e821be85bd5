#pragma once

#include <QFrame>
#include <QUrl>

#include <functional>
#include <memory>

class QTextBrowser;
class QTimer;

namespace Ui {
class CUiSnapshotInfoWnd;
}

// The kit's self-closing notice: a small frameless window in the bottom-right
// corner of the screen that closes 3 seconds after it was shown, or later while
// the mouse rests on it. Its text is always plain text; in link mode it is a
// link to the folder of a path, opened only when that folder exists.
class CInformationDlg : public QFrame {
    Q_OBJECT

public:
    // Opens a folder; the desktop's file manager unless a test states its own.
    using FolderOpener = std::function<bool(const QUrl& folder)>;

    explicit CInformationDlg(QWidget* parent = nullptr);
    ~CInformationDlg() override;

    void SetPictureVisible(bool visible);
    void SetOpenLinks(bool openLinks);
    bool GetOpenLinks() const { return m_bOpenLinks; }
    void SetText(const QString& text);
    // (Re)starts the 3000 ms close timer.
    void StartCloseTimer();

    QTextBrowser* GetBrowser() const;
    QTimer* GetCloseTimer() const { return m_pCloseTimer; }

    static void SetFolderOpener(const FolderOpener& opener);
    // The local folder of a path's link, or an empty URL when it is no existing directory.
    static QUrl FolderOf(const QString& path);

protected:
    // The link of text's folder, with text elided or not as the caller gives it.
    void ShowFolderLink(const QString& path, const QString& shown, const QString& style);

    std::unique_ptr<Ui::CUiSnapshotInfoWnd> m_ui;

private slots:
    void OnClose();
    void OnLinkClicked(const QUrl& url);

private:
    QTimer* m_pCloseTimer;
    bool m_bOpenLinks;
};

// Shows text in the one shared notice (created on first use, deleted when it
// closes). A second call while it is shown replaces its text and restarts its time.
void ShowInformation(const QString& text, QWidget* parent = nullptr, bool openLinks = false);
