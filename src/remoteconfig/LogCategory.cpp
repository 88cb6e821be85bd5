/*
 * Defines the category once; the header only declares it.
 */
#include "remoteconfig/LogCategory.h"

Q_LOGGING_CATEGORY(lcRemoteConfig, "vistrel.remoteconfig")
