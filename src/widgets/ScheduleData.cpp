/*
 * Stores a span's three values as given, without checking their order.
 */
#include "widgets/ScheduleData.h"

ScheduleData::ScheduleData(QTime start, QTime stop, int type) : m_tmStart(start), m_tmStop(stop), m_iType(type) {}

ScheduleData::~ScheduleData() {}
