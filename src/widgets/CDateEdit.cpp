#include "widgets/CDateEdit.h"

CDateEdit::CDateEdit(QWidget* parent) : QDateEdit(parent) {}

CDateEdit::~CDateEdit() = default;
