// The widget of a monitor spanning several wall cells: a big screen on a matrix (kind 2) or on a
// decoder output (kind 7), or a screen controller's area (kind 5). Its sub-windows are the joined
// cells, rows x columns equal ones, titled with the joined monitors' names on big screens.
#pragma once

#include "tvwall/canvas/Monitor.h"

class MainMonitor : public Monitor {
    Q_OBJECT
public:
    explicit MainMonitor(QWidget* parent = nullptr);

    void Init(int iKind) override;
    void InitSplitManager() override;
    void PrepareSubAreas(int iCount) override;
    // Nothing (the key not even stored) when the key has no information.
    void SetMonitorInfoID(const MONITORINFO_ID& struID) override;
    void SetAreaNumByRowCol(int iRows, int iColumns) override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};
