/*
 * Drives a screen controller through its device login: reads its configuration, abilities and
 * signals, and opens, moves and closes windows. Requests travel as fixed-size blocks that carry
 * their own size. Opening or moving a window needs three things first: the signal list from
 * RefreshSignals, the wall size from RefreshResolution and a non-empty m_rcView, because the
 * rectangle is mapped from that view to wall units. SetScreenCtrlCfg changes the members and the
 * stored record only after the device has accepted the new layout.
 */
#include "devices/CScreenCtrl.h"

#include "foundation/Functional.h"

#include <Brontel.h>

#include <climits>
#include <cstdio>
#include <cstring>

namespace Korvane {

namespace {

const int WINDOW_BLOCK_SIZE = 44;
// Controllers of this type number their windows from uSignalBase3; OpenWindow adds the base.
const int CTRL_TYPE_WITH_BASE = 3;

// value * scale / extent, multiplied first, truncated toward zero.
int64_t Scale(int64_t value, int64_t scale, int64_t extent)
{
    // Dividing first would lose the fraction: 100 * 1920 / 800 is 240, while 100 / 800 is already
    // 0. The extent must not be zero, which ToDevice checks before calling.
    return value * scale / extent;
}

// Limits the value instead of letting it wrap: 3000000000 becomes 2147483647.
int32_t Clamped(int64_t value)
{
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

}  // namespace

// The -1 values mean no login and no known wall size; the login tests and ToDevice refuse to work
// with them.
CScreenCtrl::CScreenCtrl(const tagScreenCtrlData& data)
    : m_struData(data), m_iLoginID(-1), m_iWallWidth(-1), m_iWallHeight(-1)
{
    m_byAbility.fill(0);
    m_byDisplayCfg.fill(0);
}

CScreenCtrl::~CScreenCtrl() = default;

// Replaces the whole record and passes it to the data layer; nothing is sent to the device.
void CScreenCtrl::SetData(const tagScreenCtrlData& data)
{
    m_struData = data;
    ScreenCtrlDataProcess::UpdateScreenCtrl(m_struData);
}

bool CScreenCtrl::ReadDisplayCfg(ScreenDisplayBlock& block) const
{
    block.fill(0);
    const uint32_t size = SCREEN_DISPLAY_CFG_SIZE;
    // The size goes into the first four bytes and has to be written after the fill, which would
    // erase it.
    std::memcpy(block.data(), &size, sizeof(size));
    unsigned int returned = 0;
    return BRONTEL_GetDVRConfig(m_iLoginID, BRONTEL_GET_SCREEN_DISPLAY_CFG, CtrlChannel(), block.data(),
                                static_cast<unsigned int>(block.size()), &returned);
}

void CScreenCtrl::RefreshResolution()
{
    ScreenDisplayBlock block;
    // A failed read leaves the previous display block and wall size in place.
    if (!ReadDisplayCfg(block)) return;
    m_byDisplayCfg = block;
    const tagScreenDisplayCfg cfg = ReadScreenDisplayCfg(block);
    int width = 0;
    int height = 0;
    // For a format of 1920 x 1080, uRowNum 2 and uColumnNum 3 give a wall of 3840 x 3240. The
    // products are formed in 64 bits and then clamped to fit the members.
    ScreenResolutionOf(cfg.dwDisplayFormat, width, height);
    // The rows scale the width and the columns the height.
    m_iWallWidth = Clamped(static_cast<int64_t>(m_struData.uRowNum) * width);
    m_iWallHeight = Clamped(static_cast<int64_t>(m_struData.uColumnNum) * height);
}

bool CScreenCtrl::GetScreenCtrlCfg()
{
    if (m_iLoginID < 0) return false;
    ScreenDisplayBlock block;
    if (!ReadDisplayCfg(block)) return false;
    // Stored before the abilities are asked for, so a false result from that second call still
    // leaves the new display block in place.
    m_byDisplayCfg = block;

    std::vector<char> ability(SCREEN_CTRL_ABILITY_SIZE, 0);
    const uint32_t size = SCREEN_CTRL_ABILITY_SIZE;
    std::memcpy(ability.data(), &size, sizeof(size));
    if (!BRONTEL_GetDeviceAbility(m_iLoginID, BRONTEL_ABILITY_SCREEN_CTRL, nullptr, 0, ability.data(),
                                  static_cast<unsigned int>(ability.size())))
        return false;
    ReadScreenCtrlAbility(ability.data(), ability.size(), m_byAbility);
    return true;
}

bool CScreenCtrl::SetScreenCtrlCfg(int rows, int columns, int displayFormat, int outputType, bool exists)
{
    if (m_iLoginID < 0) return false;
    ScreenDisplayBlock block = BuildScreenDisplayCfg(rows, columns, outputType, static_cast<uint32_t>(displayFormat));
    if (!BRONTEL_SetDVRConfig(m_iLoginID, BRONTEL_SET_SCREEN_DISPLAY_CFG, CtrlChannel(), block.data(),
                              static_cast<unsigned int>(block.size())))
        return false;
    // Reached only when the device took the block, so a refusal leaves the members and the stored
    // record as they were.
    m_byDisplayCfg = block;
    m_struData.uRowNum = rows;
    m_struData.uColumnNum = columns;
    // The type text contains the row and column numbers, so it is rebuilt after they are set and
    // before the record is stored.
    FormatTypeText(m_struData);
    // The caller decides between updating and adding the record; nothing here looks up whether it
    // is stored.
    if (exists)
        ScreenCtrlDataProcess::UpdateScreenCtrl(m_struData);
    else
        ScreenCtrlDataProcess::AddScreenCtrl(m_struData);
    return true;
}

bool CScreenCtrl::RefreshSignals()
{
    if (m_iLoginID < 0) return false;
    // A filled list serves as a cache: later calls succeed without asking the device for as long
    // as it is not emptied.
    if (!m_vcSignals.empty()) return true;

    std::vector<uint8_t> sources(SCREEN_SIGNAL_SOURCES_SIZE, 0);
    const uint32_t size = SCREEN_SIGNAL_SOURCES_SIZE;
    std::memcpy(sources.data(), &size, sizeof(size));
    unsigned int returned = 0;
    if (!BRONTEL_GetDVRConfig(m_iLoginID, BRONTEL_GET_SIGNAL_SOURCES, CtrlChannel(), sources.data(),
                              static_cast<unsigned int>(sources.size()), &returned))
        return false;
    ReadSignalSources(sources.data(), sources.size(), m_vcSignals);

    // Gives ToDevice its wall size. A failed read here does not fail the refresh, it only keeps
    // the former size.
    RefreshResolution();

    std::vector<uint8_t> ctrl(SCREEN_CTRL_CFG_SIZE, 0);
    const uint32_t ctrlSize = SCREEN_CTRL_CFG_SIZE;
    std::memcpy(ctrl.data(), &ctrlSize, sizeof(ctrlSize));
    if (!BRONTEL_GetDVRConfig(m_iLoginID, BRONTEL_GET_SCREEN_CTRL_CFG, CtrlChannel(), ctrl.data(),
                              static_cast<unsigned int>(ctrl.size()), &returned))
        return false;
    tagScreenCtrlCfg cfg;
    ReadScreenCtrlCfg(ctrl.data(), ctrl.size(), cfg);
    // Only the record in memory takes the bases; this method does not store them. OpenWindow uses
    // the third.
    m_struData.uSignalBase1 = cfg.iSignalBases[0];
    m_struData.uSignalBase2 = cfg.iSignalBases[1];
    m_struData.uSignalBase3 = cfg.iSignalBases[2];
    return true;
}

bool CScreenCtrl::GetSignalAt(int index, tagScreenCtrlSignal& signal) const
{
    // The index is a position in the list, not a signal number. On a bad one the signal stays
    // untouched and the window methods return before sending anything.
    if (index < 0 || static_cast<size_t>(index) >= m_vcSignals.size()) return false;
    signal = m_vcSignals[static_cast<size_t>(index)];
    return true;
}

// ---- Window control -----------------------------------------------------------------------------------------------

unsigned int CScreenCtrl::WindowKey(int window) const
{
    // The window number travels as one byte, in the key as in the block.
    return static_cast<unsigned int>(CtrlChannel()) | (static_cast<unsigned int>(window) & 0xFFu);
}

bool CScreenCtrl::ToDevice(const QRect& rect, uint16_t geometry[4]) const
{
    const QRect& view = m_rcView;
    // Refuses an empty view or an unknown wall size, which also keeps Scale from dividing by zero.
    if (view.width() <= 0 || view.height() <= 0 || m_iWallWidth <= 0 || m_iWallHeight <= 0) return false;
    // Only the position is taken relative to the view's corner. With a view of 800 x 600 at (10,
    // 20) and a wall of 3840 x 3240, a rectangle of 200 x 150 at (110, 170) becomes x 480, y 810,
    // width 960, height 810.
    const int64_t values[4] = {
        Scale(static_cast<int64_t>(rect.x()) - view.x(), m_iWallWidth, view.width()),
        Scale(static_cast<int64_t>(rect.y()) - view.y(), m_iWallHeight, view.height()),
        Scale(rect.width(), m_iWallWidth, view.width()),
        Scale(rect.height(), m_iWallHeight, view.height()),
    };
    // The cast keeps the low 16 bits, so a value has to lie within 0 to 65535 to arrive unchanged.
    for (int i = 0; i < 4; ++i)
        geometry[i] = static_cast<uint16_t>(values[i]);
    return true;
}

bool CScreenCtrl::SendWindow(int window, unsigned int command, const tagScreenCtrlSignal* pSignal,
                             const uint16_t* geometry)
{
    BRONTEL_SCREEN_WINDOW block;
    std::memset(&block, 0, sizeof(block));
    block.dwSize = WINDOW_BLOCK_SIZE;
    // This key stands when pSignal is null: the command then addresses all windows with a zeroed
    // block, and neither window nor geometry is read. With a signal, geometry must point to four
    // values.
    unsigned int key = static_cast<unsigned int>(CtrlChannel()) | BRONTEL_ALL_WINDOWS;
    if (pSignal) {
        block.byEnable = 1;
        block.bySignalType = static_cast<uint8_t>(pSignal->uSignalType);
        block.wSignalNo = static_cast<uint16_t>(pSignal->uSignalNo);
        block.wX = geometry[0];
        block.wY = geometry[1];
        block.wWidth = geometry[2];
        block.wHeight = geometry[3];
        block.byWindowNo = static_cast<uint8_t>(window);
        key = WindowKey(window);
    }
    return BRONTEL_ScreenWinCtrl(m_iLoginID, key, command, &block);
}

bool CScreenCtrl::OpenWindow(int signalIndex, QRect rect, int& window)
{
    tagScreenCtrlSignal signal;
    if (!GetSignalAt(signalIndex, signal)) return false;
    uint16_t geometry[4];
    if (!ToDevice(rect, geometry)) return false;
    const bool withBase = m_struData.uCtrlType == CTRL_TYPE_WITH_BASE;
    // With a base, window comes in as an offset: base 100 and offset 2 send 102. Otherwise the
    // signal's low byte is the window number, so signal 258 sends 2.
    const int number = withBase ? m_struData.uSignalBase3 + window : (signal.uSignalNo & 0xFF);
    if (!SendWindow(number, BRONTEL_WINDOW_OPEN, &signal, geometry)) return false;
    // Written only after the device accepted, so a failed open leaves the caller's offset intact.
    // The result is what MoveWindow and CloseWindow expect; passing it to OpenWindow again would
    // add the base twice.
    window = withBase ? window + m_struData.uSignalBase3 : signal.uSignalNo;
    return true;
}

bool CScreenCtrl::MoveWindow(int signalIndex, QRect rect, int window)
{
    tagScreenCtrlSignal signal;
    if (!GetSignalAt(signalIndex, signal)) return false;
    uint16_t geometry[4];
    if (!ToDevice(rect, geometry)) return false;
    // A move is the open command sent again for the same window number with new geometry. No base
    // is added here.
    return SendWindow(window, BRONTEL_WINDOW_OPEN, &signal, geometry);
}

bool CScreenCtrl::CloseWindow(int window, int signalIndex)
{
    tagScreenCtrlSignal signal;
    if (!GetSignalAt(signalIndex, signal)) return false;
    // A fixed 1 x 1 rectangle replaces the mapping, so closing works without a view or wall size;
    // the signal index must still be valid.
    const uint16_t geometry[4] = {0, 0, 1, 1};
    return SendWindow(window, BRONTEL_WINDOW_CLOSE, &signal, geometry);
}

bool CScreenCtrl::CloseAllWindows()
{
    // The null signal selects the key for all windows, so no signal list is needed and the 0 is
    // not used.
    return SendWindow(0, BRONTEL_WINDOW_CLOSE, nullptr, nullptr);
}

// ---- Texts --------------------------------------------------------------------------------------------------------

void CScreenCtrl::FormatPortText(tagScreenCtrlData& data)
{
    char text[sizeof(data.szPortText)] = {0};
    // Pads to two digits: port 3 gives COM03 and port 12 gives COM12. snprintf cuts longer text to
    // the field's size.
    std::snprintf(text, sizeof(text), "COM%02d", data.uPortNum);
    CopyToField(data.szPortText, text);
}

void CScreenCtrl::FormatTypeText(tagScreenCtrlData& data)
{
    char text[sizeof(data.szTypeText)] = {0};
    // Type 1 selects the first prefix and other types the second. Rows come before columns, so 2
    // rows and 3 columns end in 2*3.
    std::snprintf(text, sizeof(text), data.uCtrlType == 1 ? "Calvo %d*%d" : "Dernal %d*%d", data.uRowNum,
                  data.uColumnNum);
    CopyToField(data.szTypeText, text);
}

}  // namespace Korvane
