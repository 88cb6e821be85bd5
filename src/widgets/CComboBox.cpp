/*
 * Sends both edited text and the text of a newly chosen index to one slot, which sets the tool
 * tip.
 */
#include "widgets/CComboBox.h"

CComboBox::CComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::editTextChanged, this, &CComboBox::OnTextChanged);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int iIndex) { OnTextChanged(itemText(iIndex)); });
}

CComboBox::~CComboBox() = default;

void CComboBox::OnTextChanged(QString strText)
{
    setToolTip(strText);
}
