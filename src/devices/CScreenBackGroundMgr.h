// All wall screens of the TV wall, loaded at start-up and found by key or name.
#pragma once

#include "data/ScreenBackGroundDataProcess.h"
#include "devices/MONITORINFO_ID.h"
#include "foundation/CSingleton.h"

#include <shared_mutex>
#include <string>
#include <vector>

class CScreenBackGround;

class CScreenBackGroundMgr : public Korvane::CSingleton<CScreenBackGroundMgr> {
public:
    CScreenBackGroundMgr();
    // Frees the screens left without touching the monitor registry; Clear removes their monitors.
    ~CScreenBackGroundMgr();

    // Rows and columns of the largest wall screen.
    enum { MAX_CELLS_PER_SIDE = 16 };

    // Builds every stored wall screen with its monitors, in row order; a screen of more rows
    // or columns than MAX_CELLS_PER_SIDE is left out.
    bool Load();
    // Deletes every screen, and with each its monitors.
    void Clear();
    // Takes the screen unless it is null or its key is present; a refused screen stays the caller's.
    bool Add(CScreenBackGround* pScreen);
    // Removes and deletes the screen with that key.
    bool Remove(int uLsh);
    // Gives the screen with the record's key the record.
    bool SetData(const tagMatrixBackGround& struMatrixData);
    // Copies of the records, in the order the screens were added.
    void GetAll(std::vector<tagMatrixBackGround>& vecMatrixData) const;
    bool FindByLsh(int uLsh, tagMatrixBackGround& struMatrixData) const;
    // The first screen with exactly that name (case-sensitive).
    bool FindLshByName(const std::string& strName, int& uLsh) const;
    bool GetMonitorIDs(int uLsh, std::vector<MONITORINFO_ID>& vecIDs) const;
    // The screen's block of cells; see CScreenBackGround::GetBlockMonitorIDs.
    bool GetBlockMonitorIDs(int uLsh, int iRow, int iColumn, int iRows, int iColumns,
                            std::vector<MONITORINFO_ID>& vecIDs, int iKind) const;
    // The same block, under the name the wall factory uses.
    bool ApplyLayout(int uLsh, int iRow, int iColumn, int iRows, int iColumns, std::vector<MONITORINFO_ID>& vecIDs,
                     int iKind) const;
    // Whether the block of rows x columns cells from the monitor with that number holds only plain monitors;
    // the monitors walked, up to the first other one, are appended.
    bool IsNormalMonitorBlock(int uLsh, int iMonitorNumber, int iRows, int iColumns,
                              std::vector<MONITORINFO_ID>& vecIDs) const;
    // Any monitor of the screen is not a plain cell.
    bool HasNonNormalMonitor(int uLsh) const;

private:
    // The caller holds the lock.
    CScreenBackGround* FindScreen(int uLsh) const;

    std::vector<CScreenBackGround*> m_vecScreenBackGrounds;
    mutable std::shared_mutex m_lock;
};
