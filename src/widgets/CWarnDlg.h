#pragma once

#include "widgets/CBaseDialog.h"

#include <QSizeF>

#include <memory>

class QTextBrowser;

namespace Ui {
class CWarnDlgClass;
}

// The kit's message box: a title and a message that the box grows to fit, with
// OK and Cancel (a question) or without buttons (a message). The box never grows
// beyond its screen: a longer message scrolls. The message is always shown as
// plain text. Closing hides the box; it never destroys it.
class CWarnDlg : public CBaseDialog {
    Q_OBJECT

public:
    explicit CWarnDlg(QWidget* parent = nullptr);
    ~CWarnDlg() override;

    // 1 when OK was pressed, 0 for Cancel or the title bar's close button.
    int ExecQuestion(const QString& title, const QString& text);
    // The same without the button row.
    int ExecMessage(const QString& title, const QString& text);

    void SetContent(const QString& title, const QString& text);
    // Widens the box to the text, between its minimum and maximum width.
    void FitWidthToText(const QString& text);
    void FitWidthToDialog();

    QTextBrowser* GetBrowser() const;

public slots:
    // Fits the browser's height to the document; the box grows when the text needs more room.
    void TextNeededSize(QSizeF sizeText);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    int Run(const QString& title, const QString& text, bool buttons);
    // The available area of the screen the box shows on (its parent's).
    QRect ScreenArea() const;
    // The maximum width, less where the screen is narrower.
    int MaxWidth() const;

    std::unique_ptr<Ui::CWarnDlgClass> m_ui;
    int m_iMinWidth;
    int m_iHeight;
    int m_iMaxWidth;
    int m_iMargin;
};

// Runs a question box over parent: 1 OK, 0 Cancel or closed, -1 without a parent (nothing shown).
int ShowWarnDialog(const QString& title, const QString& text, QWidget* parent);
// The same as a message without buttons.
int ShowWarnMessage(const QString& title, const QString& text, QWidget* parent);
// Runs a box over parent (null: a window of its own): a question or a message. The box lives
// on the heap, so a parent destroyed while it asks ends it with 0.
int RunWarnBox(const QString& title, const QString& text, QWidget* parent, bool question);
