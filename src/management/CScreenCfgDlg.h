// The screen configuration dialog: the decoder tree on the left, one big screen's cells on a canvas
// of its own on the right. Dropping an output row on a cell binds the output there, dropping a cell
// on another swaps them, clicking a bound cell finds its output in the tree; the tree's menu edits
// an output or a decoder. Every change takes effect at once. GUI thread only.
#pragma once

#include "devices/CDecOutput.h"
#include "devices/CDecoder.h"
#include "devices/MONITORINFO_ID.h"
#include "foundation/patterns/CHandle.h"
#include "widgets/CBaseDialog.h"

#include <QModelIndex>
#include <QStringList>

#include <memory>

namespace Ui {
class CScreenCfgDlg;
}

class QAction;
class TreeView;
class TvwallGroupModelEx;
class TvwallScene;

class CScreenCfgDlg : public CBaseDialog {
    Q_OBJECT

public:
    explicit CScreenCfgDlg(QWidget* parent = nullptr);
    ~CScreenCfgDlg() override;

    // Places the screen's cells, big screens and controller areas on the canvas; false, with nothing
    // moved, for a size below 1, an unknown screen or one with fewer monitors than rows x columns.
    bool InitScreen(int uLsh, int rows, int columns);
    // Takes the monitors off the canvas.
    void ClearScene();

    void SwapMonitors(int draggedKind, int draggedNumber, const MONITORINFO_ID& target);
    void ModifyDecoderOutputInfo(QModelIndex& miItem);
    void ModifyDecoderInfo(QModelIndex& miItem);
    // False when the decoder is missing or its first BNC output is bound to a cell joined into a big screen.
    bool IsFirstBncOutputFree(int decoderLsh) const;

    TvwallScene* GetScene() const { return m_pScene; }
    TreeView* GetTreeView() const;
    QAction* GetExpandAction() const { return m_pExpandAction; }
    QAction* GetShrinkAction() const { return m_pShrinkAction; }
    // Whether a cell, an output or a decoder was changed since the dialog was built.
    bool HasChanged() const { return m_bChanged; }
    // The entries of the tree menu last opened; empty when the last right click opened none.
    QStringList GetLastMenuEntries() const { return m_lstLastMenu; }

signals:
    void UpdateBackground();

public slots:
    void OnMonitorDropSlot(int draggedKind, int draggedNumber, MONITORINFO_ID target, int monitorDrag);
    void OnClickedOK();
    void DecoderGroupItemDoubleClicked(QModelIndex& miItem);
    void TreeViewRightClicked(QModelIndex& miItem);
    void OperatorSceneMonitorAreaClick(MONITORINFO_ID iMonitorID, int iAreaIndex);
    void OnGetDecoderStatus(QModelIndex& miItem);
    void OnExpandStateChanged();

private:
    TvwallGroupModelEx* GroupModel() const;
    // The device and output of an output row; false when either is missing.
    bool OutputOfRow(const QModelIndex& index, HDecoder& hDecoder,
                     Korvane::CHandle<Korvane::CDecOutput>& hOutput) const;
    // SubSysType 701: the VGA or HDMI output's partner is bound.
    static bool IsPartnerBound(const Korvane::tagDecoderData& decoder, const Korvane::tagDecoderOutputData& output);
    // Binds the output of the tree's current row to the cell.
    void DropOutput(const MONITORINFO_ID& target);
    // Whether the decoder's resources can give the output one window; error is the reason when not.
    static bool CanGiveOneWindow(const Korvane::tagDecoderData& decoder, const Korvane::tagDecoderOutputData& output,
                                 int& error);
    void ShowBindError(int error);
    // Runs the menu at the cursor; the chosen entry's text, empty when none was chosen.
    QString RunMenu(class QMenu& menu);

    std::unique_ptr<Ui::CScreenCfgDlg> m_ui;
    TvwallScene* m_pScene;
    QAction* m_pExpandAction;
    QAction* m_pShrinkAction;
    QStringList m_lstLastMenu;
    bool m_bChanged;
    // The screen's monitors are on the canvas.
    bool m_bPlaced;
};
