// One wall screen: a named grid of cells, each holding a monitor of the wall.
// Its monitors are those the monitor registry lists for its key, one per cell, row by row.
#pragma once

#include "data/ScreenBackGroundDataProcess.h"
#include "devices/MONITORINFO_ID.h"

#include <shared_mutex>
#include <vector>

class CScreenBackGround {
public:
    explicit CScreenBackGround(const tagMatrixBackGround& struMatrixData);
    // Removes the screen's monitors from the registry, unless detached.
    ~CScreenBackGround();

    CScreenBackGround(const CScreenBackGround&) = delete;
    CScreenBackGround& operator=(const CScreenBackGround&) = delete;

    void GetData(tagMatrixBackGround& struMatrixData) const;
    // The record must keep the screen's key.
    bool SetData(const tagMatrixBackGround& struMatrixData);
    int GetLsh() const;

    // Appends the screen's monitors in registry order.
    void GetMonitorIDs(std::vector<MONITORINFO_ID>& vecIDs) const;
    // Appends the monitors of the block of rows x columns cells whose first cell is (row, column) and holds
    // a monitor of that kind; a block running past the screen's edge gives the cells inside it. False,
    // appending nothing, for a block larger than the screen or without such a first cell.
    bool GetBlockMonitorIDs(int iRow, int iColumn, int iRows, int iColumns, std::vector<MONITORINFO_ID>& vecIDs,
                            int iKind) const;
    // Appends the monitors on one cell: all of them for kind -1, else the first of that kind.
    bool FindMonitorIDsAt(int iRow, int iColumn, std::vector<MONITORINFO_ID>& vecIDs, int iKind) const;

    // Deleting the screen then leaves the monitor registry alone.
    void DetachMonitors();

private:
    tagMatrixBackGround m_struMatrixBackGroundData;
    mutable std::shared_mutex m_lock;
    bool m_bOwnsMonitors;
};
