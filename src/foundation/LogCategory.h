// The logging category of this layer's diagnostics ("korvane").
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcKorvane)
