// The context menu of a monitor's sub-window: one table of commands per monitor kind, the
// commands that make sense for the window's current state enabled, the choice reported back.
#pragma once

#include "tvwall/canvas/Monitor.h"

#include <QString>

#include <functional>
#include <map>

class MonitorInfo_Base;
class QAction;
class QMenu;

class MonitorContextMenu {
public:
    // Menu value -> text, in ascending value order.
    typedef std::map<int, QString> MenuTable;
    typedef std::map<int, MenuTable> MenuTables;
    // Runs the menu at a global point and answers the chosen action (null: none). Tests put their own in.
    typedef std::function<QAction*(QMenu& menu, const QPoint& ptGlobal)> Runner;

    // The tables of every kind that has a menu (1, 2, 4 and 7).
    static MenuTables BuildTables();
    static QString MenuText(int iValue);
    // One disabled action per entry, then the state's entries enabled for window iWindow.
    static void FillMenu(QMenu& menu, const MenuTable& table, const MonitorInfo_Base& info, int iWindow);
    // Shows the menu for a point of the monitor (monitor coordinates); the chosen value or -1.
    static int Run(const Monitor& monitor, const MenuTable& table, const QPoint& ptLocal, const QPoint& ptGlobal);

    static void SetRunner(const Runner& runner);
};
