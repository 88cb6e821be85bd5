#pragma once

#include <vistrel/CBaseFrame.h>

#include <QItemSelection>
#include <QModelIndex>

#include <memory>

namespace Ui {
class CScreenMgrFrame;
}

class QSortFilterProxyModel;
class ScreenModel;

// The screen management page: big screens and the outputs on their cells. Adding and modifying go
// through the screen dialog, placing outputs through the configuration dialog, removing through the
// control centre; each change is reported to the host's operation log and the TV-wall page re-reads
// the screens.
class CScreenMgrFrame : public CBaseFrame {
    Q_OBJECT

public:
    enum { FrameType = 17 };
    enum { MAX_SCREENS = 16 };
    // Operation codes of the host's operation log.
    enum { enumOpAddScreen = 31, enumOpModifyScreen = 32, enumOpRemoveScreen = 33, enumOpScreenConfig = 34 };

    explicit CScreenMgrFrame(QWidget* parent = nullptr);
    ~CScreenMgrFrame() override;

    int GetFrameType() override;
    void ApplyManageRight() override;

    // Takes effect on the controls at once.
    void SetManageRight(bool right);
    bool GetManageRight() const { return m_bManageRight; }

public slots:
    void OnAddScreenClicked();
    void OnModifyScreenClicked();
    void OnDoubleClicked(QModelIndex index);
    void OnRemoveScreenClicked();
    void OnConfigScreenCliked();
    void OnSelectionChanged(QItemSelection selected, QItemSelection deselected);
    void OnSortTable(int iColumn);

private:
    static void Report(int iCode);
    static void RefreshDisplay();
    // Runs the configuration dialog on the screen; false when it could not be prepared (the notice is shown).
    // bChanged tells whether the dialog changed anything.
    bool RunConfigDialog(int uLsh, int rows, int columns, bool* pbChanged);
    // Closes every monitor on the screen: windows and big screens first, then the plain cells.
    static void CloseScreenMonitors(int uLsh);
    QModelIndex CurrentSourceIndex() const;

    std::unique_ptr<Ui::CScreenMgrFrame> m_ui;
    ScreenModel* m_pScreenModel;
    QSortFilterProxyModel* m_pProxyModel;
    bool m_bManageRight;
};
