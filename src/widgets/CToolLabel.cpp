/*
 * Runs the life of a tip window: the constructor replaces the previous instance, reuseTip() sets
 * text and size and restarts the expiry, and a timer or a window change closes and deletes the
 * label. Callers set the text first and place the tip afterwards, because placeTip() works with
 * the current size.
 */
#include "widgets/CToolLabel.h"
#include "widgets/LogCategory.h"

#include "widgets/CScreenProvider.h"
#include "widgets/CToolTip.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QStylePainter>
#include <QTextDocument>
#include <QTimerEvent>

namespace {

CToolLabel* s_pInstance = nullptr;

void DeleteInstanceAtExit()
{
    delete s_pInstance;
}

}  // namespace

// Built at the first call, when the application palette can be read, and returned by reference so
// that CToolTip::setPalette() can overwrite it.
QPalette& CToolLabel::TipPalette()
{
    static QPalette s_palette = QGuiApplication::palette();
    return s_palette;
}

CToolLabel* CToolLabel::Instance()
{
    return s_pInstance;
}

CToolLabel::CToolLabel(const QString& text, QWidget* parent)
    : QLabel(parent, Qt::ToolTip), m_bFadingOut(false), m_pWidget(nullptr)
{
    static bool s_bCleanupAdded = false;
    if (!s_bCleanupAdded) {
        // Registered once per process; it deletes a remaining tip while the application object is
        // being destroyed.
        qAddPostRoutine(DeleteInstanceAtExit);
        s_bCleanupAdded = true;
    }
    // Has to precede the assignment: the old label clears s_pInstance in its destructor.
    delete s_pInstance;
    s_pInstance = this;

    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(CToolTip::palette());
    ensurePolished();
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    setFrameStyle(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft);
    setIndent(1);
    // Filters the whole application, so eventFilter() sees the Leave of any widget, not just of
    // this label.
    qApp->installEventFilter(this);
    setWindowOpacity(style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, this) / 255.0);
    setMouseTracking(true);
    m_bFadingOut = false;
    reuseTip(text);
}

CToolLabel::~CToolLabel()
{
    if (s_pInstance == this) s_pInstance = nullptr;
}

void CToolLabel::reuseTip(const QString& text)
{
    setWordWrap(Qt::mightBeRichText(text));
    setText(text);
    const QFontMetrics fm(font());
    QSize extra(1, 0);
    // Some fonts leave the descent cut off by one pixel.
    if (fm.descent() == 2 && fm.ascent() >= 11) ++extra.rheight();
    resize(sizeHint() + extra);
    restartExpireTimer();
}

void CToolLabel::restartExpireTimer()
{
    // In milliseconds, with 40 more for each character beyond 100: 150 characters stay for 8000 +
    // 2000 = 10000. Stopping the other timer below also rescues a tip that was about to hide.
    const int time = 8000 + 40 * qMax(0, int(text().length()) - 100);
    m_timerExpire.start(time, this);
    m_timerHide.stop();
}

void CToolLabel::hideTip()
{
    // Further calls do not prolong the 300 ms already running.
    if (!m_timerHide.isActive()) m_timerHide.start(300, this);
}

void CToolLabel::hideTipImmediately()
{
    close();
    // Deletion is deferred because the call can come from this label's own event handlers.
    deleteLater();
}

void CToolLabel::setTipRect(QWidget* widget, const QRect& rect)
{
    if (!m_rectTip.isNull() && !widget) {
        qCWarning(lcWidgets, "CToolTip::setTipRect: Cannot pass null widget if rect is set");
        return;
    }
    m_pWidget = widget;
    m_rectTip = rect;
}

bool CToolLabel::tipChanged(const QPoint& pos, const QString& text, QObject* widget) const
{
    if (text != this->text()) return true;
    if (widget != m_pWidget.data()) return true;
    // pos has to be in the coordinates of the stored rectangle, the widget's own if there is one.
    // Without a rectangle, movement alone changes nothing.
    if (!m_rectTip.isNull()) return !m_rectTip.contains(pos);
    return false;
}

int CToolLabel::getTipScreen(const QPoint& globalPos, QWidget* widget)
{
    if (CScreenProvider::IsVirtualDesktop()) return CScreenProvider::ScreenNumberAt(globalPos);
    return CScreenProvider::ScreenNumberOf(widget);
}

void CToolLabel::placeTip(const QPoint& globalPos, QWidget* widget)
{
    const int n = getTipScreen(globalPos, widget);
    const QRect screen = CScreenProvider::ScreenGeometry(n);
    QScreen* target = CScreenProvider::QtScreen(n < 0 ? CScreenProvider::PrimaryScreen() : n);
    if (target && target != this->screen()) setScreen(target);

    QPoint p = globalPos + QPoint(2, 21);
    const int right = screen.x() + screen.width();
    const int bottom = screen.y() + screen.height();
    // A tip that does not fit flips to the other side of the pointer. With the right edge at 1920,
    // width 200 and pointer x 1800, 1802 becomes 1598, so the tip ends 2 pixels left of the
    // pointer.
    if (p.x() + width() > right) p.rx() -= 4 + width();
    if (p.y() + height() > bottom) p.ry() -= 24 + height();
    if (p.y() < screen.y()) p.setY(screen.y());
    if (p.x() + width() > right) p.setX(right - width());
    // Checked after the right edge, so a tip wider than the screen starts at its left edge.
    if (p.x() < screen.x()) p.setX(screen.x());
    if (p.y() + height() > bottom) p.setY(bottom - height());
    move(p);
}

bool CToolLabel::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
        case QEvent::Leave:
            hideTip();
            break;
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            hideTipImmediately();
            break;
        default:
            break;
    }
    return false;
}

void CToolLabel::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_timerHide.timerId() || event->timerId() == m_timerExpire.timerId()) {
        m_timerHide.stop();
        m_timerExpire.stop();
        hideTipImmediately();
    }
}

void CToolLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (m_rectTip.isNull()) return;
    QPoint pos = event->globalPosition().toPoint();
    if (m_pWidget) pos = m_pWidget->mapFromGlobal(pos);
    if (!m_rectTip.contains(pos)) hideTip();
    QLabel::mouseMoveEvent(event);
}

void CToolLabel::paintEvent(QPaintEvent* event)
{
    QStylePainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_PanelTipLabel, option);
    // Ended first, because QLabel opens its own painter on the same widget.
    painter.end();
    QLabel::paintEvent(event);
}

void CToolLabel::resizeEvent(QResizeEvent* event)
{
    QStyleHintReturnMask mask;
    QStyleOption option;
    option.initFrom(this);
    if (style()->styleHint(QStyle::SH_ToolTip_Mask, &option, this, &mask)) setMask(mask.region);
    QLabel::resizeEvent(event);
}
