/*
 * Runs Qt's file chooser inside a kit dialog and hands the chosen paths back as strings. The four
 * static choosers differ only in the Kind and arguments they pass to Run, which builds the dialog,
 * embeds a QFileDialog, sets it up, runs it modally and reads the result. The inner chooser's
 * accepted and rejected signals end the outer dialog, so the outer result code tells whether files
 * were chosen. Results must be copied out before the dialog is deleted.
 */
#include "widgets/CFileDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include "widgets/CModalSeam.h"

CFileDialog::CFileDialog(QWidget* parent) : CBaseDialog(parent, false, false, false, false, true)
{
    SetCloseBtnVisible(true);
    setStyleSheet(styleSheet() +
                  QStringLiteral("QListView::item:hover,QFileDialogTreeView::item:hover     {         "
                                 "background-color:rgb(251,251,194);        color:rgb(0,0,0);    }     "
                                 "QListView::item:selected,QFileDialogTreeView::item:selected    {         "
                                 "background-color:rgb(238,238,238);        color:rgb(0,0,0);    } "));
    resize(600, 400);
}

CFileDialog::~CFileDialog() = default;

// Only one level up is tried. For "/a/b.txt" with an existing "/a" the result is "/a"; for
// "/x/y/z" with "/x/y" missing it is the current directory, even if "/x" exists.
QString CFileDialog::StartDirectory(const QString& dir)
{
    if (!dir.isEmpty()) {
        // A relative dir is resolved against the current directory, and the absolute path is used
        // from here on.
        const QFileInfo info(QDir::current(), dir);
        if (info.isDir()) return QDir::cleanPath(info.absoluteFilePath());
        const QFileInfo parentInfo(info.absolutePath());
        if (parentInfo.isDir()) return QDir::cleanPath(parentInfo.absoluteFilePath());
    }
    return QDir::currentPath();
}

QStringList CFileDialog::Run(Kind kind, QWidget* parent, const QString& caption, const QString& dir,
                             const QString& filter, const QString& selection, QString* selectedFilter,
                             QFileDialog::Options options)
{
    // On the heap and guarded: closing the parent while the chooser runs deletes the dialog with it.
    auto* pDialog = new CFileDialog(parent);
    // The guard turns null when the dialog is destroyed, which is the only way to notice that
    // after the modal loop returns.
    const QPointer<CFileDialog> guard(pDialog);
    auto* pFileDialog = new QFileDialog;
    // Embedded as a plain widget; a native dialog could not live inside the kit dialog.
    pFileDialog->setWindowFlags(Qt::Widget);
    pDialog->SetTitle(caption);
    pDialog->SetCentralWidget(pFileDialog);

    // These flags are added to whatever the caller passes. With DontConfirmOverwrite the chooser
    // accepts an existing file in Save mode without asking, so a caller that must not replace
    // files has to ask for itself.
    pFileDialog->setOptions(options | QFileDialog::DontConfirmOverwrite | QFileDialog::ReadOnly |
                            QFileDialog::DontUseNativeDialog);
    pFileDialog->setDirectory(StartDirectory(dir));
    if (kind != Kind::Directory) pFileDialog->setNameFilter(filter);
    if (kind == Kind::Save && !selection.isEmpty()) pFileDialog->selectFile(selection);

    switch (kind) {
        case Kind::Open:
            pFileDialog->setFileMode(QFileDialog::ExistingFile);
            break;
        case Kind::Save:
            pFileDialog->setFileMode(QFileDialog::AnyFile);
            pFileDialog->setAcceptMode(QFileDialog::AcceptSave);
            break;
        case Kind::Directory:
            pFileDialog->setFileMode(QFileDialog::Directory);
            break;
        case Kind::OpenSeveral:
            pFileDialog->setFileMode(QFileDialog::ExistingFiles);
            break;
    }

    // Without these two links the chooser's own buttons would only finish the embedded widget and
    // leave the modal loop of the outer dialog running.
    connect(pFileDialog, &QFileDialog::accepted, pDialog, &QDialog::accept);
    connect(pFileDialog, &QFileDialog::rejected, pDialog, &QDialog::reject);
    // selectedFilter works both ways: its value preselects a filter here, and it is overwritten
    // only on acceptance, so a cancelled run leaves the caller's value as it was.
    if (selectedFilter && !selectedFilter->isEmpty()) pFileDialog->selectNameFilter(*selectedFilter);

    const int iResult = CModalSeam::Exec(pDialog);
    // The dialog is gone, and the embedded chooser with it, so neither pointer may be touched; the
    // caller gets the same empty list as on cancel.
    if (!guard) return QStringList();
    QStringList files;
    if (iResult == QDialog::Accepted) {
        if (selectedFilter) *selectedFilter = pFileDialog->selectedNameFilter();
        files = pFileDialog->selectedFiles();
    }
    delete pDialog;
    return files;
}

QString CFileDialog::getOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                                     QString* selectedFilter, QFileDialog::Options options)
{
    // value(0) gives an empty string for an empty list, so a cancelled run needs no check of its
    // own.
    return Run(Kind::Open, parent, caption, dir, filter, QString(), selectedFilter, options).value(0);
}

QString CFileDialog::getSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                                     const QString& selection, QString* selectedFilter, QFileDialog::Options options)
{
    return Run(Kind::Save, parent, caption, dir, filter, selection, selectedFilter, options).value(0);
}

QString CFileDialog::getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir,
                                          QFileDialog::Options options)
{
    return Run(Kind::Directory, parent, caption, dir, QString(), QString(), nullptr, options).value(0);
}

QStringList CFileDialog::getOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
                                          const QString& filter, QString* selectedFilter, QFileDialog::Options options)
{
    return Run(Kind::OpenSeveral, parent, caption, dir, filter, QString(), selectedFilter, options);
}
