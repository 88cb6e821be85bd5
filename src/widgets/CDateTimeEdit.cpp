#include "widgets/CDateTimeEdit.h"

CDateTimeEdit::CDateTimeEdit(QWidget* parent) : QDateTimeEdit(parent)
{
    setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    setDate(QDate::currentDate());
}

CDateTimeEdit::~CDateTimeEdit() = default;
