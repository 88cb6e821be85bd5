/*
 * Paints a single centred pixmap in place of the usual button look, optionally faded. AnimateShow
 * animates the m_fIconOpacity property, whose setter stores each step and asks for a repaint. The
 * opacity takes effect only while auto-hide is on.
 */
#include "widgets/CIconButton.h"

#include <QPainter>
#include <QPropertyAnimation>

CIconButton::CIconButton(QWidget* parent) : QPushButton(parent), m_fIconOpacity(1.0f), m_bAutoHide(false)
{
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
}

CIconButton::~CIconButton() = default;

void CIconButton::SetIconOpacity(float opacity)
{
    m_fIconOpacity = opacity;
    update();
}

void CIconButton::SetAutoHide(bool autoHide)
{
    m_bAutoHide = autoHide;
}

void CIconButton::SetPixmap(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    update();
}

void CIconButton::AnimateShow(bool visible)
{
    // The animation finds the property by this string, so it must match the Q_PROPERTY name. No
    // start value is set, so a fade begins at the current opacity.
    auto* animation = new QPropertyAnimation(this, "m_fIconOpacity");
    animation->setDuration(160);
    animation->setEndValue(visible ? 1.0f : 0.0f);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void CIconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The device-independent size keeps a high-resolution pixmap at its logical size.
    QRect target(QPoint(0, 0), m_pixmap.deviceIndependentSize().toSize());
    target.moveCenter(rect().center());
    if (m_bAutoHide) painter.setOpacity(m_fIconOpacity);
    painter.drawPixmap(target, m_pixmap);
}
