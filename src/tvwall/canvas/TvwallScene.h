// The scrollable wall canvas that the TV-wall frame and the screen configuration dialog embed:
// a scroll view around a TvwallSceneReal, whose operations and signals it passes on.
#pragma once

#include "devices/MONITORINFO_ID.h"
#include "tvwall/canvas/Monitor.h"

#include <QScrollArea>

#include <vector>

class QGridLayout;
class TvwallSceneReal;

class TvwallScene : public QScrollArea {
    Q_OBJECT
public:
    // Canvas side by display scale level.
    enum { SIZE_LEVEL0 = 3890, SIZE_LEVEL1 = 5835, SIZE_LEVEL2 = 7780 };

    explicit TvwallScene(QWidget* parent = nullptr);
    ~TvwallScene() override;

    void ClearScene();
    bool AddMonitor(const MONITORINFO_ID& struID, Monitor* pMonitor, QWidget* pParent = nullptr);
    MONITORINFO_ID GetSelectedMonitor() const;
    Monitor* GetSelectedMonitorWidget() const;
    void GetSelectedMonitorIDs(std::vector<MONITORINFO_ID>& vecIDs) const;
    void ClearSelection();
    // Every hosted monitor and the canvas get the mode; the view scrolls back to its origin.
    void SetSceneMode(int iMode, bool bShowClose);
    bool SetMonitorSceneMode(const MONITORINFO_ID& struID, int iMode, bool bShowClose);
    void RefreshMonitor(const MONITORINFO_ID& struID);
    QRect GetMonitorRect(const MONITORINFO_ID& struID) const;
    void UpdateScene();
    // 0: 3890, 1: 5835, any other level: 7780 pixels square.
    void SetDisplayScale(int iLevel);
    static int CanvasSizeOfLevel(int iLevel);

    TvwallSceneReal* GetSceneReal() const { return m_pSceneReal; }
    QWidget* GetInnerWidget() const { return m_pInner; }

signals:
    void MonitorDropSignal(int, int, MONITORINFO_ID, int);
    void OperatorSceneMonitorAreaClick(MONITORINFO_ID iMonitorID, int iAreaIndex);
    void MonitorRegionRightMenuClick(MONITORINFO_ID, Monitor::RightMenuType enumMenuType);
    void UnSelect();
    void SigSelectRubberBand();

private:
    QWidget* m_pInner;
    QGridLayout* m_pLayout;
    TvwallSceneReal* m_pSceneReal;
};
