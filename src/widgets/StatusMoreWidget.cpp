/*
 * Builds a pop-up of three caption and value rows and closes it on a few keys or on a press
 * outside it. The login time has no field of its own: SetLoginTime formats it into its label and
 * GetLoginTimeText reads that text back.
 */
#include "widgets/StatusMoreWidget.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

QLabel* CreateLabel(QWidget* parent, const QString& strText, int iWidth)
{
    auto* pLabel = new QLabel(strText, parent);
    pLabel->setFont(StatusMoreWidget::ArialFont(9));
    // The pop-up's own sheet names no selector, so it would also give its border and background to
    // the labels; this one takes them off.
    pLabel->setStyleSheet(
        QStringLiteral("color: rgb(255, 255, 255); border: none; border-image: none; background: transparent"));
    pLabel->setFixedWidth(iWidth);
    return pLabel;
}

}  // namespace

QFont StatusMoreWidget::ArialFont(int iPointSize)
{
    QFont font;
    font.setFamilies(
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans Condensed")});
    font.setPointSize(iPointSize);
    return font;
}

StatusMoreWidget::StatusMoreWidget(QWidget* parent) : QFrame(parent)
{
    // As a popup this is a window of its own despite its parent: geometry() is in screen
    // coordinates, and presses outside it arrive in mousePressEvent.
    setWindowFlags(Qt::Popup);
    setStyleSheet(
        QStringLiteral("border-style: solid; border-width: 1px; border-color: rgb(0, 0, 0); border-radius: 1px; "
                       "background-color: rgb(33, 33, 33); padding: 0px;"));

    m_pFormLayout = new QFormLayout(this);
    m_pFormLayout->setContentsMargins(5, 10, 5, 10);
    m_pFormLayout->setHorizontalSpacing(6);
    m_pFormLayout->setVerticalSpacing(8);

    m_pUserCaption = CreateLabel(this, tr("User:"), 80);
    m_pLoginTimeCaption = CreateLabel(this, tr("Login Time:"), 80);
    m_pUserTypeCaption = CreateLabel(this, tr("User Type:"), 80);
    m_pUserValue = CreateLabel(this, QString(), 100);
    m_pLoginTimeValue = CreateLabel(this, QString(), 100);
    m_pUserTypeValue = CreateLabel(this, QString(), 100);
    m_pUserValue->setObjectName(QStringLiteral("UserValue"));
    m_pUserTypeValue->setObjectName(QStringLiteral("UserTypeValue"));
    m_pLoginTimeValue->setObjectName(QStringLiteral("LoginTimeValue"));

    m_pFormLayout->addRow(m_pUserCaption, m_pUserValue);
    m_pFormLayout->addRow(m_pUserTypeCaption, m_pUserTypeValue);
    m_pFormLayout->addRow(m_pLoginTimeCaption, m_pLoginTimeValue);
}

StatusMoreWidget::~StatusMoreWidget() = default;

void StatusMoreWidget::RefreshInfo() {}

void StatusMoreWidget::SetLoginTime(const QDateTime& loginTime)
{
    m_pLoginTimeValue->setText(loginTime.isValid() ? loginTime.toString(QStringLiteral("hh:mm yyyy-MM-dd"))
                                                   : QString());
}

QString StatusMoreWidget::GetLoginTimeText() const
{
    return m_pLoginTimeValue->text();
}

bool StatusMoreWidget::event(QEvent* e)
{
    // Qt sends this event before it looks for a matching shortcut, so the pop-up closes even where
    // the key is one. It still goes on to QFrame.
    if (e->type() == QEvent::ShortcutOverride) {
        switch (static_cast<QKeyEvent*>(e)->key()) {
            case Qt::Key_Escape:
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_F4:
                hide();
                break;
            default:
                break;
        }
    }
    return QFrame::event(e);
}

void StatusMoreWidget::mousePressEvent(QMouseEvent* e)
{
    if (!geometry().contains(e->globalPosition().toPoint())) {
        // Keeps Qt from replaying the closing press to the widget under the mouse.
        setAttribute(Qt::WA_NoMouseReplay);
        hide();
    }
}
