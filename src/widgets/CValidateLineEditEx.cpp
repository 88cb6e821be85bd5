/*
 * Builds the pattern and the tip from one string, so both name the same characters.
 */
#include "widgets/CValidateLineEditEx.h"

CValidateLineEditEx::CValidateLineEditEx(QWidget* parent) : CValidateLineEdit(parent)
{
    const QString characters = QStringLiteral("'/\\:*?\"<>|");
    SetRegExp(AnyOf(characters), ForbiddenTip(characters));
}

CValidateLineEditEx::~CValidateLineEditEx() = default;
