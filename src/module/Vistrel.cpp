/*
 * A bare QWidget that adds no behaviour of its own.
 */
#include "module/Vistrel.h"

Vistrel::Vistrel(QWidget* parent) : QWidget(parent) {}

Vistrel::~Vistrel() = default;
