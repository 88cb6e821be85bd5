#pragma once

#include <QFrame>
#include <QRect>

class QGridLayout;
class QLabel;
class QSpacerItem;
class QTimer;
class QVBoxLayout;
class StatusMoreWidget;

// Status strip: a clock (time over date, refreshed twice a second), CPU and
// network level meters of ten bars each, and a detail pop-up that opens while
// the mouse is over the strip.
class StatusWidget : public QFrame {
    Q_OBJECT

public:
    explicit StatusWidget(QWidget* parent = nullptr);
    ~StatusWidget() override;

    // Forwarded to the detail pop-up.
    void SetLoginTime(const QDateTime& loginTime);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void ShowStatus();
    void OnBtnDetailClick();

private:
    void ShowDetail();
    void DrawMeter(QPainter& painter, const QRect& rc, int iLevel) const;

    QLabel* m_pTimeLabel;
    QLabel* m_pDateLabel;
    QLabel* m_pCpuLabel;
    QLabel* m_pNetworkLabel;
    QSpacerItem* m_pSpacer;
    QGridLayout* m_pGridLayout;
    QVBoxLayout* m_pClockLayout;
    int m_iCpuLevel = 0;
    int m_iNetworkLevel = 0;
    QRect m_rcCpuMeter;
    QRect m_rcNetworkMeter;
    QRect m_rcCpuLabel;
    QRect m_rcNetworkLabel;
    StatusMoreWidget* m_pMoreWidget;
    QTimer* m_pTimer;
};
