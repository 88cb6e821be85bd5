// The logging category of this layer's diagnostics ("vistrel.devices").
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDevices)
