#pragma once

#include <QMap>
#include <QTime>

#include <vector>

// One time span of a schedule day: from start to stop (23:59:59 for a span that
// runs to the end of the day), drawn as a ScheduleTimeItem::ScheduleItemType.
class ScheduleData {
public:
    ScheduleData(QTime start, QTime stop, int type);
    ~ScheduleData();

    QTime GetStartTime() const { return m_tmStart; }
    QTime GetStopTime() const { return m_tmStop; }
    int GetType() const { return m_iType; }

private:
    QTime m_tmStart;
    QTime m_tmStop;
    int m_iType;
};

// A week of the schedule editor: row index (0 Monday .. 6 Sunday, 7 holiday) to the
// spans of that row, at most 8 of them in the row's order.
typedef QMap<int, std::vector<ScheduleData>> ScheduleWeek;
