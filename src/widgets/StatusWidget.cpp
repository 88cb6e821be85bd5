/*
 * Shows a clock, two level meters and a detail pop-up in one strip. A timer drives ShowStatus,
 * which writes the clock texts, bounds the two levels and asks for a repaint; paintEvent then
 * draws the meters from those levels. The meters are no widgets: resizeEvent derives their
 * rectangles from the caption labels, so they are placed anew with each resize. The pop-up is
 * created hidden and follows the mouse entering and leaving the strip, or OnBtnDetailClick.
 */
#include "widgets/StatusWidget.h"

#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include "widgets/StatusMoreWidget.h"

namespace {

// A QLabel is a QFrame too, so the strip's QFrame rule would give the labels its image and wide
// border; set on each label, this sheet overrides it.
const char* const kLabelStyle = "border: none; padding: 0px; border-image: transparent; color: rgb(255, 255, 255);";

QFont SmallFont()
{
    QFont font = StatusMoreWidget::ArialFont(8);
    font.setBold(false);
    // Must follow setBold, which writes the same weight and would turn Medium back into Normal.
    font.setWeight(QFont::Medium);
    font.setItalic(false);
    return font;
}

}  // namespace

StatusWidget::StatusWidget(QWidget* parent) : QFrame(parent)
{
    setStyleSheet(
        QStringLiteral("QFrame{border-image: url(:/images/Tab/StatusBk.png) 15; border-width: 15; padding: -15; "
                       "border-style: none;}"));

    m_pGridLayout = new QGridLayout(this);
    m_pGridLayout->setHorizontalSpacing(4);
    m_pGridLayout->setVerticalSpacing(0);
    m_pGridLayout->setContentsMargins(14, 6, 8, 6);
    m_pClockLayout = new QVBoxLayout();
    m_pClockLayout->setContentsMargins(0, 0, 3, 0);

    m_pTimeLabel = new QLabel(this);
    m_pTimeLabel->setObjectName(QStringLiteral("TimeLabel"));
    QFont timeFont = StatusMoreWidget::ArialFont(11);
    timeFont.setBold(true);
    timeFont.setItalic(false);
    m_pTimeLabel->setFont(timeFont);
    m_pTimeLabel->setFixedSize(60, 17);
    m_pClockLayout->addWidget(m_pTimeLabel);

    m_pDateLabel = new QLabel(this);
    m_pDateLabel->setObjectName(QStringLiteral("DateLabel"));
    m_pDateLabel->setFont(SmallFont());
    m_pDateLabel->setFixedSize(60, 10);
    m_pClockLayout->addWidget(m_pDateLabel);
    m_pGridLayout->addLayout(m_pClockLayout, 0, 0, 2, 1);

    m_pCpuLabel = new QLabel(tr("CPU"), this);
    m_pCpuLabel->setObjectName(QStringLiteral("CpuLabel"));
    m_pNetworkLabel = new QLabel(tr("Network"), this);
    m_pNetworkLabel->setObjectName(QStringLiteral("NetworkLabel"));
    for (QLabel* pLabel : {m_pCpuLabel, m_pNetworkLabel}) {
        pLabel->setFixedWidth(43);
        pLabel->setLayoutDirection(Qt::RightToLeft);
        // Qt aligns a text label by its text's direction, not the layout's:
        // the caption stands right, next to its meter, as right-to-left gives.
        pLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pLabel->setFont(SmallFont());
    }
    m_pGridLayout->addWidget(m_pCpuLabel, 0, 1);
    m_pGridLayout->addWidget(m_pNetworkLabel, 1, 1);

    // Keeps a column free beside the captions, over both rows, for the meters that paintEvent
    // draws there.
    m_pSpacer = new QSpacerItem(40, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    m_pGridLayout->addItem(m_pSpacer, 0, 2, 2, 1);

    for (QLabel* pLabel : {m_pTimeLabel, m_pDateLabel, m_pCpuLabel, m_pNetworkLabel})
        pLabel->setStyleSheet(QLatin1String(kLabelStyle));

    m_pMoreWidget = new StatusMoreWidget(this);
    m_pMoreWidget->hide();

    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &StatusWidget::ShowStatus);
    // The first tick comes half a second later; until then the clock labels are empty.
    m_pTimer->start(500);
}

StatusWidget::~StatusWidget() = default;

void StatusWidget::SetLoginTime(const QDateTime& loginTime)
{
    m_pMoreWidget->SetLoginTime(loginTime);
}

void StatusWidget::ShowStatus()
{
    const QDateTime now = QDateTime::currentDateTime();
    m_pTimeLabel->setText(now.time().toString(QStringLiteral("hh:mm:ss")));
    m_pDateLabel->setText(now.date().toString(QStringLiteral("yyyy-MM-dd")));
    m_iCpuLevel = qBound(0, m_iCpuLevel, 9);
    m_iNetworkLevel = qBound(0, m_iNetworkLevel, 9);
    update();
}

void StatusWidget::ShowDetail()
{
    m_pMoreWidget->RefreshInfo();
    // Shown before it is moved: a window gets its layout's size at its first show, and the move
    // needs the final width.
    m_pMoreWidget->show();
    // Right-aligned under the strip, overlapping its last pixel row.
    m_pMoreWidget->move(mapToGlobal(QPoint(width() - 1 - m_pMoreWidget->width(), height() - 1)));
}

void StatusWidget::OnBtnDetailClick()
{
    if (m_pMoreWidget->isHidden()) {
        ShowDetail();
    } else {
        m_pMoreWidget->hide();
    }
}

void StatusWidget::enterEvent(QEnterEvent* /*event*/)
{
    // An open pop-up is left alone, neither refreshed nor moved again.
    if (m_pMoreWidget->isHidden()) ShowDetail();
}

void StatusWidget::leaveEvent(QEvent* /*event*/)
{
    if (m_pMoreWidget->isVisible()) m_pMoreWidget->hide();
}

void StatusWidget::resizeEvent(QResizeEvent* /*event*/)
{
    // Qt lets the layout handle the resize before this handler runs, so the labels already have
    // their new places.
    m_rcCpuLabel = m_pCpuLabel->geometry();
    m_rcNetworkLabel = m_pNetworkLabel->geometry();
    for (auto [pLabelRect, pMeterRect] :
         {std::pair{&m_rcCpuLabel, &m_rcCpuMeter}, std::pair{&m_rcNetworkLabel, &m_rcNetworkMeter}}) {
        QRect rc;
        rc.setLeft(pLabelRect->right() + 2);
        // QRect counts both edges, so this is 41 pixels wide: a label ending at x = 139 gives a
        // meter from 141 to 181.
        rc.setRight(rc.left() + 40);
        rc.setTop(pLabelRect->top());
        rc.setBottom(pLabelRect->bottom());
        *pMeterRect = rc;
    }
}

void StatusWidget::DrawMeter(QPainter& painter, const QRect& rc, int iLevel) const
{
    // A width of 41 gives bars of 4. The outline drawn by drawRect reaches one pixel past the
    // given width, so neighbours share a line and the last bar ends on the 41st pixel. Level 3
    // paints bars 0 to 2 red, the others green.
    const int w = rc.width() / 10;
    for (int i = 0; i < 10; ++i) {
        if (i < iLevel) {
            painter.setPen(QColor(5, 6, 1));
            painter.setBrush(QColor(248, 8, 9));
        } else {
            painter.setPen(QColor(20, 38, 6));
            painter.setBrush(QColor(134, 183, 66));
        }
        painter.drawRect(QRect(rc.left() + i * w, rc.top() + 3, w, rc.height() - 6));
    }
}

void StatusWidget::paintEvent(QPaintEvent* event)
{
    // The frame comes first, as its background would otherwise cover the meters.
    QFrame::paintEvent(event);
    QPainter painter(this);
    DrawMeter(painter, m_rcCpuMeter, m_iCpuLevel);
    DrawMeter(painter, m_rcNetworkMeter, m_iNetworkLevel);
}
