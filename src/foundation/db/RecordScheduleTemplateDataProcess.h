// Table TCfg_RecordScheduleTemplate of "Ardel.db": the names of the recording-schedule templates.
#pragma once

#include "foundation/KorvaneExport.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace Korvane {

struct tagRecordScheduleTemplate {
    uint32_t uNo;  // 1 to 66
    char szName[65];

    tagRecordScheduleTemplate() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }
};

namespace RecordScheduleTemplateDataProcess {

// Every template in number order.
KORVANE_API void GetAllTemplates(std::vector<tagRecordScheduleTemplate>& templates);
KORVANE_API void UpdateTemplateName(const std::string& name, uint32_t no);

}  // namespace RecordScheduleTemplateDataProcess

}  // namespace Korvane
