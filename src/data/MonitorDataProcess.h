// A second view of TInfo_DecoderOutput with the outputs' global and local numbers.
#pragma once

#include "data/_tagMonitor.h"

#include <cstdint>
#include <vector>

namespace MonitorDataProcess {

// The outputs of one decoder in table order, each into a zero-filled record.
void GetMonitorsOfDecoder(std::vector<_tagMonitor>& monitors, int32_t decoderLsh);

// Nothing is stored through this view: these touch no table, and the writers report false.
void GetMonitorsOfOutputType(std::vector<_tagMonitor> monitors, int32_t outputType);
bool AddMonitor(_tagMonitor& monitor);
bool UpdateMonitor(_tagMonitor& monitor);
bool DeleteMonitorsOfOutputType(int32_t outputType);
bool DeleteMonitor(int32_t lsh);
bool DeleteMonitorsOfDecoder(int32_t decoderLsh);
void DeleteAllMonitors();

}  // namespace MonitorDataProcess
