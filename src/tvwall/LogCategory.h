// The logging category of this layer's diagnostics ("vistrel.tvwall").
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcTvwall)
