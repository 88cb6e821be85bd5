// One sub-window of a monitor: a decode window of a plain monitor's output or a joined cell of a
// big screen. Its face shows the monitor kind and the selection; big screens title it with the
// name of the plain monitor joined at its place.
#pragma once

#include "devices/MONITORINFO_ID.h"

#include <QFrame>

class AreaLabel;
class QLabel;

class MonitorSubArea : public QFrame {
    Q_OBJECT
public:
    MonitorSubArea(int iIndex, QWidget* parent = nullptr);
    ~MonitorSubArea() override;

    int GetIndex() const { return m_iIndex; }

    // The border of a monitor kind (1; 2, 5, 7; 4, 6), selected or not. Nothing when both are
    // unchanged; another kind keeps the style sheet.
    void SetBorderStyle(int iKind, bool bSelected);
    int GetBorderKind() const { return m_iBorderKind; }
    bool IsSelected() const { return m_bSelected; }
    // The selected border, only while the sub-window is enabled.
    void Select();
    void Unselect();

    // 1 preview, 2 alarm (marked on the face).
    void SetState(int iUsage);
    int GetState() const { return m_iState; }
    // The face shows "X" while the window is not enabled.
    void SetWindowEnabled(bool bEnabled);

    void ShowTitle(bool bShow);
    bool IsTitleShown() const;
    QString GetTitle() const;
    // The plain monitor shown in this cell of a big screen.
    void SetMonitorInfoID(const MONITORINFO_ID& struID) { m_struMonitorID = struID; }
    MONITORINFO_ID GetMonitorInfoID() const { return m_struMonitorID; }
    // Titles the cell with the name of its plain monitor while that monitor is joined (state 3).
    void RefreshTitle();

    AreaLabel* GetAreaLabel() const { return m_pAreaLabel; }

signals:
    void SubAreaClick(int iIndex);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int m_iIndex;
    bool m_bSelected;
    int m_iState;
    int m_iBorderKind;
    MONITORINFO_ID m_struMonitorID;
    AreaLabel* m_pAreaLabel;
    QLabel* m_pTitleLabel;
};
