/*
 * Defines the one logging category object that the header declares.
 */
#include "management/LogCategory.h"

Q_LOGGING_CATEGORY(lcManagement, "vistrel.management")
