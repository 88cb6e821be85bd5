/*
 * A style sheet picks the indicator image by check state; setting another sheet on the same widget
 * later replaces both rules.
 */
#include "widgets/CCheckBox.h"

CCheckBox::CCheckBox(QWidget* parent) : QCheckBox(parent)
{
    setStyleSheet(
        QStringLiteral("QCheckBox::indicator:unchecked {image: url(:/images/public/CheckBox/uncheckbox.png);}        "
                       "QCheckBox::indicator:checked{image: url(:/images/public/CheckBox/checkbox.png);}"));
    connect(this, &QCheckBox::clicked, this, &CCheckBox::ClickedToCheck);
}

CCheckBox::~CCheckBox() = default;

void CCheckBox::ClickedToCheck() {}
