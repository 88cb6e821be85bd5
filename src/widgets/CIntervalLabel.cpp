/*
 * Draws a row of texts spread over the width of the widget. SetLabels stores the texts and asks
 * for a repaint; paintEvent then asks LabelRect for the place of each one, using the current size.
 */
#include "widgets/CIntervalLabel.h"

#include <QPainter>

#include "widgets/LogCategory.h"

CIntervalLabel::CIntervalLabel(QWidget* parent) : QLabel(parent) {}

CIntervalLabel::~CIntervalLabel() = default;

void CIntervalLabel::SetLabels(const QStringList& strList)
{
    if (strList.size() <= 1) {
        qCWarning(lcWidgets, "CIntervalLabel::SetLabels: strList.size() > 1 is required");
        return;
    }
    m_strLabels = strList;
    update();
}

QRect CIntervalLabel::LabelRect(int i, const QSize& size) const
{
    const int n = m_strLabels.size();
    // An index out of range, including any index while no labels are set, gives an empty
    // rectangle.
    if (i < 0 || i >= n) return QRect();
    const QRect text = fontMetrics().boundingRect(QRect(), Qt::AlignLeft, m_strLabels.at(i));
    const int w = size.width();
    const int h = size.height();
    if (i == 0) return QRect(0, 0, text.width(), h);
    if (i == n - 1) return QRect(w - text.width(), 0, text.width(), text.height());
    QRect rect(0, 0, text.width(), text.height());
    // Only inner labels get here, so n is at least 3 and the divisor is never zero. With 7 labels
    // and a width of 600, label 2 is centred at 600 * 2 / 6 = 200.
    rect.moveCenter(QPoint(w * i / (n - 1), h / 2));
    return rect;
}

void CIntervalLabel::paintEvent(QPaintEvent*)
{
    if (m_strLabels.size() < 2) return;
    QPainter painter(this);
    for (int i = 0; i < m_strLabels.size(); ++i) {
        painter.drawText(LabelRect(i, size()), Qt::AlignVCenter, m_strLabels.at(i));
    }
}
