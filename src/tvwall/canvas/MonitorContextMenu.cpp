/*
 * Builds one command table per monitor kind and turns a right click on a monitor into a command
 * value, without carrying the command out. Run checks that the click can lead to a command, finds
 * the sub-window under the point, and has FillMenu add the actions and enable those that fit the
 * window's state. The menu value travels as each action's data: FillMenu stores it, Enable finds
 * actions by it, and Run reads it back from the chosen one. The runner set through SetRunner is
 * shared by all monitors and takes the place of the menu's own exec.
 */
#include "tvwall/canvas/MonitorContextMenu.h"

#include "tvwall/canvas/MonitorSubArea.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"
#include "tvwall/monitorinfo/MonitorInfo_Base.h"

#include <QCoreApplication>
#include <QMenu>

#include <memory>

using namespace nameMonitorInfoData;

namespace {

const char* const kContext = "Monitor";
// The margin of the sub-window container inside the monitor.
const int kContainerMargin = 6;

struct MenuEntry {
    int value;
    const char* text;
};

// The four divide values, 6 to 9, have no row here, so MenuText gives an empty string for them.
const MenuEntry kTexts[] = {
    {Monitor::enumStartDecode, QT_TRANSLATE_NOOP("Monitor", "Start Decode")},
    {Monitor::enumStopDecode, QT_TRANSLATE_NOOP("Monitor", "Stop Decode")},
    {Monitor::enumStartCycleDecode, QT_TRANSLATE_NOOP("Monitor", "Start Cycle Decode")},
    {Monitor::enumStopCycleDecode, QT_TRANSLATE_NOOP("Monitor", "Stop Cycle Decode")},
    {Monitor::enumOpenSound, QT_TRANSLATE_NOOP("Monitor", "Open Sound")},
    {Monitor::enumCloseSound, QT_TRANSLATE_NOOP("Monitor", "Close Sound")},
    {Monitor::enumDecoderStatus, QT_TRANSLATE_NOOP("Monitor", "Decoder Status")},
    {Monitor::enumEnlarge, QT_TRANSLATE_NOOP("Monitor", "Enlarge")},
    {Monitor::enumRestore, QT_TRANSLATE_NOOP("Monitor", "Restore")},
    {Monitor::enumUpdateLogo, QT_TRANSLATE_NOOP("Monitor", "Update Logo")},
    {Monitor::enumShowLogo, QT_TRANSLATE_NOOP("Monitor", "Show Logo")},
    {Monitor::enumHideLogo, QT_TRANSLATE_NOOP("Monitor", "Hide Logo")},
    {Monitor::enumPictureAdjust, QT_TRANSLATE_NOOP("Monitor", "Picture Adjust")},
    {Monitor::enumModifyScreenInfo, QT_TRANSLATE_NOOP("Monitor", "Modify screen info")},
};

// The runner is built at first use and handed out by reference, so SetRunner can assign through
// it. Until then it is empty, which Run takes as the sign to use the menu's own exec.
MonitorContextMenu::Runner& RunnerSlot()
{
    static MonitorContextMenu::Runner s_runner;
    return s_runner;
}

void AddEntries(MonitorContextMenu::MenuTable& table, std::initializer_list<int> values)
{
    for (int value : values)
        table[value] = MonitorContextMenu::MenuText(value);
}

// A value without an action in the menu is passed over silently, so callers may ask for commands
// that the table lacks.
void Enable(QMenu& menu, int iValue)
{
    for (QAction* action : menu.actions())
        if (action->data().toInt() == iValue) action->setEnabled(true);
}

}  // namespace

QString MonitorContextMenu::MenuText(int iValue)
{
    for (const MenuEntry& entry : kTexts)
        if (entry.value == iValue) return QCoreApplication::translate(kContext, entry.text);
    return QString();
}

MonitorContextMenu::MenuTables MonitorContextMenu::BuildTables()
{
    MenuTables tables;
    MenuTable& plain = tables[enumNormalMonitor];
    AddEntries(plain, {0, 1, 2, 3, 4, 5, 10});
    MenuTable& bigScreen = tables[enumMainMonitor];
    AddEntries(bigScreen, {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15});
    MenuTable& rove = tables[enumRoveMonitor];
    AddEntries(rove, {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16});
    // This is a copy, so an entry added to the rove table after this line would not reach this
    // kind.
    tables[enumDecoderMainMonitor] = rove;
    return tables;
}

void MonitorContextMenu::FillMenu(QMenu& menu, const MenuTable& table, const MonitorInfo_Base& info, int iWindow)
{
    for (const auto& entry : table) {
        QAction* action = menu.addAction(entry.second);
        // Everything starts disabled, and the code below only ever enables. A window that is
        // neither stopped nor showing therefore keeps just the status and screen info commands.
        action->setEnabled(false);
        action->setData(entry.first);
    }
    Enable(menu, Monitor::enumDecoderStatus);
    if (table.count(Monitor::enumModifyScreenInfo)) Enable(menu, Monitor::enumModifyScreenInfo);

    int iDisplay = 0;
    info.GetSubWindowValue1(iWindow, iDisplay);
    if (iDisplay == MonitorInfo_Base::enumDisplayStopped) {
        Enable(menu, Monitor::enumStartDecode);
    } else if (iDisplay == MonitorInfo_Base::enumDisplayShowing) {
        Enable(menu, Monitor::enumStopDecode);
        // Covers values 11 to 16. The plain table ends at 10, so a plain monitor gains nothing
        // here, while a rove table gains all six.
        for (int value = Monitor::enumEnlarge; value <= Monitor::enumPictureAdjust; ++value)
            if (table.count(value)) Enable(menu, value);
        bool bCycles = false;
        info.GetSubWindowFlag1(iWindow, bCycles);
        // The cycle commands stay disabled unless the window cycles, and then the cycle state
        // picks at most one of them.
        if (bCycles) {
            int iCycle = 0;
            info.GetSubWindowValue2(iWindow, iCycle);
            if (iCycle == MonitorInfo_Base::enumCyclePaused) Enable(menu, Monitor::enumStartCycleDecode);
            if (iCycle == MonitorInfo_Base::enumCycleRunning) Enable(menu, Monitor::enumStopCycleDecode);
        }
        bool bAudio = false;
        info.GetSubWindowFlag2(iWindow, bAudio);
        Enable(menu, bAudio ? Monitor::enumCloseSound : Monitor::enumOpenSound);
    }
}

int MonitorContextMenu::Run(const Monitor& monitor, const MenuTable& table, const QPoint& ptLocal,
                            const QPoint& ptGlobal)
{
    if (monitor.GetSceneMode() == 0 || table.empty()) return -1;
    std::unique_ptr<MonitorInfo_Base> info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(monitor.GetMonitorInfoID());
    if (!info) return -1;

    int iArea = -1;
    for (int i = 0; i < monitor.GetSubAreaCount(); ++i) {
        MonitorSubArea* pArea = monitor.GetSubArea(i);
        // Sub-window geometry is relative to the container, so it is shifted by the margin before
        // the test. A window at (0, 0) of 100 by 80 covers x 6 to 105 and y 6 to 85 of the
        // monitor.
        if (pArea && pArea->geometry().translated(kContainerMargin, kContainerMargin).contains(ptLocal)) {
            iArea = i;
            break;
        }
    }
    if (iArea < 0) return -1;

    // Both keys start at -1, so one that the information leaves unset counts as unbound and no
    // menu opens.
    int iDecoderKey = -1;
    int iOutputNo = -1;
    info->GetBindKey1(iDecoderKey);
    info->GetBindKey2(iOutputNo);
    if (iDecoderKey < 0 || iOutputNo < 0) return -1;
    const int iWindow = info->UsesSelectedWindow() ? iArea : 0;

    QMenu menu;
    FillMenu(menu, table, *info, iWindow);
    const Runner& runner = RunnerSlot();
    QAction* chosen = runner ? runner(menu, ptGlobal) : menu.exec(ptGlobal);
    // The value is read while the menu, which owns its actions, still exists. No choice gives -1
    // because 0 is already the start decode command.
    return chosen ? chosen->data().toInt() : -1;
}

void MonitorContextMenu::SetRunner(const Runner& runner)
{
    RunnerSlot() = runner;
}
