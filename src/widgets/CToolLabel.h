#pragma once

#include <QBasicTimer>
#include <QLabel>
#include <QPointer>
#include <QRect>

// The tip window of CToolTip. At most one exists: a new one deletes the previous.
class CToolLabel : public QLabel {
    Q_OBJECT

public:
    CToolLabel(const QString& text, QWidget* parent);
    ~CToolLabel() override;

    // The current tip window, or null.
    static CToolLabel* Instance();

    void reuseTip(const QString& text);
    void restartExpireTimer();
    void hideTip();
    void hideTipImmediately();
    void setTipRect(QWidget* widget, const QRect& rect);
    bool tipChanged(const QPoint& pos, const QString& text, QObject* widget) const;
    void placeTip(const QPoint& globalPos, QWidget* widget);
    static int getTipScreen(const QPoint& globalPos, QWidget* widget);

    bool IsFadingOut() const { return m_bFadingOut; }
    QWidget* GetTipWidget() const { return m_pWidget; }
    QRect GetTipRect() const { return m_rectTip; }
    bool IsHiding() const { return m_timerHide.isActive(); }

    static QPalette& TipPalette();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QBasicTimer m_timerHide;
    QBasicTimer m_timerExpire;
    bool m_bFadingOut;
    QPointer<QWidget> m_pWidget;  // guarded: the widget may go while its tip is shown
    QRect m_rectTip;
};
