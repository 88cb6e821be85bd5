#include "tvwall/canvas/AreaLabel.h"

#include "widgets/PublicControlFunc.h"

#include <qdrawutil.h>
#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QRegularExpression>

AreaLabel::AreaLabel(QWidget* parent)
    : QLabel(parent), m_bAlarm(false), m_bWindowEnabled(true), m_iFaceBorder(0), m_iFaceSlice(0)
{
    // The border images are opaque throughout: what lies below needs no painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void AreaLabel::SetAlarm(bool bAlarm)
{
    m_bAlarm = bAlarm;
}

void AreaLabel::SetWindowEnabled(bool bEnabled)
{
    if (m_bWindowEnabled == bEnabled) return;
    m_bWindowEnabled = bEnabled;
    update();
}

bool AreaLabel::event(QEvent* event)
{
    const bool result = QLabel::event(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::Polish) {
        // The face is painted here, not by the style.
        setAttribute(Qt::WA_StyledBackground, false);
        ReadFace();
    }
    return result;
}

void AreaLabel::ReadFace()
{
    static const QRegularExpression width(QStringLiteral("border-width:\\s*(\\d+)px"));
    static const QRegularExpression image(QStringLiteral("border-image:\\s*url\\(([^)]*)\\)\\s*(\\d+)"));
    m_face = QPixmap();
    const QString sheet = styleSheet();
    const QRegularExpressionMatch imageMatch = image.match(sheet);
    if (!imageMatch.hasMatch()) {
        m_strFaceImage.clear();
        return;
    }
    m_strFaceImage = imageMatch.captured(1).trimmed();
    m_iFaceSlice = imageMatch.captured(2).toInt();
    const QRegularExpressionMatch widthMatch = width.match(sheet);
    m_iFaceBorder = widthMatch.hasMatch() ? widthMatch.captured(1).toInt() : m_iFaceSlice;
}

void AreaLabel::PaintFace(QPainter& painter)
{
    // Opaque in any case: without its image the face is the monitor's dark fill.
    painter.fillRect(rect(), QColor(54, 54, 54));
    if (m_strFaceImage.isEmpty()) return;
    // The picture of the current image and size is kept, shared with every label of that size.
    if (!m_face.isNull() && m_face.size() == size()) {
        painter.drawPixmap(0, 0, m_face);
        return;
    }
    const QString key =
        QStringLiteral("AreaLabelFace:%1:%2x%3:%4").arg(m_strFaceImage).arg(width()).arg(height()).arg(m_iFaceBorder);
    QPixmap face;
    if (!QPixmapCache::find(key, &face)) {
        // The image's middle is stretched over the whole label, as the style would draw it.
        const QPixmap source = PublicControlFunc::LoadPixmap(m_strFaceImage);
        if (source.isNull()) return;
        face = QPixmap(size());
        face.fill(Qt::transparent);
        QPainter facePainter(&face);
        facePainter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QMargins target(m_iFaceBorder, m_iFaceBorder, m_iFaceBorder, m_iFaceBorder);
        const QMargins slice(m_iFaceSlice, m_iFaceSlice, m_iFaceSlice, m_iFaceSlice);
        qDrawBorderPixmap(&facePainter, face.rect(), target, source, source.rect(), slice);
        facePainter.end();
        QPixmapCache::insert(key, face);
    }
    m_face = face;
    painter.drawPixmap(0, 0, face);
}

void AreaLabel::paintEvent(QPaintEvent*)
{
    // The border image only; the label's own text is not painted.
    QPainter painter(this);
    PaintFace(painter);
    if (!m_bWindowEnabled) {
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(qMax(8, qMin(width(), height()) / 2));
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("X"));
    }
    if (m_bAlarm) {
        const QPixmap alarm = PublicControlFunc::LoadPixmap(":/images/TvwallSence/AlarmArea.png");
        if (!alarm.isNull()) {
            painter.drawPixmap(width() - alarm.width() - 3, height() - alarm.height() - 3, alarm);
        }
    }
}
