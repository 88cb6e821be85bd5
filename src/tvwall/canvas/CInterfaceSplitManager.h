// Places a numbered set of frames into a grid on a parent widget by the named layouts of a
// split-layout template. Split modes 1..19 name the layouts ("1x1-1" .. "8x8-64").
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

#include <memory>

class ElementConfig;
class ElementConfigMap;
class QGridLayout;
class QWidget;

class CInterfaceSplitManager {
public:
    CInterfaceSplitManager();
    // The frames are left alone.
    virtual ~CInterfaceSplitManager();
    CInterfaceSplitManager(const CInterfaceSplitManager&) = delete;
    CInterfaceSplitManager& operator=(const CInterfaceSplitManager&) = delete;

    // Loads the template, takes the parent and the frames (frame i gets index i), sets the mode.
    void Init(const QString& strFileName, QWidget* pParent, const QList<QWidget*>& listFrames, int iMode);
    // Places the frames by the named layout, each under its item id.
    bool InitByLayout(const QString& strFileName, QWidget* pParent, const QString& strLayoutName,
                      const QVector<QWidget*>& vecFramesById);
    // Fills the layout table from a template file; false, keeping the table, when it cannot be read.
    bool LoadSplitConfig(const QString& strFileName);

    // True at once for the current mode; otherwise the mode's layout is applied and the mode
    // becomes current only when that succeeded.
    bool SetSplitMode(int iMode);
    // 1, 4, 9 and 16 cells give modes 1, 4, 6 and 10; any other size mode 1.
    virtual bool SetSplitModeByRowCol(int iRows, int iColumns);
    int GetCurrentMode() const { return m_iCurrentMode; }

    // The mode table; an unknown mode has the empty name, an unknown name is mode 1.
    static QString GetSplitModeName(int iMode);
    static int GetSplitModeByName(const QString& strName);
    // The window count (after "-") and the grid size (before "x") of a mode; 0 when unknown.
    static int GetWindowCount(int iMode);
    static int GetGridSize(int iMode);
    // The mode whose window count lies in [min, max] closest above min (the lowest mode on a tie);
    // 0 when none or when min > max.
    static int FindSplitModeByWindowRange(int iMin, int iMax);

    bool ApplySplitConfig(const QString& strName);
    // The layout of that name in the table, or null.
    const ElementConfig* FindLayout(const QString& strName) const;
    int GetLayoutCount() const;
    void AddFrame(QWidget* pFrame);
    void SetParentWidget(QWidget* pParent);
    // Hides every frame from the layout's window count on and shows the others.
    void ShowFramesOfLayout(const QString& strName);
    void ShowSingleFrame(QWidget* pFrame);
    void ClearFrames();
    int GetFrameCount() const { return m_mapWidget.size(); }

    // Shows one frame alone over the whole parent (not in mode 1), until RestoreSplit.
    void ShowFrameAlone(int iIndex);
    void RestoreSplit();
    bool IsSingleFrame() const { return m_bSingleFrame; }

protected:
    // The parent's layout is replaced by an empty grid without margins or spacing.
    QGridLayout* ResetGridLayout();

    QMap<int, QWidget*> m_mapWidget;
    QWidget* m_pParent;

private:
    const ElementConfig* m_pCurrentConfig;
    std::unique_ptr<ElementConfigMap> m_pConfigMap;
    bool m_bSingleFrame;
    int m_iCurrentMode;
};
