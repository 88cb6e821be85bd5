// A view on one monitor's shared data block. Every kind of monitor has its own view class;
// the registry keeps one view per monitor and hands out fresh ones over the same block.
#pragma once

#include "devices/MONITORINFO_ID.h"
#include "tvwall/monitorinfo/tagRowColumn.h"

#include <QRect>

#include <cstddef>
#include <cstdint>
#include <vector>

class MonitorInfoData;
struct tagBigScreenInfo;

namespace Korvane {
struct tagDecoderData;
struct tagDecoderOutputData;
}  // namespace Korvane

class MonitorInfo_Base {
public:
    // Usage of a sub-window.
    enum WindowUsage { enumUsagePreview = 1, enumUsageAlarm = 2 };
    // Display state of a sub-window.
    enum WindowDisplay { enumDisplayIdle = 0, enumDisplayShowing = 1, enumDisplayStopped = 2 };
    // Cycling state of a sub-window that cycles a list (0 not set).
    enum WindowCycle { enumCycleRunning = 1, enumCyclePaused = 2 };
    // Monitor type of a plain cell: alone, or a cell of a big screen.
    enum CellJoin { enumCellAlone = 1, enumCellJoined = 3 };

    virtual ~MonitorInfo_Base();

    MonitorInfo_Base(const MonitorInfo_Base&) = delete;
    MonitorInfo_Base& operator=(const MonitorInfo_Base&) = delete;

    // Shares the other view's blocks; kinds with a block of their own need a view of their class.
    virtual bool Attach(const MonitorInfo_Base& other);
    // Decoder key and output number of the binding.
    virtual bool GetBindKey1(int& iKey) const;
    virtual bool GetBindKey2(int& iKey) const;
    // Binds the monitor to that decoder output.
    virtual bool InitFromDecoderOutput(const Korvane::tagDecoderData& struDecoder,
                                       const Korvane::tagDecoderOutputData& struOutput);
    // A value of the kind's own; none here.
    virtual bool SetValue(int iValue);
    virtual bool GetValue(int& iValue) const;

    virtual bool IsPlainCell() const = 0;
    virtual bool IsDecoderWall() const = 0;
    // True: device operations act on the selected sub-window; false: on window 0.
    virtual bool UsesSelectedWindow() const = 0;
    virtual bool IsRoveWindow() const = 0;

    // The accessors answer false when the view holds no block.
    bool SetMonitorInfoID(const MONITORINFO_ID& struID);
    bool GetMonitorInfoID(MONITORINFO_ID& struID) const;
    // Row of the monitor's (first) cell on its wall screen.
    bool SetParam1(int iRow);
    bool GetParam1(int& iRow) const;
    int GetParam1() const;  // -1 without a block
    // Column of the monitor's (first) cell.
    bool SetParam2(int iColumn);
    bool GetParam2(int& iColumn) const;
    int GetParam2() const;  // -1 without a block
    // The selected sub-window, 0..15 (-1 none).
    bool SetParam4(int iIndex);
    bool GetParam4(int& iIndex) const;
    // Sub-windows in use; sub-windows from the count on go back to preview.
    bool SetCellCount(int iCount);
    bool GetCellCount(int& iCount) const;
    bool SetRowColumn(const tagRowColumn& struRowColumn);
    bool GetRowColumn(tagRowColumn& struRowColumn) const;
    bool SetRect(const QRect& rect);
    bool GetRect(QRect& rect) const;
    bool SetScreenLsh(int iScreenLsh);
    bool GetScreenLsh(int& iScreenLsh) const;
    bool SetBindKey1(int iKey);
    bool SetBindKey2(int iKey);
    bool SetBindKey3(int iKey);  // output row key
    bool GetBindKey3(int& iKey) const;
    bool SetBindKey4(int iKey);  // decoder's slot on its matrix
    bool GetBindKey4(int& iKey) const;
    // The decode source the window shows (268 bytes). Copies at most that many bytes; a shorter
    // input leaves the rest zero.
    bool SetExtData(const void* pData, size_t uSize);
    bool GetExtData(void* pData, size_t uSize) const;
    bool ClearExtData();
    // The window's cycle-decoding record (31,512 bytes), copied the same way.
    bool SetLayoutData(const void* pData, size_t uSize);
    bool GetLayoutData(void* pData, size_t uSize) const;
    bool ClearLayoutData();
    // Usage of one sub-window (0..15): WindowUsage.
    bool SetSubWindowState(int iIndex, int iUsage);
    bool GetSubWindowState(int iIndex, int& iUsage) const;
    // Display state: WindowDisplay.
    bool SetSubWindowValue1(int iIndex, int iValue);
    bool GetSubWindowValue1(int iIndex, int& iValue) const;
    // Cycling state: WindowCycle.
    bool SetSubWindowValue2(int iIndex, int iValue);
    bool GetSubWindowValue2(int iIndex, int& iValue) const;
    // The window cycles a list of sources.
    bool SetSubWindowFlag1(int iIndex, bool bValue);
    bool GetSubWindowFlag1(int iIndex, bool& bValue) const;
    // The window's audio is on.
    bool SetSubWindowFlag2(int iIndex, bool bValue);
    bool GetSubWindowFlag2(int iIndex, bool& bValue) const;
    // PTZ switches of the camera in the window: light, wiper, auto turn.
    bool SetSubWindowAttr(int iIndex, uint8_t byValue);
    bool GetSubWindowAttr(int iIndex, uint8_t& byValue) const;
    bool SetSubWindowAttr2(int iIndex, uint8_t byValue);
    bool GetSubWindowAttr2(int iIndex, uint8_t& byValue) const;
    bool SetSubWindowAttr3(int iIndex, uint8_t byValue);
    bool GetSubWindowAttr3(int iIndex, uint8_t& byValue) const;
    // Device text, cut at a character boundary of the device codec to 63 bytes; the stored
    // field stays terminated.
    bool SetName(const char* pszName);
    // Copies the stored name and a terminator, cut to fit the buffer; false without a buffer.
    bool GetName(char* pszName, size_t uSize) const;
    bool SetMonitorType(int iType);
    bool GetMonitorType(int& iType) const;
    // Also enters this monitor into the parent's children; false when the parent is not registered.
    bool SetParentMonitorID(const MONITORINFO_ID& struParentID);
    bool GetParentMonitorID(MONITORINFO_ID& struParentID) const;
    // Also points each child back here; false at the first child that is not registered.
    bool SetChildMonitorIDs(const std::vector<MONITORINFO_ID>& vecChildIDs);
    bool GetAllChildMonitorIDs(std::vector<MONITORINFO_ID>& vecChildIDs) const;
    // Appends the children of that kind, in list order.
    bool GetChildMonitorIDs(std::vector<MONITORINFO_ID>& vecChildIDs, int iKind) const;

    // Unbinds the monitor: binding keys -1, default name when unbound, one window in preview.
    void ClearBinding();
    // Names an unbound monitor "row-column" (from 1).
    void ResetDefaultName();
    // The keys of a big screen's stored row: its device keys and number, then its screen and first cell;
    // false at the first one that cannot be read, and for a kind that is no big screen.
    bool GetMonitorKeys(tagBigScreenInfo& struInfo) const;

protected:
    explicit MonitorInfo_Base(MonitorInfoData* pBaseInfoData);

    // Drops the held block and takes the given one.
    void ShareBaseData(MonitorInfoData* pBaseInfoData);
    MonitorInfoData* GetBaseData() const { return m_pBaseInfoData; }

    // Counted sharing of a kind block: takes a reference to the new one, releases the old one.
    template <typename Block>
    static void ShareBlock(Block*& pMine, Block* pTheirs)
    {
        if (pTheirs) pTheirs->AddRef();
        Block* old = pMine;
        pMine = pTheirs;
        if (old) old->Release();
    }
    // Names the monitor with printf-style arguments (the name is cut as SetName cuts it).
    bool SetNameF(const char* pszFormat, ...);
    // A big screen's matrix key (0 on a decoder), decoder key (0 on a matrix) and number; false here.
    virtual bool GetBigScreenDevice(int& iMatrixKey, int& iDecoderKey, int& iScreenNo) const;

private:
    MonitorInfoData* m_pBaseInfoData;
};
