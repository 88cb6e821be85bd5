// The widget of a rove window (kind 4 on a matrix big screen, kind 6 on a screen controller): the
// canvas moves and resizes it by its handles; a changed geometry goes to the device every 800 ms
// while a button is held on it, and once more when the button is released.
#pragma once

#include "tvwall/canvas/Monitor.h"

class QTimer;

class RoveMonitor : public Monitor {
    Q_OBJECT
public:
    explicit RoveMonitor(QWidget* parent = nullptr);
    ~RoveMonitor() override;

    void Init(int iKind) override;
    bool IsMovable() const override;
    void PrepareSubAreas(int iCount) override;
    // Handle codes: 1 no drag (close button), 2-5 corners, 6-9 edges, 10 move.
    int HitTestHandle(const QPoint& ptGlobal) const override;
    void ResizeByHandle(const QPoint& ptDelta, int iCode) override;
    // A canvas drag counts as a button held on the window: pushed by the timer and at its end.
    void BeginCanvasDrag() override;
    void EndCanvasDrag() override;

    bool IsMoved() const { return m_bMoved; }
    bool IsPressed() const { return m_bPressed; }
    QTimer* GetMoveTimer() const { return m_pMoveTimer; }

public slots:
    void OnTimerMoveMonitor();

protected:
    // Sends the stored rectangle to the device; the control centre answers.
    virtual bool MoveOnDevice();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Stores the geometry and sends it when it differs from the stored rectangle by at least
    // iMinDelta pixels in one of x, y, width and height; a refused move keeps the old rectangle.
    void PushGeometry(int iMinDelta);
    void UpdateCursor(const QPoint& ptGlobal);
    // Filters the children a drag of the window can start on.
    void FilterChildren();

    bool m_bMoved;
    bool m_bPressed;
    QTimer* m_pMoveTimer;
};
