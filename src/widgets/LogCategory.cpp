/*
 * Defines, once for the program, the category object its header declares.
 */
#include "widgets/LogCategory.h"

Q_LOGGING_CATEGORY(lcWidgets, "vistrel.widgets")
