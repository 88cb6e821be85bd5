#include "ClientConfig.h"

ClientConfig::~ClientConfig() = default;
