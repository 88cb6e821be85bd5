// The logging category of this layer's diagnostics ("vistrel.widgets").
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcWidgets)
