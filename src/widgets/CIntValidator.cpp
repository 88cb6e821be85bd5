/*
 * Refuses exactly "+" and "00" before QIntValidator judges the input, so a line edit rejects the
 * keystroke that would produce them.
 */
#include "widgets/CIntValidator.h"

CIntValidator::CIntValidator(QObject* parent) : QIntValidator(parent) {}

CIntValidator::CIntValidator(int bottom, int top, QObject* parent) : QIntValidator(bottom, top, parent) {}

CIntValidator::~CIntValidator() = default;

QValidator::State CIntValidator::validate(QString& input, int& pos) const
{
    if (input == QLatin1String("+") || input == QLatin1String("00")) return Invalid;
    return QIntValidator::validate(input, pos);
}
