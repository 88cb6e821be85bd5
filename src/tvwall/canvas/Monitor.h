// The widget of one monitor on the wall canvas: a dark frame with up to 16 sub-windows laid out by
// a split layout, a title strip with the monitor's name and a close button, the selection state as
// coloured corner handles, and a drop target for streams, groups and (in the screen configuration
// dialog) other monitors. Everything it shows comes from its monitor's information.
#pragma once

#include "devices/MONITORINFO_ID.h"

#include <QColor>
#include <QFrame>
#include <QPoint>
#include <QRect>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class CInterfaceSplitManager;
class MonitorSubArea;
class QLabel;
class QMimeData;
class QToolButton;

class Monitor : public QFrame {
    Q_OBJECT
public:
    // The commands of a monitor's context menu.
    enum RightMenuType {
        enumStartDecode = 0,
        enumStopDecode = 1,
        enumStartCycleDecode = 2,
        enumStopCycleDecode = 3,
        enumOpenSound = 4,
        enumCloseSound = 5,
        enumDivide1 = 6,
        enumDivide4 = 7,
        enumDivide9 = 8,
        enumDivide16 = 9,
        enumDecoderStatus = 10,
        enumEnlarge = 11,
        enumRestore = 12,
        enumUpdateLogo = 13,
        enumShowLogo = 14,
        enumHideLogo = 15,
        enumPictureAdjust = 16,
        enumModifyScreenInfo = 17,
    };
    Q_ENUM(RightMenuType)

    // Selection marks.
    enum { STATE_NONE = 1, STATE_CURRENT = 2, STATE_SELECTED = 3 };

    // The drag data of a monitor: its kind and number.
    static const char* const kMonitorMimeType;
    static const char* const kStreamMimeType;

    explicit Monitor(QWidget* parent = nullptr);
    ~Monitor() override;

    // Builds the widget tree and the split manager. The kind is not used here.
    virtual void Init(int iKind);
    // The canvas moves and resizes only monitors that answer true.
    virtual bool IsMovable() const;
    virtual void InitSplitManager();
    // Grows the sub-windows to that count (never shrinks).
    virtual void PrepareSubAreas(int iCount);
    // The handle under a global point; 1 (no drag) here.
    virtual int HitTestHandle(const QPoint& ptGlobal) const;
    virtual void ResizeByHandle(const QPoint& ptDelta, int iCode);
    // The canvas begins and ends a drag of the monitor, wherever on it the press was; nothing here.
    virtual void BeginCanvasDrag();
    virtual void EndCanvasDrag();
    // Binds the widget to a monitor and shows its information.
    virtual void SetMonitorInfoID(const MONITORINFO_ID& struID);
    virtual void SetAreaNumByRowCol(int iRows, int iColumns);
    // Rescales the monitor's rectangle from the previous to the current cell scale.
    virtual void RescaleMonitor(const MONITORINFO_ID& struID);
    virtual void Rescale();

    MONITORINFO_ID GetMonitorInfoID() const { return m_struMonitorID; }
    int GetSelectedAreaIndex() const { return m_iSelectedArea; }
    void SetSceneMode(int iMode);
    int GetSceneMode() const { return m_iSceneMode; }
    void ShowCloseButton(bool bShow);
    bool IsCloseButtonShown() const { return m_bShowCloseBtn; }

    void SetState(int iState);
    int GetState() const { return m_iState; }
    QColor GetStateColor() const { return m_colorState; }
    void SelectArea(int iIndex, bool bGetState);
    void UnselectArea();
    void SetAreaNum(int iCount);
    void SetSubAreaState(int iIndex, int iUsage);
    void SetSelectedAreaState(int iUsage);
    void SetSubAreaEnabled(int iIndex, bool bEnabled);
    void SetTitle(const QString& strTitle);
    QString GetTitle() const;
    void RefreshTitle();
    void ApplyInfoRect();
    // The selected sub-window's rectangle in monitor coordinates.
    bool GetSubAreaRect(QRect& rect) const;
    // The first sub-window containing the point (monitor coordinates) and its rectangle.
    bool FindSubAreaAt(const QPoint& pt, QRect& rect) const;
    QRect GetContainerRect() const;
    bool ShowMonitor(bool bShow);
    bool AttachToParent(QWidget* pParent);

    int GetSubAreaCount() const { return static_cast<int>(m_vecSubArea.size()); }
    MonitorSubArea* GetSubArea(int iIndex) const;
    CInterfaceSplitManager* GetSplitManager() const { return m_pSplitManager.get(); }
    // The drag data naming this monitor; the caller owns it.
    QMimeData* CreateDragData() const;
    // The split mode that shows that many windows.
    static int SplitModeOfCount(int iCount);

signals:
    void MonitorAreaClick(MONITORINFO_ID MonitorID, int iAreaIndex, bool bGetState);
    void MonitorBtnClose(MONITORINFO_ID iMonitorID);
    void MonitorDropSignal(int iGroup, int iStream, MONITORINFO_ID struInfoID, int);
    void MonitorRegionRightMenuClick(MONITORINFO_ID, Monitor::RightMenuType enumMenuType);

public slots:
    void OnSubAreaClick(int iSubAreaIndex);
    void OnBtnClose();
    void OnAreaNumChange(int iPreNum, int iCurNum);

protected:
    void SetupUi();
    // A new sub-window, filtered by this monitor and connected to its click slot.
    MonitorSubArea* NewSubArea(int iIndex);
    // Raises a rove window on its device; the control centre answers.
    virtual bool RaiseOnDevice();
    // Runs a drag of this monitor.
    void StartDrag();
    // The drag comes from another widget of this application.
    bool IsForeignSource(const QDropEvent* event) const;
    // Selects the first shown sub-window under a point of the monitor.
    void SelectSubAreaAt(const QPoint& pos);
    void SetMonitorInfoIDOnly(const MONITORINFO_ID& struID) { m_struMonitorID = struID; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    std::vector<MonitorSubArea*> m_vecSubArea;
    std::unique_ptr<CInterfaceSplitManager> m_pSplitManager;
    QLabel* m_pTitleLabel;
    QToolButton* m_pCloseButton;
    QFrame* m_pContainer;

private:
    void ComputeHandleRects();

    MONITORINFO_ID m_struMonitorID;
    int m_iState;
    QColor m_colorState;
    int m_iSceneMode;
    bool m_bShowCloseBtn;
    QPoint m_ptPress;
    bool m_bLeftPressed;
    QRect m_aRectHandles[8];
    int m_iSelectedArea;
    // The context-menu commands of each monitor kind.
    std::map<int, std::map<int, QString>> m_mapRightMenus;
};
