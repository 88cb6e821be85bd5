/*
 * Defines the Qt logging category that the port defaults warn through.
 */
#include "devices/LogCategory.h"

Q_LOGGING_CATEGORY(lcDevices, "vistrel.devices")
