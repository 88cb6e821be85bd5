/*
 * Keeps a begin time, an end time and a type; equality tests the type first, then the formatted
 * times, so spans on different dates can be equal.
 */
#include "foundation/schedule/CRecordingTime.h"

#include "foundation/Functional.h"

namespace Korvane {

CRecordingTime::CRecordingTime(int64_t beginTime, int64_t endTime, int32_t recordType)
    : m_tBeginTime(beginTime), m_tEndTime(endTime), m_uRecordType(recordType)
{
}

bool CRecordingTime::operator==(const CRecordingTime& other) const
{
    return m_uRecordType == other.m_uRecordType &&
           Time64ToTimeText(m_tBeginTime) == Time64ToTimeText(other.m_tBeginTime) &&
           Time64ToTimeText(m_tEndTime) == Time64ToTimeText(other.m_tEndTime);
}

}  // namespace Korvane
