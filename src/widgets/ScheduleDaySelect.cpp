/*
 * Lets the user tick days in a pop-up and reports them one by one. The constructor gives each day
 * box the id that CheckedDay later carries. OK and All both walk the button group, so membership
 * in the group decides which days count. OK, Cancel and a press outside hide the pop-up without
 * destroying it.
 */
#include "widgets/ScheduleDaySelect.h"

#include "ui_ScheduleDaySelect.h"

#include <QButtonGroup>
#include <QMouseEvent>

ScheduleDaySelect::ScheduleDaySelect(QWidget* parent, bool holiday)
    : QFrame(parent, Qt::Popup), m_pUi(new Ui_ScheduleDaySelect), m_pButtonGroup(nullptr)
{
    m_pUi->setupUi(this);
    // The form's group holds the day boxes in grid order.
    m_pButtonGroup = findChild<QButtonGroup*>(QStringLiteral("buttonGroup"));
    m_pButtonGroup->setId(m_pUi->pMonChkBox, 1);
    m_pButtonGroup->setId(m_pUi->pTueChkBox, 2);
    m_pButtonGroup->setId(m_pUi->pWedChkBox, 3);
    m_pButtonGroup->setId(m_pUi->pThuChkBox, 4);
    m_pButtonGroup->setId(m_pUi->pFriChkBox, 5);
    m_pButtonGroup->setId(m_pUi->pSatChkBox, 6);
    m_pButtonGroup->setId(m_pUi->pSunChkBox, 7);
    if (holiday) {
        m_pButtonGroup->setId(m_pUi->pHolidayChkBox, 8);
    } else {
        // Once out of the group, the hidden box is neither reported by OK nor ticked by All.
        m_pButtonGroup->removeButton(m_pUi->pHolidayChkBox);
        m_pUi->pHolidayChkBox->hide();
    }

    setStyleSheet(
        QStringLiteral("QFrame{border-style: solid; border-width: 1px; border-color: rgb(0, 0, 0); border-radius: 1px; "
                       "background-color: rgb(33, 33, 33); padding: 0px;}QCheckBox{color:rgb(255, 255, 255);}"));

    connect(m_pUi->pOkBtn, &QPushButton::clicked, this, &ScheduleDaySelect::OnClickOkBtn);
    connect(m_pUi->pAllChkBox, &QCheckBox::stateChanged, this, &ScheduleDaySelect::OnStateChanged);
    connect(m_pUi->pCancelBtn, &QPushButton::clicked, this, &QWidget::hide);
}

// Defined here because the unique_ptr needs the complete form class to delete it, and the header
// only declares that class.
ScheduleDaySelect::~ScheduleDaySelect() {}

void ScheduleDaySelect::OnClickOkBtn()
{
    const QList<QAbstractButton*> boxes = m_pButtonGroup->buttons();
    for (QAbstractButton* box : boxes) {
        if (box->isChecked()) emit CheckedDay(m_pButtonGroup->id(box));
    }
    hide();
}

void ScheduleDaySelect::OnStateChanged(int state)
{
    const QList<QAbstractButton*> boxes = m_pButtonGroup->buttons();
    for (QAbstractButton* box : boxes)
        box->setChecked(state != 0);
}

void ScheduleDaySelect::mousePressEvent(QMouseEvent* event)
{
    // A pop-up also receives presses outside itself. For a top-level window geometry() is in
    // screen coordinates, like the global position it is compared with.
    if (!geometry().contains(event->globalPosition().toPoint())) {
        // The press closes the pop-up and does not reach the widget below.
        setAttribute(Qt::WA_NoMouseReplay);
        hide();
    }
}
