// Shared pieces of the device-layer tests: event recorders and row-write counters.
#pragma once

#include "TestDatabases.h"

#include "foundation/patterns/CObservable.h"
#include "foundation/patterns/CObserver.h"

#include <string>
#include <vector>

// Records the event word of one subject at every notification.
template <typename TSubject>
class EventRecorder : public Korvane::CObserver {
public:
    explicit EventRecorder(TSubject* pSubject) : m_pSubject(pSubject) { AddObservable(pSubject); }
    ~EventRecorder() override { RemoveAllObservables(); }

    void Update() override { m_vcEvents.push_back(m_pSubject->GetNotifyType()); }

    const std::vector<int>& Events() const { return m_vcEvents; }
    void Clear() { m_vcEvents.clear(); }

private:
    TSubject* m_pSubject;
    std::vector<int> m_vcEvents;
};

// Counts the UPDATE, INSERT and DELETE statements that reach a table of "ResourceSys.db",
// through triggers into a log table of the test's own.
class RowWriteCounter {
public:
    explicit RowWriteCounter(const std::string& table) : m_strTable(table)
    {
        TestDatabases::ExecResourceSys("CREATE TABLE IF NOT EXISTS TestRowWrites (TableName TEXT, Kind TEXT);");
        for (const char* kind : {"UPDATE", "INSERT", "DELETE"}) {
            TestDatabases::ExecResourceSys("CREATE TRIGGER IF NOT EXISTS TestCount_" + table + "_" + kind + " AFTER " +
                                           kind + " ON " + table + " BEGIN INSERT INTO TestRowWrites VALUES ('" +
                                           table + "', '" + kind + "'); END;");
        }
        Reset();
    }

    long long Updates() const { return Count("UPDATE"); }
    long long Inserts() const { return Count("INSERT"); }
    long long Deletes() const { return Count("DELETE"); }
    long long All() const { return Updates() + Inserts() + Deletes(); }
    void Reset()
    {
        TestDatabases::ExecResourceSys("DELETE FROM TestRowWrites WHERE TableName = '" + m_strTable + "';");
    }

private:
    long long Count(const char* kind) const
    {
        return TestDatabases::QueryResourceSysInt("SELECT COUNT(*) FROM TestRowWrites WHERE TableName = '" +
                                                  m_strTable + "' AND Kind = '" + kind + "';");
    }

    std::string m_strTable;
};
