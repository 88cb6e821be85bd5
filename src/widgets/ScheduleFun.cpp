/*
 * Converts the values the schedule editor works with: record types to stored indexes, colours and
 * icons, spans to stored 32-bit second counts, and times of day to pixel columns. None of these
 * conversions keeps any state. A span in the editor stops at the first moment it does not cover,
 * while a stored one ends at the last second it covers, so the two span conversions shift the end
 * by one second in opposite directions.
 */
#include "widgets/ScheduleFun.h"

#include "widgets/ScheduleTimeItem.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>

namespace {

// The editor uses just the time of day, and LocalTimeOf drops the date again. One fixed date makes
// equal times give equal stored values, which matching a week against the templates relies on.
const QDate kStoredDate(2010, 1, 2);

qint64 LocalSeconds(const QTime& time)
{
    const QTime valid = time.isValid() ? time : QTime(0, 0);
    // As the stored 32-bit time value: the high word is always 0.
    return QDateTime(kStoredDate, valid, Qt::LocalTime).toSecsSinceEpoch() & 0xFFFFFFFFLL;
}

QTime LocalTimeOf(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(static_cast<quint32>(seconds), Qt::LocalTime).time();
}

}  // namespace

// Unknown types share index 0 with type 1: type 9 is stored as 0 and comes back as type 1.
int ScheduleTypeToIndex(int type)
{
    return type >= 1 && type <= 8 ? type - 1 : 0;
}

int IndexToScheduleType(int index)
{
    return index >= 0 && index <= 7 ? index + 1 : 0;
}

QColor ScheduleTypeColor(int type)
{
    switch (type) {
        case ScheduleTimeItem::Continuous:
            return QColor(103, 121, 254);
        case ScheduleTimeItem::Event:
            return QColor(197, 113, 43);
        case ScheduleTimeItem::Command:
            return QColor(141, 239, 41);
        case ScheduleTimeItem::EventCommand:
            return QColor(245, 150, 125);
        default:
            return QColor(155, 190, 255);
    }
}

QString ScheduleTypeIcon(int type)
{
    switch (type) {
        case ScheduleTimeItem::Continuous:
            return QStringLiteral(":images/public/Schedule/Continuous.png");
        case ScheduleTimeItem::Event:
            return QStringLiteral(":images/public/Schedule/Event.png");
        case ScheduleTimeItem::Command:
            return QStringLiteral(":images/public/Schedule/Command.png");
        case ScheduleTimeItem::EventCommand:
            return QStringLiteral(":images/public/Schedule/EventCommand.png");
        default:
            return QStringLiteral(":images/public/Schedule/OtherEvent.png");
    }
}

Korvane::CRecordingTime ScheduleDataToRecordingTime(const ScheduleData& data)
{
    const QTime stop = data.GetStopTime();
    const qint64 begin = LocalSeconds(data.GetStartTime());
    // A span of 08:00 to 12:00 is stored as 08:00:00 to 11:59:59, so one starting at 12:00 does
    // not overlap it.
    qint64 end = LocalSeconds(stop);
    // The row end (23:59:59) is its own last second.
    if (!(stop.isValid() && stop.hour() == 23 && stop.minute() == 59)) end -= 1;
    return Korvane::CRecordingTime(begin, end, ScheduleTypeToIndex(data.GetType()));
}

ScheduleData RecordingTimeToScheduleData(const Korvane::CRecordingTime& time)
{
    const QTime start = LocalTimeOf(time.GetBeginTime() & 0xFFFFFFFFLL);
    // 11:59:59 plus one second reads as 12:00. 23:59:59 plus one is midnight of the next day,
    // whose bare time would put the stop before the start.
    QTime stop = LocalTimeOf((time.GetEndTime() & 0xFFFFFFFFLL) + 1);
    // Midnight after a span that ran to 23:59:59; a stop within the first minute stays.
    if (stop == QTime(0, 0)) stop = QTime(23, 59, 59);
    return ScheduleData(start, stop, IndexToScheduleType(time.GetRecordType()));
}

std::vector<Korvane::CRecordingTime> ScheduleDayToRecordingTimes(std::vector<ScheduleData> day)
{
    // The day is passed by value, so sorting leaves the caller's order alone.
    std::stable_sort(day.begin(), day.end(),
                     [](const ScheduleData& a, const ScheduleData& b) { return a.GetStartTime() < b.GetStartTime(); });
    std::vector<Korvane::CRecordingTime> times;
    times.reserve(day.size());
    for (const ScheduleData& span : day)
        times.push_back(ScheduleDataToRecordingTime(span));
    return times;
}

int ScheduleTimeToX(const QTime& time, qreal width)
{
    if (!time.isValid()) return 0;
    // A row 720 wide has half a pixel per minute: 06:30 is minute 390 and lands on column 195.
    return qRound(width * (time.hour() * 60 + time.minute()) / 1440.0);
}

QTime ScheduleXToTime(int x, int width)
{
    if (width <= 0) return QTime(0, 0);
    // The product is taken in 64 bits, as 86400 times a large column would overflow an int. Column
    // 100 of 700 gives 12342 seconds, cut below to 12300, which is 03:25.
    int seconds = static_cast<int>(86400LL * x / width);
    // QTime::addSecs wraps after 24 hours, so without this the row end would read as 00:00.
    if (seconds >= 86400) return QTime(23, 59, 59);
    if (seconds < 0) seconds = 0;
    return QTime(0, 0).addSecs(seconds - seconds % 60);
}
