// Shared by the monitor widget tests: monitors of the registry, pixels of a grabbed widget.
#pragma once

#include "../WallTestRows.h"

#include "tvwall/canvas/Monitor.h"
#include "tvwall/canvas/MonitorSubArea.h"
#include "tvwall/control/TvwallFactory.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <vector>

namespace monitorwidgets {

// Registers a cell of size one by one with the factory and returns its ID. row and column give its
// position, and the info type stays at the struct's default, unlike in the two helpers below.
inline MONITORINFO_ID PlainCell(int row, int column, int screen = 1)
{
    tagMonitorCreateData data;
    data.iScreenLsh = screen;
    data.struRowColumn = tagRowColumn(1, 1);
    data.iRowIndex = row;
    data.iColumnIndex = column;
    return TvwallFactory::GetInstance()->CreateMonitor(data);
}

// cells holds IDs made beforehand, for instance by PlainCell. rows and columns are the size in
// cells; the position is fixed at 0, 0.
inline MONITORINFO_ID MatrixBigScreen(const std::vector<MONITORINFO_ID>& cells, int rows, int columns, int screenNo = 0,
                                      int screen = 1)
{
    tagMonitorCreateData data;
    data.iScreenLsh = screen;
    data.enumInfoType = nameMonitorInfoData::enumMainMonitor;
    data.struRowColumn = tagRowColumn(rows, columns);
    data.vecCellIDs = cells;
    data.iRowIndex = 0;
    data.iColumnIndex = 0;
    // Key, output and value are the same for each call, so two big screens made here differ in
    // their join data only by screenNo.
    data.struMatrixJoinScreenData.iMatrixKey = 5;
    data.struMatrixJoinScreenData.iScreenNo = screenNo;
    data.struMatrixJoinScreenData.iOutputNo = 1;
    data.struMatrixJoinScreenData.iValue = 1;
    return TvwallFactory::GetInstance()->CreateMonitor(data);
}

// The big screen must be created first, since its ID goes in as the parent. rect is passed on
// unscaled.
inline MONITORINFO_ID RoveWindow(const MONITORINFO_ID& bigScreen, int input, int layer, const QRect& rect,
                                 int screen = 1)
{
    tagMonitorCreateData data;
    data.iScreenLsh = screen;
    data.enumInfoType = nameMonitorInfoData::enumRoveMonitor;
    data.struParentID = bigScreen;
    data.rectMonitor = rect;
    data.struRoveData.iInputIndex = input;
    data.struRoveData.iLayerIndex = layer;
    return TvwallFactory::GetInstance()->CreateMonitor(data);
}

// The widget as painted, with its children.
inline QImage Picture(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Compares channel by channel and ignores alpha. The limit is inclusive: with 12, a red of 100
// matches 112 but not 113.
inline bool Near(const QColor& a, const QColor& b, int tolerance = 12)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

// How many pixels of the rectangle are close to the colour.
inline int CountNear(const QImage& image, const QRect& rect, const QColor& color, int tolerance = 12)
{
    // QRect's bottom and right are the last row and column inside it, hence <=. Pixels outside the
    // image are skipped, and an empty rectangle counts 0.
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.rect().contains(x, y) && Near(image.pixelColor(x, y), color, tolerance)) ++count;
    return count;
}

// A sub-window's rectangle in the monitor's coordinates.
inline QRect AreaRect(const Monitor& monitor, int index)
{
    // An index without a sub-window gives a null rectangle, for which CountNear returns 0.
    MonitorSubArea* area = monitor.GetSubArea(index);
    return area ? QRect(area->mapTo(&monitor, QPoint(0, 0)), area->size()) : QRect();
}

}  // namespace monitorwidgets
