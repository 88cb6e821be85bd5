// Every wall row of a "ResourceSys.db", one text per row, read through a read-only connection
// of its own: the outputs' placement, their regions and divisions, big screens, wall screens,
// screen controllers and the streams on the wall.
#pragma once

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>
#include <vector>

inline std::vector<std::string> StoredWallRows(const std::string& dbPath)
{
    static const char* const kQueries[] = {
        "SELECT 'output', LSH, DecoderLSH, OutputNo, BackGroundLsh, XPos, YPos, DivideType, ScreenType "
        "FROM TInfo_DecoderOutput ORDER BY LSH",
        "SELECT 'region', * FROM TInfo_DecoderOutputRegion ORDER BY DecoderOutputLSH, RegionNo",
        "SELECT 'divide', * FROM TInfo_DecoderOutputWndDivide ORDER BY DecoderOutputLSH, WndDivideType",
        "SELECT 'big screen', * FROM TInfo_BigScreenInfo ORDER BY LSH",
        "SELECT 'screen', * FROM TInfo_ScreenBackGround ORDER BY LSH",
        "SELECT 'controller', * FROM TInfo_ScreenCtrl ORDER BY LSH",
        "SELECT 'stream', * FROM TInfo_StreamOnWall ORDER BY LSH",
    };
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << dbPath;
        sqlite3_close(db);
        return rows;
    }
    for (const char* query : kQueries) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, query, -1, &stmt, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(db);
            continue;
        }
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                const unsigned char* text = sqlite3_column_text(stmt, i);
                if (i) row += '|';
                row += text ? reinterpret_cast<const char*>(text) : "NULL";
            }
            rows.push_back(row);
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return rows;
}
