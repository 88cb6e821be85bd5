#include "widgets/CWarnDlg.h"

#include "widgets/CModalSeam.h"
#include "widgets/CPlainText.h"
#include "widgets/CScreenProvider.h"

#include "ui_CWarnDlg.h"

#include <QAbstractTextDocumentLayout>
#include <QCloseEvent>
#include <QLayout>
#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>

namespace {

// Room kept beside the text inside the box.
constexpr int kExtra = 10;

// The document the message goes into: one centred paragraph in Arial 9 pt.
QString MessageHtml(const QString& body)
{
    return QStringLiteral(
               "<html><head><meta name=\"qrichtext\" content=\"1\" /></head>"
               "<body style=\"font-family:'Arial'; font-size:9pt;\">"
               "<p align=\"center\">%1</p></body></html>")
        .arg(body);
}

}  // namespace

CWarnDlg::CWarnDlg(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_ui(new Ui::CWarnDlgClass),
      m_iMinWidth(300),
      m_iHeight(225),
      m_iMaxWidth(1024),
      m_iMargin(12)
{
    setObjectName(QStringLiteral("CWarnDlg"));
    m_ui->setupUi(GetCentralFrame());
    setStyleSheet(QStringLiteral("QFrame#CWarnDlg{background-color: transparent;}"));
    m_ui->m_pBrowserTxt->setStyleSheet(QStringLiteral("background-color: transparent;"));
    // The box grows to the text: only a text taller than the screen scrolls (TextNeededSize).
    m_ui->m_pBrowserTxt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_ui->m_pBrowserTxt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_ui->m_pBrowserTxt->setHtml(MessageHtml(QString()));
    connect(m_ui->m_pBrowserTxt->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &CWarnDlg::TextNeededSize);
}

CWarnDlg::~CWarnDlg() = default;

QTextBrowser* CWarnDlg::GetBrowser() const
{
    return m_ui->m_pBrowserTxt;
}

int CWarnDlg::ExecQuestion(const QString& title, const QString& text)
{
    return Run(title, text, true);
}

int CWarnDlg::ExecMessage(const QString& title, const QString& text)
{
    return Run(title, text, false);
}

int CWarnDlg::Run(const QString& title, const QString& text, bool buttons)
{
    FitWidthToText(text);
    SetCloseBtnVisible(true);
    ShowButtonBar(buttons);
    SetContent(title, text);
    return CModalSeam::Exec(this);
}

void CWarnDlg::SetContent(const QString& title, const QString& text)
{
    SetTitle(title);
    // Messages carry device, host and log texts: never interpreted as markup.
    m_ui->m_pBrowserTxt->setHtml(MessageHtml(CPlainText::ToHtml(text)));
}

QRect CWarnDlg::ScreenArea() const
{
    return CScreenProvider::AvailableGeometry(CScreenProvider::ScreenNumberOf(parentWidget()));
}

int CWarnDlg::MaxWidth() const
{
    // Never wider than the screen the box shows on.
    const QRect area = ScreenArea();
    return area.isEmpty() ? m_iMaxWidth : qBound(m_iMinWidth, area.width(), m_iMaxWidth);
}

void CWarnDlg::FitWidthToText(const QString& text)
{
    QTextBrowser* browser = m_ui->m_pBrowserTxt;
    // The text starts without a scroll bar; TextNeededSize adds one when the screen is too short.
    browser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The widest line sets the width.
    int textWidth = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines)
        textWidth = qMax(textWidth, browser->fontMetrics().horizontalAdvance(line));
    const int w = textWidth + 15;
    const int maxWidth = MaxWidth();
    if (w + kExtra <= m_iMinWidth - m_iMargin) {
        resize(m_iMinWidth, m_iHeight);
        browser->setFixedWidth(w);
    } else if (w + kExtra < maxWidth - m_iMargin) {
        resize(w + kExtra + m_iMargin, m_iHeight);
        browser->setFixedWidth(w);
    } else {
        // Wider texts wrap.
        resize(maxWidth, m_iHeight);
        browser->setFixedWidth(maxWidth - m_iMargin - kExtra);
    }
}

void CWarnDlg::FitWidthToDialog()
{
    m_ui->m_pBrowserTxt->setFixedWidth(width() - 10);
}

void CWarnDlg::TextNeededSize(QSizeF sizeText)
{
    Q_UNUSED(sizeText)
    QTextBrowser* browser = m_ui->m_pBrowserTxt;
    QFrame* frame = GetCentralFrame();
    if (!browser->parentWidget() || !browser->document() || !frame) return;

    // The central frame's height as the dialog's layout gives it now.
    if (layout()) {
        layout()->invalidate();
        layout()->activate();
    }
    const int h = int(browser->document()->size().height() + 10.0);
    const int c = frame->height();
    if (h <= c) {
        browser->setFixedHeight(h);
        browser->move(frame->width() / 2 - browser->width() / 2, c / 2 - browser->height() / 2);
        return;
    }
    const QRect area = ScreenArea();
    const int grown = height() + h - c + 30;
    if (area.isEmpty() || grown <= area.height()) {
        browser->setFixedHeight(h);
        resize(width(), grown);
        browser->move(frame->width() / 2 - browser->width() / 2, 15);
        return;
    }

    // Taller than the screen: the box takes the screen's height and the text scrolls.
    if (browser->verticalScrollBarPolicy() != Qt::ScrollBarAsNeeded) {
        // Wider by the scroll bar, so that the lines keep their breaks where there is room.
        const int bar = browser->verticalScrollBar()->sizeHint().width();
        const int browserWidth = qMin(browser->width() + bar, qMax(width(), MaxWidth()) - m_iMargin - kExtra);
        browser->setFixedWidth(browserWidth);
        resize(qMax(width(), browserWidth + m_iMargin + kExtra), area.height());
        browser->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    } else {
        resize(width(), area.height());
    }
    if (layout()) layout()->activate();
    browser->setFixedHeight(qMax(0, frame->height() - 30));
    browser->move(frame->width() / 2 - browser->width() / 2, 15);
}

void CWarnDlg::closeEvent(QCloseEvent* event)
{
    hide();
    event->ignore();
}

int RunWarnBox(const QString& title, const QString& text, QWidget* parent, bool question)
{
    // Not on the caller's stack: a parent that goes while the box asks takes the box along.
    QPointer<CWarnDlg> dialog(new CWarnDlg(parent));
    const int result = question ? dialog->ExecQuestion(title, text) : dialog->ExecMessage(title, text);
    delete dialog.data();
    return result;
}

int ShowWarnDialog(const QString& title, const QString& text, QWidget* parent)
{
    if (!parent) return -1;
    return RunWarnBox(title, text, parent, true);
}

int ShowWarnMessage(const QString& title, const QString& text, QWidget* parent)
{
    if (!parent) return -1;
    return RunWarnBox(title, text, parent, false);
}
