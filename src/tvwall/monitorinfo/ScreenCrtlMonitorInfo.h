// View of the display area of a screen controller on a wall screen (kind 5).
#pragma once

#include "tvwall/monitorinfo/MonitorInfo_Base.h"

#include <cstdint>
#include <vector>

class ScreenCtrlMonitorInfoData;

struct tagScreenCtrlInitData {
    MONITORINFO_ID struMonitorID;
    int32_t iRow;  // of the first cell
    int32_t iColumn;
    int32_t iScreenLsh;
    int32_t iScreenCtrlKey;
    int32_t iCtrlType;  // carried, not used
    char szCtrlName[64];
    tagRowColumn struRowColumn;
    std::vector<MONITORINFO_ID> vecCellIDs;  // the plain cells covered, row by row
    QRect rectFirstCell;

    tagScreenCtrlInitData();
};

class ScreenCrtlMonitorInfo : public MonitorInfo_Base {
public:
    // No blocks: the view answers false until attached.
    ScreenCrtlMonitorInfo();
    // Both blocks must be given; the shared block's type becomes 5.
    ScreenCrtlMonitorInfo(MonitorInfoData* pBaseInfoData, ScreenCtrlMonitorInfoData* pScreenInfoData);
    ~ScreenCrtlMonitorInfo() override;

    // Only to another view of this class.
    bool Attach(const MonitorInfo_Base& other) override;

    bool IsPlainCell() const override { return false; }
    bool IsDecoderWall() const override { return false; }
    bool UsesSelectedWindow() const override { return false; }
    bool IsRoveWindow() const override { return false; }

    bool SetScreenCtrlKey(int iKey);
    bool GetScreenCtrlKey(int& iKey) const;
    // Clears the parent of every registered plain cell listed as a child.
    void DetachChildren();
    // Makes this area the parent of every child listed in its block.
    void UpdateChildParents();

    // Spans the area over its cells and names it "name-rows*columns"; false for no rows or columns.
    bool Init(const tagScreenCtrlInitData& struInitData);

private:
    ScreenCtrlMonitorInfoData* m_pScreenInfoData;
};
