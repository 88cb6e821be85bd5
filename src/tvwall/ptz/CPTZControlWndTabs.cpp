// The pattern and patrol pages of the PTZ panel and the patrol point dialog.
#include "tvwall/ptz/CPTZControlWnd.h"

#include "ui_CPTZAddPatrolPath.h"
#include "ui_CPTZControlClass.h"

#include "widgets/CInformationDlg.h"
#include "widgets/CModalSeam.h"
#include "widgets/CTableView.h"

#include <QComboBox>
#include <QIcon>
#include <QSpinBox>

#include <cstring>

namespace {

// Paints a selected row grey with black text, as the patrol rows serve as buttons and would
// otherwise show the style's own highlight.
const char* const kTableStyle = "CTableView::item:selected{background-color:rgb(200, 200, 200); color:rgb(0,0,0);}";
const char* const kRemoveIcon = ":/images/button/Remove.png";
const char* const kAddIcon = ":/images/button/tool_btn_add.png";

// Cruise and track commands.
enum {
    // CRUISE values go to PTZCruise together with a route, a point and a value; TRACK values go to
    // PTZTrack alone, so a pattern carries no route number.
    CRUISE_SET_PRESET = 30,
    CRUISE_SET_TIME = 31,
    CRUISE_SET_SPEED = 32,
    CRUISE_REMOVE_POINT = 33,
    TRACK_RECORD_START = 34,
    TRACK_RECORD_STOP = 35,
    TRACK_RUN = 36,
    CRUISE_RUN = 37,
    CRUISE_STOP = 38,
};

// One entry of the cruise-point buffer: preset, dwell seconds, speed, reserved.
const int kPointBytes = 4;
// Room for 128 / 4 = 32 entries. UpdatePatrolTable reads up to MAX_PATROL_POINTS of them, so that
// limit must not grow past 32 unless this size grows too.
const int kPointBufferBytes = 128;

}  // namespace

// ---- Pattern ----

void CPTZControlWnd::ClickBtnPatternStart()
{
    // The test short-circuits: no command goes out without a valid handle, and a refused command
    // leaves the buttons and the auto turn as they were.
    if (!m_handle.IsValid() || !m_handle.PTZTrack(TRACK_RECORD_START)) return;
    UpdateBtnsPattern();
    ResetAutoTurn(true);
}

void CPTZControlWnd::ClickBtnPatternEnd()
{
    if (!m_handle.IsValid() || !m_handle.PTZTrack(TRACK_RECORD_STOP)) return;
    UpdateBtnsPattern();
}

void CPTZControlWnd::ClickBtnPatternRun()
{
    if (!m_handle.IsValid() || !m_handle.PTZTrack(TRACK_RUN)) return;
    UpdateBtnsPattern();
    ResetAutoTurn(true);
}

void CPTZControlWnd::StopRunPattern()
{
    if (!m_handle.IsValid() || !m_handle.PTZTrack(TRACK_RECORD_STOP)) return;
    UpdateBtnsPattern();
}

// ---- Patrol ----

uint8_t CPTZControlWnd::Route() const
{
    // Routes count from 1 and combo rows from 0: row 0 is route 1. With no row selected the index
    // is -1 and the result is 0.
    return static_cast<uint8_t>(m_ui->m_pComboPatrol->currentIndex() + 1);
}

bool CPTZControlWnd::IsPatrolPage() const
{
    return m_ui->m_pTabWidget->currentWidget() == m_ui->m_pTabCruise;
}

void CPTZControlWnd::InitPatrolTable()
{
    // The combo takes its first entry as current once it is added, so Route() gives 1 from then
    // on.
    for (int i = 1; i <= ROUTE_COUNT; ++i)
        m_ui->m_pComboPatrol->addItem(tr("Track") + QLatin1Char(' ') + QString::number(i));
    CTableView* pView = m_ui->m_pTreeViewPatrol;
    // The columns are the add or remove icon, the point number, the preset name, the dwell time
    // with an "s", and the speed. Other methods address them by these positions, 0 to 4.
    pView->SetColumnCount(5);
    const int aiWidths[] = {20, 20, 70, 30, 30};
    for (int i = 0; i < 5; ++i)
        pView->setColumnWidth(i, aiWidths[i]);
    pView->setHeaderHidden(true);
    pView->setStyleSheet(QString::fromLatin1(kTableStyle));
    AppendPatrolAddRow();
}

// The add row must stay the last one: the click, edit, add and remove code all take RowCount() - 1
// as both its row and the number of points.
void CPTZControlWnd::AppendPatrolAddRow()
{
    CTableView* pView = m_ui->m_pTreeViewPatrol;
    const int iRow = pView->InsertRow();
    if (iRow >= 0) pView->SetItemIcon(iRow, 0, QString(), QIcon(QString::fromLatin1(kAddIcon)));
}

void CPTZControlWnd::ClickBtnPatrolRun()
{
    if (!m_handle.IsValid()) return;
    ResetAutoTurn(true);
    // Running a route concerns no single point, so point and value are both 0.
    m_handle.PTZCruise(CRUISE_RUN, Route(), 0, 0);
}

void CPTZControlWnd::ClickBtnPatrolStop()
{
    if (!m_handle.IsValid()) return;
    if (m_handle.PTZCruise(CRUISE_STOP, Route(), 0, 0)) ResetAutoTurn(true);
}

// The index is not needed, since UpdatePatrolTable asks Route() for the combo's current row.
void CPTZControlWnd::ChangePatrolRoute(int iIndex)
{
    (void)iIndex;
    if (m_handle.IsValid()) UpdatePatrolTable();
}

void CPTZControlWnd::OnTabChanged(int iTabIndex)
{
    (void)iTabIndex;
    // Reading the table again when the page comes up also picks up preset names that have changed
    // since, because the rows hold copies of those names.
    if (IsPatrolPage()) UpdatePatrolTable();
}

// Rebuilds the table from the device: one row per stored point, then the add row. The old rows are
// dropped first, so a failed read leaves just the add row.
void CPTZControlWnd::UpdatePatrolTable()
{
    if (!m_handle.IsValid()) return;
    CTableView* pView = m_ui->m_pTreeViewPatrol;
    pView->RemoveAllRows();
    uint8_t abyPoints[kPointBufferBytes];
    // The zeros matter: a target may report success without writing to the buffer, as
    // CTvwallPTZControl does, and preset 0 in the first entry then reads as an empty route.
    std::memset(abyPoints, 0, sizeof(abyPoints));
    int iPoints = 0;
    if (m_handle.GetCruisePoints(Route(), abyPoints)) {
        for (int i = 0; i < MAX_PATROL_POINTS; ++i) {
            const uint8_t* pEntry = abyPoints + i * kPointBytes;
            // Presets count from 1, so a 0 marks the end of the list; entries after a gap are not
            // shown.
            if (pEntry[0] == 0) break;
            const int iRow = pView->InsertRow();
            if (iRow < 0) break;
            pView->SetItemText(iRow, 1, QString::asprintf("%d", i + 1));
            // Preset n has its name in row n - 1 of the preset list. The entry 3, 10, 5, 0 at i =
            // 0 gives the row "1", the name in preset row 2, "10s" and "5".
            pView->SetItemText(iRow, 2, m_ui->m_pTreeViewPreset->GetItemText(pEntry[0] - 1, 1));
            pView->SetItemText(iRow, 3, QString::number(pEntry[1]) + QLatin1Char('s'));
            pView->SetItemText(iRow, 4, QString::number(pEntry[2]));
            ++iPoints;
        }
    }
    // Only the last point carries the remove icon, as points can be taken off the end only.
    if (iPoints > 0) pView->SetItemIcon(iPoints - 1, 0, QString(), QIcon(QString::fromLatin1(kRemoveIcon)));
    AppendPatrolAddRow();
    pView->setCurrentIndex(pView->model()->index(0, 0));
    pView->viewport()->update();
}

void CPTZControlWnd::PatrolTableClicked(QModelIndex index)
{
    if (!m_handle.IsValid() || !index.isValid()) return;
    // A click on the last row adds a point. For other rows RemovePatrolPoint decides, and it
    // ignores all but the last point.
    if (index.row() == m_ui->m_pTreeViewPatrol->RowCount() - 1)
        AddPatrolPoint();
    else
        RemovePatrolPoint(index.row());
}

void CPTZControlWnd::DoubleClickedPatrol(QModelIndex index)
{
    if (m_handle.IsValid()) EditPatrolPoint(index);
}

void CPTZControlWnd::ClickBtnPatrolEdit()
{
    if (m_handle.IsValid()) EditPatrolPoint(m_ui->m_pTreeViewPatrol->currentIndex());
}

void CPTZControlWnd::EditPatrolPoint(const QModelIndex& index)
{
    // The add row holds no point. With 3 points RowCount() is 4, so rows 0 to 2 can be edited and
    // row 3 is turned away.
    if (!index.isValid() || index.row() >= m_ui->m_pTreeViewPatrol->RowCount() - 1) return;
    ModifyPatrolPoint(index.row());
}

// Runs the dialog until it yields usable input or is given up. The three references hold the
// starting values when bModify is set, and they are written only just before true is returned, so
// after false the caller's values are unchanged.
bool CPTZControlWnd::RunPatrolPointDialog(bool bModify, int& iPreset, QString& strTime, QString& strSpeed)
{
    CBaseDialog dialog(this, true, true, true, false, true);
    Ui::CPTZAddPatrolPath form;
    form.setupUi(dialog.GetCentralFrame());
    dialog.SetTitle(bModify ? tr("Modify patrol point") : tr("Add patrol point"));
    dialog.setWindowTitle(dialog.GetTitle());
    dialog.resize(300, 225);
    dialog.SetCloseBtnVisible(true);
    // The choice follows the names the preset list shows.
    form.m_pComboPreset->setModel(m_ui->m_pTreeViewPreset->model());
    // Column 1 of the preset list holds the names; the combo row is then the preset number less 1.
    form.m_pComboPreset->setModelColumn(1);
    if (bModify) {
        // An unknown preset, passed as 0, opens the combo with nothing chosen.
        form.m_pComboPreset->setCurrentIndex(iPreset > 0 ? iPreset - 1 : -1);
        form.m_pEditTime->setValue(strTime.toInt());
        form.m_pEditSpeed->setValue(strSpeed.toInt());
    }
    form.m_pEditTime->setFocus();

    // The texts as the operator left them when OK was clicked: the spin boxes refill an empty field
    // once they lose the focus.
    dialog.SetOkBtnAutoAccept(false);
    bool bClicked = false;
    QString strTimeText;
    QString strSpeedText;
    // The handler copies the texts before it accepts the dialog, since auto accept is off and this
    // is what closes it on OK.
    connect(&dialog, &CBaseDialog::ClickedOKBtnSig, &dialog, [&] {
        bClicked = true;
        strTimeText = form.m_pEditTime->text();
        strSpeedText = form.m_pEditSpeed->text();
        dialog.accept();
    });

    for (;;) {
        // Cleared on each pass, or a click from an earlier round would pass its old texts off as
        // new ones.
        bClicked = false;
        if (CModalSeam::Exec(&dialog) != QDialog::Accepted) return false;
        // The dialog was accepted by some way other than the OK signal, so the texts are read from
        // the boxes now.
        if (!bClicked) {
            strTimeText = form.m_pEditTime->text();
            strSpeedText = form.m_pEditSpeed->text();
        }
        if (strTimeText.isEmpty()) {
            ShowInformation(bModify ? tr("Time can't be empty.") : tr("Time cannot be empty."), this);
            // The same dialog is run again, so the other entries stay as the operator left them.
            continue;
        }
        if (strSpeedText.isEmpty()) {
            ShowInformation(bModify ? tr("Speed can't be empty.") : tr("Speed cannot be empty."), this);
            continue;
        }
        // Without a chosen preset there is nothing to store.
        if (form.m_pComboPreset->currentIndex() < 0) return false;
        iPreset = form.m_pComboPreset->currentIndex() + 1;
        // A partly typed number is held to the box's range.
        strTime = QString::number(
            qBound(form.m_pEditTime->minimum(), strTimeText.trimmed().toInt(), form.m_pEditTime->maximum()));
        // Text that toInt cannot read counts as 0, and qBound moves that to the nearest limit, so
        // the caller's later toInt calls get a number within the box's range.
        strSpeed = QString::number(
            qBound(form.m_pEditSpeed->minimum(), strSpeedText.trimmed().toInt(), form.m_pEditSpeed->maximum()));
        return true;
    }
}

// Writes the texts of one point row and leaves its icon alone. iPoint 0 keeps the number already
// shown, which suits a changed point.
void CPTZControlWnd::SetPatrolRow(int iRow, const QString& strPreset, int iPoint, const QString& strTime,
                                  const QString& strSpeed)
{
    CTableView* pView = m_ui->m_pTreeViewPatrol;
    pView->SetItemText(iRow, 2, strPreset);
    if (iPoint > 0) pView->SetItemText(iRow, 1, QString::asprintf("%d", iPoint));
    pView->SetItemText(iRow, 3, strTime + QLatin1Char('s'));
    pView->SetItemText(iRow, 4, strSpeed);
}

void CPTZControlWnd::AddPatrolPoint()
{
    if (!m_handle.IsValid()) return;
    CTableView* pView = m_ui->m_pTreeViewPatrol;
    // The add row is not a point, hence the 1 taken off.
    if (pView->RowCount() - 1 >= MAX_PATROL_POINTS) {
        ShowInformation(tr("The total patrol path number has already achieved maximum."), this);
        return;
    }
    int iPreset = 0;
    QString strTime;
    QString strSpeed;
    if (!RunPatrolPointDialog(false, iPreset, strTime, strSpeed)) return;
    // The panel may have been detached while the dialog ran.
    if (!m_handle.IsValid()) return;

    // Counted after the dialog has closed, as the table may have been rebuilt while it ran. With 3
    // points RowCount() is 4, so the add row is row 3 and becomes point 4.
    const int iAddRow = pView->RowCount() - 1;
    const int iPoint = iAddRow + 1;
    const uint8_t byRoute = Route();
    const uint8_t byPoint = static_cast<uint8_t>(iPoint);
    if (!m_handle.PTZCruise(CRUISE_SET_PRESET, byRoute, byPoint, static_cast<uint16_t>(iPreset))) return;
    if (!m_handle.PTZCruise(CRUISE_SET_TIME, byRoute, byPoint, static_cast<uint16_t>(strTime.toInt()))) return;
    // The device has the preset and the time: the point is shown whatever the speed's answer.
    m_handle.PTZCruise(CRUISE_SET_SPEED, byRoute, byPoint, static_cast<uint16_t>(strSpeed.toInt()));

    // The add row itself turns into the new point: the former last point loses its remove icon,
    // this row gets it, and a fresh add row follows.
    if (iAddRow > 0) pView->SetItemIconFlag(iAddRow - 1, 0, false);
    pView->SetItemIcon(iAddRow, 0, QString(), QIcon(QString::fromLatin1(kRemoveIcon)));
    SetPatrolRow(iAddRow, m_ui->m_pTreeViewPreset->GetItemText(iPreset - 1, 1), iPoint, strTime, strSpeed);
    AppendPatrolAddRow();
    ResetAutoTurn(true);
}

void CPTZControlWnd::RemovePatrolPoint(int iRow)
{
    if (!m_handle.IsValid()) return;
    CTableView* pView = m_ui->m_pTreeViewPatrol;
    // Row RowCount() - 2 is the last point. With 3 points only row 2 passes; with none the value
    // is -1 and no row does. Removing from the end keeps the remaining numbers without gaps.
    if (iRow < 0 || iRow != pView->RowCount() - 2) return;
    pView->RemoveRowAt(iRow);
    // Rows count from 0 and points from 1, so row 2 is sent as point 3.
    m_handle.PTZCruise(CRUISE_REMOVE_POINT, Route(), static_cast<uint8_t>(iRow + 1), 1);
    // The point before it is now the last and takes over the remove icon.
    if (iRow > 0) pView->SetItemIcon(iRow - 1, 0, QString(), QIcon(QString::fromLatin1(kRemoveIcon)));
    ResetAutoTurn(true);
}

void CPTZControlWnd::ModifyPatrolPoint(int iRow)
{
    if (!m_handle.IsValid()) return;
    CTableView* pView = m_ui->m_pTreeViewPatrol;
    // The preset whose name the row shows (exact match), none when no name matches.
    const QString strName = pView->GetItemText(iRow, 2);
    int iPreset = 0;
    // A row without a name skips the search, or it would match the first unnamed preset. When
    // names repeat, the lowest preset is taken.
    for (int i = 0; i < PRESET_COUNT && !strName.isEmpty(); ++i) {
        if (m_ui->m_pTreeViewPreset->GetItemText(i, 1) == strName) {
            iPreset = i + 1;
            break;
        }
    }
    // The cell reads "10s" but the dialog needs "10"; SetPatrolRow puts the unit back.
    QString strTime = pView->GetItemText(iRow, 3).remove(QLatin1Char('s'));
    QString strSpeed = pView->GetItemText(iRow, 4);
    if (!RunPatrolPointDialog(true, iPreset, strTime, strSpeed)) return;
    if (!m_handle.IsValid()) return;

    const uint8_t byRoute = Route();
    const uint8_t byPoint = static_cast<uint8_t>(iRow + 1);
    // Each command must succeed before the next is sent, and the row is rewritten only after all
    // three, so it keeps its old texts when one is refused.
    if (!m_handle.PTZCruise(CRUISE_SET_PRESET, byRoute, byPoint, static_cast<uint16_t>(iPreset))) return;
    if (!m_handle.PTZCruise(CRUISE_SET_TIME, byRoute, byPoint, static_cast<uint16_t>(strTime.toInt()))) return;
    if (!m_handle.PTZCruise(CRUISE_SET_SPEED, byRoute, byPoint, static_cast<uint16_t>(strSpeed.toInt()))) return;
    // The dialog returns true only with a chosen preset, so iPreset is at least 1 here and the row
    // iPreset - 1 is valid.
    SetPatrolRow(iRow, m_ui->m_pTreeViewPreset->GetItemText(iPreset - 1, 1), 0, strTime, strSpeed);
    ResetAutoTurn(true);
}
