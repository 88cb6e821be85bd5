#include "widgets/CWarnDlg.h"

#include "widgets/CModalSeam.h"
#include "widgets/CPlainText.h"

#include "ui_CWarnDlg.h"

#include <QAbstractTextDocumentLayout>
#include <QCloseEvent>
#include <QLayout>
#include <QPointer>
#include <QTextBrowser>

namespace {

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
    // The box grows to the text: the browser never scrolls.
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

void CWarnDlg::FitWidthToText(const QString& text)
{
    const int w = m_ui->m_pBrowserTxt->fontMetrics().horizontalAdvance(text) + 15;
    const int extra = 10;
    if (w + extra <= m_iMinWidth - m_iMargin) {
        resize(m_iMinWidth, m_iHeight);
        m_ui->m_pBrowserTxt->setFixedWidth(w);
    } else if (w + extra < m_iMaxWidth - m_iMargin) {
        resize(w + extra + m_iMargin, m_iHeight);
        m_ui->m_pBrowserTxt->setFixedWidth(w);
    } else {
        // Wider texts wrap.
        resize(m_iMaxWidth, m_iHeight);
        m_ui->m_pBrowserTxt->setFixedWidth(m_iMaxWidth - m_iMargin - extra);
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
    browser->setFixedHeight(h);
    const int c = frame->height();
    if (h <= c) {
        browser->move(frame->width() / 2 - browser->width() / 2, c / 2 - browser->height() / 2);
        return;
    }
    resize(width(), height() + h - c + 30);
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
