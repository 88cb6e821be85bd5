// The logging category of this layer's diagnostics ("vistrel.remoteconfig").
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRemoteConfig)
