#include "widgets/CListWidget.h"

#include <QMouseEvent>

#include "widgets/CListWidgetStyle.h"

CListWidget::CListWidget(QWidget* parent) : QListWidget(parent), m_pStyle(new CListWidgetStyle)
{
    // The style is a child of the list, so it lives exactly as long as it.
    m_pStyle->setParent(this);
    setStyle(m_pStyle);
}

CListWidget::~CListWidget() = default;

bool CListWidget::event(QEvent* e)
{
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) return true;
    return QListWidget::event(e);
}

void CListWidget::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) QListWidget::mouseReleaseEvent(e);
}

bool CListWidget::viewportEvent(QEvent* e)
{
    if (e->type() == QEvent::Leave) {
        emit LeaveWidget();
        return true;
    }
    return QListWidget::viewportEvent(e);
}
