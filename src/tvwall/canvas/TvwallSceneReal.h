// The grey surface of the wall canvas: hosts the monitor widgets at absolute positions, forwards
// their signals, selects them by click and rubber band, drags and resizes rove windows inside their
// big screen and closes a monitor when its close button is pressed. The monitors belong to MonitorMgr.
#pragma once

#include "devices/MONITORINFO_ID.h"
#include "tvwall/canvas/Monitor.h"

#include <QFrame>
#include <QList>
#include <QPoint>
#include <QPointer>

#include <vector>

class QRubberBand;
class TvwallSceneSelector;

class TvwallSceneReal : public QFrame {
    Q_OBJECT
public:
    // Handle codes of Monitor::HitTestHandle.
    enum {
        HANDLE_NONE = 1,
        HANDLE_TOP_RIGHT = 2,
        HANDLE_BOTTOM_LEFT = 3,
        HANDLE_TOP_LEFT = 4,
        HANDLE_BOTTOM_RIGHT = 5,
        HANDLE_TOP = 6,
        HANDLE_BOTTOM = 7,
        HANDLE_LEFT = 8,
        HANDLE_RIGHT = 9,
        HANDLE_MOVE = 10,
    };
    // A band smaller than this in either direction selects nothing.
    enum { MIN_BAND = 10, MIN_ROVE_SIZE = 100 };

    explicit TvwallSceneReal(QWidget* parent = nullptr);
    ~TvwallSceneReal() override;

    // Takes every monitor off the canvas.
    void ClearScene();
    // Hosts the monitor under the id (null parent: the canvas); false for a null monitor.
    bool AddMonitor(const MONITORINFO_ID& struID, Monitor* pMonitor, QWidget* pParent = nullptr);
    MONITORINFO_ID GetSelectedMonitor() const;
    Monitor* GetSelectedMonitorWidget() const;
    // Appends the visible selected monitors, in ascending key order.
    void GetSelectedMonitorIDs(std::vector<MONITORINFO_ID>& vecIDs) const;
    void ClearSelection();
    void SetSceneMode(int iMode, bool bShowClose);
    bool SetMonitorSceneMode(const MONITORINFO_ID& struID, int iMode, bool bShowClose);
    int GetSceneMode() const { return m_iSceneMode; }
    void RefreshMonitor(const MONITORINFO_ID& struID);
    QRect GetMonitorRect(const MONITORINFO_ID& struID) const;
    void UpdateScene();
    TvwallSceneSelector* GetSelector() const { return m_pSelector; }

    // How far a rove window may move or be resized by that offset inside its big screen.
    static QPoint ClampRoveMove(const QPoint& ptOffset, const Monitor* pMonitor);
    static QPoint ClampRoveResize(const QPoint& ptOffset, const Monitor* pMonitor, int iCode);

signals:
    void MonitorDropSignal(int, int, MONITORINFO_ID, int);
    void OperatorSceneMonitorAreaClick(MONITORINFO_ID iMonitorID, int iAreaIndex);
    void MonitorRegionRightMenuClick(MONITORINFO_ID, Monitor::RightMenuType enumMenuType);
    void UnSelectMonitor();
    void SigSelectRubberBand();

public slots:
    void OnMonitorAreaClick(MONITORINFO_ID iMonitorID, int iAreaIndex, bool bGetState);
    void OnMonitorBtnClose(MONITORINFO_ID iMonitorID);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The monitors hosted on this canvas, by key.
    std::vector<std::pair<MONITORINFO_ID, Monitor*>> HostedMonitors() const;
    // A hosted monitor's rectangle in canvas coordinates.
    QRect CanvasRect(const Monitor* pMonitor) const;
    // The rectangle a rove window lives in, in its own parent's coordinates.
    static bool ParentBounds(const Monitor* pMonitor, QRect& rectBounds);
    // Ends the drag of every monitor it moved or resized.
    void EndDrag();

    QRubberBand* m_pRubberBand;
    TvwallSceneSelector* m_pSelector;
    QPoint m_ptBandOrigin;
    bool m_bBandActive;

    bool m_bDragging;
    QPoint m_ptDragPress;
    int m_iDragCode;
    QPoint m_ptMoved;
    QPoint m_ptResized;
    // The monitors the drag moves or resizes: the pressed one and, for a move, the others selected.
    QList<QPointer<Monitor>> m_listDragged;

    int m_iSceneMode;
};
