/*
 * Sets up a horizontal slider without ticks and filters mouse events before QSlider hands them to
 * its handlers.
 */
#include "widgets/CVideoSlider.h"

#include <QEvent>

CVideoSlider::CVideoSlider(QWidget* parent) : QSlider(parent)
{
    setOrientation(Qt::Horizontal);
    setTickPosition(QSlider::NoTicks);
}

CVideoSlider::~CVideoSlider() = default;

bool CVideoSlider::event(QEvent* event)
{
    if (!m_bMouseEnabled) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
                // The event never reaches mouseReleaseEvent, so SliderRelease stays silent too;
                // wheel and keys still work.
                return false;
            default:
                break;
        }
    }
    return QSlider::event(event);
}

void CVideoSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class goes first, so receivers of SliderRelease find the slider no longer pressed.
    QSlider::mouseReleaseEvent(event);
    emit SliderRelease();
}
