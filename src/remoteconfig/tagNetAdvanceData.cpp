/*
 * Starts the settings with all address bytes zeroed, reserved ones included.
 */
#include "remoteconfig/tagNetAdvanceData.h"

tagNetAdvanceData::tagNetAdvanceData() : struDNS1{}, struDNS2{}, struAlarmHost{}, wAlarmHostPort(7200) {}
