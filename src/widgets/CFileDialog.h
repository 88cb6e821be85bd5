#pragma once

#include <QFileDialog>

#include "widgets/CBaseDialog.h"

// Qt's file dialog as a widget inside a kit dialog, so that choosing a file
// looks like the rest of the client. The static choosers return an empty
// result when the user cancels.
class CFileDialog : public CBaseDialog {
    Q_OBJECT

public:
    explicit CFileDialog(QWidget* parent = nullptr);
    ~CFileDialog() override;

    static QString getOpenFileName(QWidget* parent = nullptr, const QString& caption = QString(),
                                   const QString& dir = QString(), const QString& filter = QString(),
                                   QString* selectedFilter = nullptr, QFileDialog::Options options = {});
    static QString getSaveFileName(QWidget* parent = nullptr, const QString& caption = QString(),
                                   const QString& dir = QString(), const QString& filter = QString(),
                                   const QString& selection = QString(), QString* selectedFilter = nullptr,
                                   QFileDialog::Options options = {});
    static QString getExistingDirectory(QWidget* parent = nullptr, const QString& caption = QString(),
                                        const QString& dir = QString(),
                                        QFileDialog::Options options = QFileDialog::ShowDirsOnly);
    static QStringList getOpenFileNames(QWidget* parent = nullptr, const QString& caption = QString(),
                                        const QString& dir = QString(), const QString& filter = QString(),
                                        QString* selectedFilter = nullptr, QFileDialog::Options options = {});

    // The directory a chooser opens in for dir: dir itself when it is an
    // existing directory, else its parent when that exists, else the current one.
    static QString StartDirectory(const QString& dir);

private:
    enum class Kind { Open, Save, Directory, OpenSeveral };
    static QStringList Run(Kind kind, QWidget* parent, const QString& caption, const QString& dir,
                           const QString& filter, const QString& selection, QString* selectedFilter,
                           QFileDialog::Options options);
};
