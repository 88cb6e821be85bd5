// The logging category of this layer's diagnostics ("vistrel.management").
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcManagement)
