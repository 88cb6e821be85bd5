// Shared values of the weekly schedule editor: the record-type maps, the conversion
// between a span and a stored template span, and the time scale of a day row.
#pragma once

#include "foundation/schedule/CRecordingTime.h"
#include "widgets/ScheduleData.h"

#include <QColor>
#include <QString>
#include <QTime>

#include <vector>

// Record type 1..8 to its stored index 0..7; anything else gives 0.
int ScheduleTypeToIndex(int type);
// Stored index 0..7 to record type 1..8; anything else gives 0.
int IndexToScheduleType(int index);

// The colour of a span of this type, and its cursor icon.
QColor ScheduleTypeColor(int type);
QString ScheduleTypeIcon(int type);

// A span as a stored template span: both times on 2010-01-02 in local time, the end
// being the last second covered (a stop of 23:59 or later is the day's end and is
// stored as it is). Local time both ways, as the store keeps its times: every time
// zone reads back the hours it wrote.
Korvane::CRecordingTime ScheduleDataToRecordingTime(const ScheduleData& data);
ScheduleData RecordingTimeToScheduleData(const Korvane::CRecordingTime& time);
// A day's spans as stored template spans in the order the store reads a day back: by
// start, spans of one start in their given order.
std::vector<Korvane::CRecordingTime> ScheduleDayToRecordingTimes(std::vector<ScheduleData> day);

// Time of day to a pixel column of a row of this width (seconds are ignored), and back
// (cut to the whole minute; the row end reads as 23:59:59).
int ScheduleTimeToX(const QTime& time, qreal width);
QTime ScheduleXToTime(int x, int width);
