/*
 * Defines, once for the program, the logging category its header declares.
 */
#include "tvwall/LogCategory.h"

Q_LOGGING_CATEGORY(lcTvwall, "vistrel.tvwall")
