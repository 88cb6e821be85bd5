/*
 * Anchors the virtual destructor of the key and value entry here.
 */
#include "foundation/ClientConfig.h"

ClientConfig::~ClientConfig() = default;
