#pragma once

#include "foundation/KorvaneExport.h"

#include <cstdint>

namespace Korvane {

// One span of a schedule day. Only the local time of day of the two times counts.
class KORVANE_API CRecordingTime {
public:
    CRecordingTime(int64_t beginTime, int64_t endTime, int32_t recordType);

    int64_t GetBeginTime() const { return m_tBeginTime; }
    int64_t GetEndTime() const { return m_tEndTime; }
    int32_t GetRecordType() const { return m_uRecordType; }

    // Same begin and end as "HH:MM:SS" local time, same record type.
    bool operator==(const CRecordingTime& other) const;
    bool operator!=(const CRecordingTime& other) const { return !(*this == other); }

private:
    int64_t m_tBeginTime;
    int64_t m_tEndTime;
    int32_t m_uRecordType;
};

}  // namespace Korvane
