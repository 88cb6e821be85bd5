// The logging category of this layer's diagnostics ("vistrel.module").
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcModule)
