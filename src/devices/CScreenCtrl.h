// One screen controller behind a screen server: its TInfo_ScreenCtrl record, its display
// configuration and signal sources, and the windows it shows on its big screen. It reaches
// the device through the server's login id.
#pragma once

#include "data/ScreenCtrlDataProcess.h"
#include "devices/CObservableScreenCtrl.h"
#include "devices/ScreenServerBlocks.h"

#include <QRect>

#include <cstdint>
#include <vector>

namespace Korvane {

class CScreenCtrl : public CObservableScreenCtrl {
public:
    // Login id, wall width and height -1; no signals; an empty view rectangle.
    explicit CScreenCtrl(const tagScreenCtrlData& data);
    ~CScreenCtrl() override;

    CScreenCtrl(const CScreenCtrl&) = delete;
    CScreenCtrl& operator=(const CScreenCtrl&) = delete;

    const tagScreenCtrlData& GetScreenCtrlData() const { return m_struData; }
    int GetScreenCtrlID() const { return m_struData.uLsh; }
    void SetLoginID(int loginId) { m_iLoginID = loginId; }
    int GetLoginID() const { return m_iLoginID; }
    void SetLsh(int lsh) { m_struData.uLsh = lsh; }
    // Replaces the record and rewrites its row.
    void SetData(const tagScreenCtrlData& data);

    // Reads the display block and computes the wall size from it; nothing changes when the
    // read fails.
    void RefreshResolution();
    // Reads the display block and the controller ability; false when logged out or a read fails.
    bool GetScreenCtrlCfg();
    // Writes the display configuration; on success the row is updated (exists) or inserted.
    bool SetScreenCtrlCfg(int rows, int columns, int displayFormat, int outputType, bool exists);
    // Reads the signal sources once; true at once when the list is not empty.
    bool RefreshSignals();

    // Window control. signalIndex is a position in the signal list, rect is in the canvas
    // coordinates of the view rectangle. Open and move are refused for an empty view or wall
    // size, all three for a signal index outside the list.
    bool OpenWindow(int signalIndex, QRect rect, int& window);
    bool MoveWindow(int signalIndex, QRect rect, int window);
    bool CloseWindow(int window, int signalIndex);
    bool CloseAllWindows();

    // Where the controller sits on the wall canvas; the TV wall sets it.
    void SetViewRect(const QRect& rect) { m_rcView = rect; }
    QRect GetViewRect() const { return m_rcView; }
    // The whole picture in device pixels; -1 until computed.
    int GetWallWidth() const { return m_iWallWidth; }
    int GetWallHeight() const { return m_iWallHeight; }

    const std::vector<tagScreenCtrlSignal>& GetSignals() const { return m_vcSignals; }
    int GetSignalCount() const { return static_cast<int>(m_vcSignals.size()); }
    // False outside the list.
    bool GetSignalAt(int index, tagScreenCtrlSignal& signal) const;

    const ScreenCtrlAbilityBlock& GetCtrlAbility() const { return m_byAbility; }
    // The display block last read from or written to the device.
    const ScreenDisplayBlock& GetDisplayCfg() const { return m_byDisplayCfg; }

    // "COM%02d" of uPortNum.
    static void FormatPortText(tagScreenCtrlData& data);
    // "Calvo %d*%d" for type 1, else "Dernal %d*%d", of the rows and columns.
    static void FormatTypeText(tagScreenCtrlData& data);

private:
    int CtrlChannel() const { return static_cast<int>(static_cast<uint32_t>(m_struData.uCtrlNo) << 16); }
    unsigned int WindowKey(int window) const;
    bool ReadDisplayCfg(ScreenDisplayBlock& block) const;
    // The geometry of a canvas rectangle in device pixels; false for an empty view or wall.
    bool ToDevice(const QRect& rect, uint16_t geometry[4]) const;
    bool SendWindow(int window, unsigned int command, const tagScreenCtrlSignal* pSignal, const uint16_t* geometry);

    ScreenCtrlAbilityBlock m_byAbility;
    ScreenDisplayBlock m_byDisplayCfg;
    std::vector<tagScreenCtrlSignal> m_vcSignals;
    QRect m_rcView;
    tagScreenCtrlData m_struData;
    int32_t m_iLoginID;
    int32_t m_iWallWidth;
    int32_t m_iWallHeight;
};

}  // namespace Korvane
