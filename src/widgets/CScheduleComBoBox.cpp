/*
 * Emits ShowDialog in place of opening the list; the base showPopup() is not called.
 */
#include "widgets/CScheduleComBoBox.h"

CScheduleComBoBox::CScheduleComBoBox(QWidget* parent) : QComboBox(parent) {}

CScheduleComBoBox::~CScheduleComBoBox() = default;

void CScheduleComBoBox::showPopup()
{
    emit ShowDialog();
}
