/*
 * Defines the single lcKorvane object that Qt's logging macros check before printing.
 */
#include "foundation/LogCategory.h"

Q_LOGGING_CATEGORY(lcKorvane, "korvane")
