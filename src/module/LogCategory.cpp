/*
 * Defines, once for the library, the category that the header declares.
 */
#include "module/LogCategory.h"

Q_LOGGING_CATEGORY(lcModule, "vistrel.module")
