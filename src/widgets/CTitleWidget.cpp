/*
 * Paints a title over a pixmap stretched to the widget. A new title or alignment schedules a
 * repaint; pixmap and colour are just stored and show at the next one.
 */
#include "widgets/CTitleWidget.h"

#include <QPainter>

CTitleWidget::CTitleWidget(QWidget* parent)
    : QWidget(parent), m_alignment(Qt::AlignHCenter | Qt::AlignVCenter), m_colorText(Qt::white)
{
}

CTitleWidget::~CTitleWidget() = default;

void CTitleWidget::SetTitle(const QString& title)
{
    if (title == m_strTitle) return;
    m_strTitle = title;
    update();
}

void CTitleWidget::SetTextAlignment(Qt::Alignment alignment)
{
    // Drops bits from 0x100 up, such as Qt::TextSingleLine, which drawText() would otherwise obey.
    const Qt::Alignment bits = Qt::Alignment(int(alignment) & 0xff);
    if (bits == m_alignment) return;
    m_alignment = bits;
    update();
}

void CTitleWidget::SetBackgroundPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
}

void CTitleWidget::SetTextColor(const QColor& color)
{
    m_colorText = color;
}

void CTitleWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_pixmap.isNull()) painter.drawPixmap(rect(), m_pixmap);
    if (m_strTitle.isEmpty()) return;

    // Only this copy is shortened; GetTitle() keeps the full text.
    QString text = m_strTitle;
    const QFontMetrics fm = fontMetrics();
    if (fm.horizontalAdvance(text) > contentsRect().width()) text = fm.elidedText(text, Qt::ElideRight, width());
    painter.setPen(m_colorText);
    painter.drawText(rect(), int(m_alignment), text);
}
