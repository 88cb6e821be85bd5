// Records every statement run on a database connection, with the number of device logins made
// by then, so that a test can tell the order of loads and logins.
#pragma once

#include <BrontelControl.h>

#include <sqlite3.h>

#include <string>
#include <vector>

class StatementTrace {
public:
    struct Entry {
        std::string sql;
        int logins;  // BRONTEL_Login_V30 calls made before the statement ran
    };

    explicit StatementTrace(sqlite3* pDb) : m_pDb(pDb)
    {
        if (m_pDb) sqlite3_trace_v2(m_pDb, SQLITE_TRACE_STMT, &StatementTrace::OnStatement, this);
    }
    ~StatementTrace()
    {
        if (m_pDb) sqlite3_trace_v2(m_pDb, 0, nullptr, nullptr);
    }
    StatementTrace(const StatementTrace&) = delete;
    StatementTrace& operator=(const StatementTrace&) = delete;

    // Index of the first statement whose text holds the text, -1 when none.
    int First(const std::string& text) const
    {
        for (size_t i = 0; i < m_vecEntries.size(); ++i)
            if (m_vecEntries[i].sql.find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
    const Entry& At(int index) const { return m_vecEntries.at(static_cast<size_t>(index)); }
    size_t Size() const { return m_vecEntries.size(); }

private:
    static int OnStatement(unsigned type, void* pContext, void* pStatement, void*)
    {
        if (type != SQLITE_TRACE_STMT) return 0;
        auto* trace = static_cast<StatementTrace*>(pContext);
        const char* pSql = sqlite3_sql(static_cast<sqlite3_stmt*>(pStatement));
        trace->m_vecEntries.push_back({pSql ? pSql : "", BrontelControl_CallCount("BRONTEL_Login_V30")});
        return 0;
    }

    sqlite3* m_pDb;
    std::vector<Entry> m_vecEntries;
};
