/*
 * Lets the operator arrange a TV wall on a canvas of shared monitor widgets, next to the shared
 * decoder tree. An output dropped from the tree is bound to the cell under it, a cell dropped on
 * another changes places with it, and the tree's menu and double click open the output, resolution
 * and status dialogs. The handlers fetch a cell's record by its ID, while the control centre
 * carries out closing, binding and swapping. InitScreen has to fill the canvas first; it sets
 * m_bPlaced, which decides whether the destructor empties the canvas. m_bChanged is set once an
 * operation may have altered a binding or a decoder setting.
 */
#include "management/CScreenCfgDlg.h"

#include "ui_CScreenCfgDlg.h"

#include "devices/CDecoderMgr.h"
#include "devices/CScreenBackGroundMgr.h"
#include "devices/DECRCCDecoder.h"
#include "devices/DECRCCDecoderMgr.h"
#include "devices/DECRCError.h"
#include "devices/DECRCRecords.h"
#include "devices/DeviceTypeCodes.h"
#include "foundation/Functional.h"
#include "tvwall/canvas/Monitor.h"
#include "tvwall/canvas/MonitorMgr.h"
#include "tvwall/canvas/TvwallScene.h"
#include "tvwall/canvas/TvwallSceneReal.h"
#include "tvwall/canvas/TvwallSceneSelector.h"
#include "tvwall/control/CTvwallCtrl.h"
#include "tvwall/control/CTvwallCtrlCenter.h"
#include "tvwall/dialogs/CDecodeState.h"
#include "tvwall/dialogs/CDecoderResolutionCfg.h"
#include "tvwall/dialogs/CTVWallDecOut.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"
#include "tvwall/monitorinfo/MonitorInfo_Base.h"
#include "tvwall/trees/CDecoderItem.h"
#include "tvwall/trees/CDecoderOutputItem.h"
#include "tvwall/trees/ModelManager.h"
#include "tvwall/trees/TvwallGroupModelEx.h"
#include "widgets/CInformationDlg.h"
#include "widgets/CLocationViewWidget.h"
#include "widgets/CModalSeam.h"
#include "widgets/CPushButton.h"
#include "widgets/PublicControlFunc.h"
#include "widgets/TreeView.h"

#include <QAction>
#include <QCursor>
#include <QIcon>
#include <QMenu>

#include <cstring>
#include <vector>

namespace {

const char* const kChecked = ":/images/public/CheckBox/checkbox.png";
const char* const kUnchecked = ":/images/public/CheckBox/uncheckbox.png";

// Output kinds of the decoder tree's rows.
enum { enumBNC = 0, enumVGA = 1, enumHDMI = 2 };
// Monitor state codes.
enum { enumStateJoined = 3, enumStateDecoderWall = 7 };

// The caller owns the returned object and must test it for null before use.
std::unique_ptr<MonitorInfo_Base> InfoOf(const MONITORINFO_ID& id)
{
    return CMonitorInfoMgr::GetInstance()->GetMonitorInfo(id);
}

// Tells whether a cell uses this decoder output; the ID that is found is not needed.
bool IsBound(int decoderLsh, int outputNo)
{
    MONITORINFO_ID id;
    return CMonitorInfoMgr::GetInstance()->FindMonitorInfoID(decoderLsh, outputNo, id);
}

}  // namespace

CScreenCfgDlg::CScreenCfgDlg(QWidget* parent)
    : CBaseDialog(parent, true, false, false, false, true),
      m_ui(new Ui::CScreenCfgDlg),
      m_pScene(nullptr),
      m_pExpandAction(nullptr),
      m_pShrinkAction(nullptr),
      m_bChanged(false),
      m_bPlaced(false)
{
    m_ui->setupUi(this);
    resize(1000, 750);

    m_pScene = new TvwallScene(this);
    m_pScene->setGeometry(230, 40, 761, 690);

    connect(m_pScene, &TvwallScene::MonitorDropSignal, this, &CScreenCfgDlg::OnMonitorDropSlot);
    connect(m_ui->treeView, &TreeView::ItemDoubleClicked, this, &CScreenCfgDlg::DecoderGroupItemDoubleClicked);
    connect(m_ui->treeView, &TreeView::ItemRightClicked, this, &CScreenCfgDlg::TreeViewRightClicked);

    // State 2 ticks the expand entry and state 0 the shrink entry. With any other state neither is
    // ticked.
    const int iState = m_ui->treeView->GetExpandState();
    m_pExpandAction =
        new QAction(QIcon(QString::fromLatin1(iState == 2 ? kChecked : kUnchecked)), tr("All Expand"), this);
    connect(m_pExpandAction, &QAction::triggered, m_ui->treeView, &QTreeView::expandAll);
    m_pShrinkAction =
        new QAction(QIcon(QString::fromLatin1(iState == 0 ? kChecked : kUnchecked)), tr("All Shrink"), this);
    connect(m_pShrinkAction, &QAction::triggered, m_ui->treeView, &QTreeView::collapseAll);

    connect(m_pScene, &TvwallScene::OperatorSceneMonitorAreaClick, this, &CScreenCfgDlg::OperatorSceneMonitorAreaClick);
    m_ui->m_pLocationViewWidget->SetView(m_ui->treeView);

    SetTitle(tr("Screen Info"));
    SetCloseBtnVisible(true);
    m_ui->treeView->SetDrawBranches(true);

    // setModel does not take ownership: the tree model is shared through ModelManager and outlives
    // this dialog's view.
    m_ui->treeView->setModel(ModelManager::GetInstance()->GetModel(ModelManager::enumDecoderTree));

    // Drops the receivers the button had before, so that a click runs OnClickedOK alone. It must
    // stand before the connect, which it would otherwise undo.
    disconnect(GetOkBtn(), &QPushButton::clicked, nullptr, nullptr);
    connect(GetOkBtn(), &QPushButton::clicked, this, &CScreenCfgDlg::OnClickedOK);
    ShowButtonBar(false);
}

CScreenCfgDlg::~CScreenCfgDlg()
{
    // The shared monitor widgets must not go with the canvas; a canvas never filled leaves the
    // other canvases alone.
    if (m_pScene && m_bPlaced) m_pScene->ClearScene();
    // The canvas is also a child of this dialog. Deleting it here takes it out of the child list,
    // so it is not deleted a second time.
    delete m_pScene;
    m_pScene = nullptr;
}

TreeView* CScreenCfgDlg::GetTreeView() const
{
    return m_ui->treeView;
}

// Null when the tree shows no model of this type, so callers test the result.
TvwallGroupModelEx* CScreenCfgDlg::GroupModel() const
{
    return qobject_cast<TvwallGroupModelEx*>(m_ui->treeView->model());
}

// Fills the canvas in two passes: plain cells first, then the areas that span cells. It returns
// false before touching a widget when the size is below 1 by 1, the screen's IDs cannot be read,
// or there are fewer IDs than cells.
bool CScreenCfgDlg::InitScreen(int uLsh, int rows, int columns)
{
    if (rows < 1 || columns < 1) return false;
    std::vector<MONITORINFO_ID> vecIDs;
    if (!CScreenBackGroundMgr::GetInstance()->GetMonitorIDs(uLsh, vecIDs)) return false;
    // A wall of 3 rows and 4 columns needs 12 IDs: 11 are refused, while more than 12 are
    // accepted, since the list also holds the spanning areas.
    const unsigned int uCells = static_cast<unsigned int>(rows) * static_cast<unsigned int>(columns);
    if (vecIDs.size() < uCells) return false;

    MonitorMgr* pMonitors = MonitorMgr::GetInstance();
    // The widgets are shared with other canvases, so the pool is brought to size and detached
    // before cells are taken from it by position.
    pMonitors->EnsureMonitorCount(static_cast<int>(uCells));
    pMonitors->DetachAllMonitors();

    // Counts plain cells only, not positions in the ID list. With the kinds plain, main, plain,
    // the two plain cells take widgets 0 and 1.
    int iPoolIndex = 0;
    for (const MONITORINFO_ID& id : vecIDs) {
        if (id.enumInfoType != nameMonitorInfoData::enumNormalMonitor) continue;
        Monitor* pMonitor = nullptr;
        if (!pMonitors->GetMonitorAt(iPoolIndex++, pMonitor) || !pMonitor) continue;
        m_pScene->AddMonitor(id, pMonitor);
        // The canvas closes the cell itself (queued); the dialog only notes that a bound cell goes.
        connect(pMonitor, &Monitor::MonitorBtnClose, this, [this](MONITORINFO_ID closedID) {
            std::unique_ptr<MonitorInfo_Base> closed = InfoOf(closedID);
            // An unbound cell leaves the key at -1, so closing it does not count as a change.
            int iDecoderKey = -1;
            if (closed && closed->GetBindKey1(iDecoderKey) && iDecoderKey >= 0) m_bChanged = true;
        });
    }
    m_pScene->SetSceneMode(0, true);
    // From here on the destructor has to empty the canvas, because shared widgets are placed on
    // it.
    m_bPlaced = true;

    // The spanning areas are found by their ID instead of by pool position. They join after
    // SetSceneMode has run, so each one gets its mode set separately.
    for (const MONITORINFO_ID& id : vecIDs) {
        const int iKind = id.enumInfoType;
        if (iKind != nameMonitorInfoData::enumMainMonitor && iKind != nameMonitorInfoData::enumScreenCtrlMonitor &&
            iKind != nameMonitorInfoData::enumDecoderMainMonitor)
            continue;
        Monitor* pMonitor = nullptr;
        if (!pMonitors->FindMonitor(id, pMonitor) || !pMonitor) continue;
        m_pScene->AddMonitor(id, pMonitor);
        m_pScene->SetMonitorSceneMode(id, 0, false);
    }
    return true;
}

void CScreenCfgDlg::ClearScene()
{
    m_pScene->ClearScene();
    // With the flag reset the destructor does not clear again, which leaves widgets alone that
    // another canvas may have taken over since.
    m_bPlaced = false;
}

// ---- Drops ----

void CScreenCfgDlg::OnMonitorDropSlot(int draggedKind, int draggedNumber, MONITORINFO_ID target, int monitorDrag)
{
    // The value 1 marks a drag that began on a cell. For other values the source is the tree's
    // current row, so the dragged kind and number are not passed on.
    if (monitorDrag == 1) {
        SwapMonitors(draggedKind, draggedNumber, target);
        return;
    }
    DropOutput(target);
}

// On this decoder type, the VGA and HDMI outputs at the same position exclude each other. True
// when the counterpart of the given output is already bound to a cell; other decoder types and
// other output kinds have no counterpart.
bool CScreenCfgDlg::IsPartnerBound(const Korvane::tagDecoderData& decoder, const Korvane::tagDecoderOutputData& output)
{
    if (decoder.wSubSysType != DeviceTypeCodes::kTamoHdDecoder) return false;
    int iPartner = -1;
    // The position within the own range is moved into the other range. With VGA starting at 1 and
    // HDMI at 5, VGA output 3 has the partner 3 - 1 + 5 = 7, and HDMI output 7 leads back to 3.
    if (output.uOutputType == enumVGA)
        iPartner = output.uOutputNo - decoder.uVGAOutputStartNo + decoder.uHDMIOutputStartNo;
    else if (output.uOutputType == enumHDMI)
        iPartner = output.uOutputNo - decoder.uHDMIOutputStartNo + decoder.uVGAOutputStartNo;
    else
        return false;
    return IsBound(decoder.uLsh, iPartner);
}

// Asks the decoder's resource object whether the output can be shown as a single window. On false,
// error holds the reason in the form that ShowBindError takes.
bool CScreenCfgDlg::CanGiveOneWindow(const Korvane::tagDecoderData& decoder,
                                     const Korvane::tagDecoderOutputData& output, int& error)
{
    error = CTvwallCtrlCenter::ERR_NONE;
    DECRCCDecoder* pRc = nullptr;
    if (!DECRCCDecoderMgr::GetInstance()->FindDecoder(decoder.uLsh, pRc) || !pRc) {
        error = CTvwallCtrlCenter::ERR_NO_DECODE_RC;
        return false;
    }
    std::vector<tagDecRcInfo> vecRc;
    tagDecJoinStatus blocking;
    std::memset(&blocking, 0, sizeof(blocking));
    if (!pRc->GetOutputRc(output.uOutputNo, Korvane::CTvwallCtrl::ToWindowMode(1), vecRc, blocking)) {
        // Read directly after the failed call, as it is the library's last error and not a return
        // value.
        error = DECRCGetLastErrorCode();
        return false;
    }
    return true;
}

void CScreenCfgDlg::ShowBindError(int error)
{
    // Codes 1126 to 1275 have a text of their own. Anything else, such as 0 or 1276, gets the
    // general message.
    if (error >= 1126 && error < 1276)
        ShowInformation(DECRCGetErrorText(error, 1), this, false);
    else
        ShowInformation(tr("set the decoder info failed."), this, false);
}

// Binds the tree's current output to the cell. The refusals come first and change no binding; from
// CloseMonitor on, the cell's earlier binding is given up.
void CScreenCfgDlg::DropOutput(const MONITORINFO_ID& target)
{
    // Taken before the cell is selected below, because this dialog's handler for clicks on the
    // canvas clears the tree's current index.
    const QModelIndex index = m_ui->treeView->GetCurrentIndex();
    if (target.iInfoID == -1) return;
    std::unique_ptr<MonitorInfo_Base> info = InfoOf(target);
    if (!info) return;
    // The cell that received the drop is the one bound, and it becomes the selected one.
    Monitor* pTarget = nullptr;
    if (MonitorMgr::GetInstance()->FindMonitor(target, pTarget) && pTarget)
        m_pScene->GetSceneReal()->GetSelector()->SelectMonitor(pTarget);

    // A cell in this state belongs to a spliced screen and takes no output of its own.
    int iState = 0;
    if (info->GetMonitorType(iState) && iState == enumStateDecoderWall) {
        ShowInformation(tr("The output has been used for screen splicing."), this, false);
        return;
    }

    TvwallGroupModelEx* pModel = GroupModel();
    if (!pModel || !index.isValid()) return;
    // The row must be an output below a decoder. For a decoder row the cast gives null and the
    // drop is ignored.
    auto* pOutputItem = dynamic_cast<CDecoderOutputItem*>(pModel->itemFromIndex(index));
    auto* pDecoderItem = pOutputItem ? dynamic_cast<CDecoderItem*>(pOutputItem->parent()) : nullptr;
    if (!pOutputItem || !pDecoderItem) return;
    const HDecoder hDecoder = pDecoderItem->GetDecoder();
    const Korvane::CHandle<Korvane::CDecOutput> hOutput = pOutputItem->GetDecOutput();
    if (hDecoder.Empty() || hOutput.Empty()) return;
    const Korvane::tagDecoderData D = hDecoder->GetDecoderData();
    const Korvane::tagDecoderOutputData O = hOutput->GetOutputData();

    if (IsPartnerBound(D, O)) {
        ShowInformation(tr("the VGA0x and HDMI0x can only exist one."), this, false);
        return;
    }
    if (IsBound(D.uLsh, O.uOutputNo)) {
        ShowInformation(tr("the decoder is used."), this, false);
        return;
    }
    // With a matrix number of 1 or more, a later BNC output depends on the first one. If BNC
    // starts at 1, output 2 is refused while output 1 is part of a joined screen.
    if (D.uLshMatrix >= 1 && O.uOutputType == enumBNC && O.uOutputNo != D.uBNCOutputStartNo &&
        !IsFirstBncOutputFree(D.uLsh)) {
        ShowInformation(tr("The decoding system of BNC1 have been used for the big screen, BNC2 cannot use"), this,
                        false);
        return;
    }
    // This type drives one output at a time, so a cell bound to any of its outputs is enough to
    // refuse.
    if (D.wSubSysType == DeviceTypeCodes::kTamoDecoder) {
        std::vector<MONITORINFO_ID> vecBound;
        if (CMonitorInfoMgr::GetInstance()->FindMonitorInfoIDs(D.uLsh, vecBound)) {
            ShowInformation(tr("Pindor only support one output at the same time."), this, false);
            return;
        }
    }
    if (target.enumInfoType != nameMonitorInfoData::enumNormalMonitor) return;

    // The resources are asked first: a refused output leaves the cell's earlier binding in place.
    int iError = 0;
    if (!CanGiveOneWindow(D, O, iError)) {
        ShowBindError(iError);
        return;
    }

    CTvwallCtrlCenter* pCenter = CTvwallCtrlCenter::GetInstance();
    // Set before the close, since closing can already remove a binding even if the new one then
    // fails.
    m_bChanged = true;
    pCenter->CloseMonitor(target);
    // The record fetched before the close may be out of date, so it is read again. If it is gone,
    // there is nothing to bind.
    info = InfoOf(target);
    if (!info) return;
    // The record must name the decoder and output before the control centre is asked to bind the
    // cell.
    info->InitFromDecoderOutput(D, O);

    iError = 0;
    int iCount = 0;
    const bool bBound = pCenter->SetMonitorDecoderOutput(target, 1, &iError, &iCount);
    if (!bBound) {
        ShowBindError(iError);
        // Takes the new entry out of the record again. The earlier binding does not come back, so
        // the cell ends up empty.
        info->ClearBinding();
    }
    // Redraws the cell on success and on failure, as its binding has changed either way.
    MonitorMgr::GetInstance()->RefreshMonitor(target);
    if (!bBound) return;

    // The output's sixteen regions replace whatever it had.
    if (!Korvane::CDecoderMgr::GetInstance()->ReplaceOutputRegions(O.uLsh, std::string(), 0)) ShowBindError(0);
}

// Counts the first BNC output as free when no cell uses it, and also when its cell is not part of
// a joined screen. An unknown decoder gives false, so the caller refuses.
bool CScreenCfgDlg::IsFirstBncOutputFree(int decoderLsh) const
{
    const HDecoder hDecoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(decoderLsh);
    if (hDecoder.Empty()) return false;
    const Korvane::tagDecoderData D = hDecoder->GetDecoderData();
    MONITORINFO_ID id;
    if (!CMonitorInfoMgr::GetInstance()->FindMonitorInfoID(D.uLsh, D.uBNCOutputStartNo, id)) return true;
    std::unique_ptr<MonitorInfo_Base> info = InfoOf(id);
    int iState = 0;
    return !(info && info->GetMonitorType(iState) && iState == enumStateJoined);
}

void CScreenCfgDlg::SwapMonitors(int draggedKind, int draggedNumber, const MONITORINFO_ID& target)
{
    // The signal carries the dragged cell as kind and number; together they form its ID again.
    const MONITORINFO_ID dragged(draggedNumber, static_cast<nameMonitorInfoData::MonitorInfoType>(draggedKind));
    // Only plain cells change places: a big screen or a controller area spans cells of its own.
    if (dragged.enumInfoType != nameMonitorInfoData::enumNormalMonitor ||
        target.enumInfoType != nameMonitorInfoData::enumNormalMonitor)
        return;
    if (CTvwallCtrlCenter::GetInstance()->SwapMonitors(dragged, target)) m_bChanged = true;
}

// ---- Cells and tree ----

void CScreenCfgDlg::OperatorSceneMonitorAreaClick(MONITORINFO_ID iMonitorID, int iAreaIndex)
{
    (void)iAreaIndex;
    // Cleared first, so that clicking an unbound cell leaves no row marked from an earlier click.
    m_ui->treeView->setCurrentIndex(QModelIndex());
    std::unique_ptr<MonitorInfo_Base> info = InfoOf(iMonitorID);
    if (!info) return;
    // The getters' results are not tested: a key that is not filled in stays at -1 and ends the
    // search.
    int iDecoderKey = -1;
    int iOutputNo = -1;
    info->GetBindKey1(iDecoderKey);
    info->GetBindKey2(iOutputNo);
    if (iDecoderKey < 0 || iOutputNo < 0) return;
    const HDecoder hDecoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(iDecoderKey);
    if (hDecoder.Empty()) return;
    Korvane::CHandle<Korvane::CDecOutput> hOutput;
    if (!hDecoder->FindOutputByNo(iOutputNo, hOutput) || hOutput.Empty()) return;
    TvwallGroupModelEx* pModel = GroupModel();
    if (!pModel) return;
    const QModelIndex decoderIndex = pModel->IndexOfDecoder(hDecoder);
    if (!decoderIndex.isValid()) return;
    // Gives the output's position below its decoder; a negative value means that the tree does not
    // list it.
    const int iChild = pModel->GetOutputsOfRow(decoderIndex.row(), hOutput);
    const QModelIndex outputIndex = iChild >= 0 ? pModel->index(iChild, 0, decoderIndex) : QModelIndex();
    if (outputIndex.isValid()) m_ui->treeView->setCurrentIndex(outputIndex);
}

// Finds the decoder and output behind an output row. The decoder comes from the parent's row, so a
// top-level row gives false. After false the handles must not be used, as one of them may be
// filled.
bool CScreenCfgDlg::OutputOfRow(const QModelIndex& index, HDecoder& hDecoder,
                                Korvane::CHandle<Korvane::CDecOutput>& hOutput) const
{
    TvwallGroupModelEx* pModel = GroupModel();
    if (!pModel || !index.isValid() || !index.parent().isValid()) return false;
    hDecoder = pModel->GetDecoderAt(index.parent().row());
    hOutput = pModel->GetDecOutputAt(index);
    return !hDecoder.Empty() && !hOutput.Empty();
}

// Shows the menu and returns the chosen entry's text, empty when nothing is chosen. Callers tell
// entries apart by that text, so two entries of one menu must not share it.
QString CScreenCfgDlg::RunMenu(QMenu& menu)
{
    m_lstLastMenu.clear();
    for (QAction* action : menu.actions())
        if (!action->isSeparator()) m_lstLastMenu.append(action->text());
    const QString strChosen = CModalSeam::Ask(QStringLiteral("Screen config menu"), [&menu]() {
                                  QAction* chosen = menu.exec(QCursor::pos());
                                  return QVariant(chosen ? chosen->text() : QString());
                              }).toString();
    return strChosen;
}

void CScreenCfgDlg::TreeViewRightClicked(QModelIndex& miItem)
{
    // Emptied before the tests, so that a click that opens no menu does not leave the entries of
    // the previous one.
    m_lstLastMenu.clear();
    TvwallGroupModelEx* pModel = GroupModel();
    int iKind = -1;
    if (!pModel || !miItem.isValid() || !pModel->GetItemType(miItem, iKind)) return;

    // Kinds 0 to 4 are output rows. No menu opens while the partner output is bound, as the output
    // cannot be modified then.
    if (iKind >= 0 && iKind <= 4) {
        HDecoder hDecoder;
        Korvane::CHandle<Korvane::CDecOutput> hOutput;
        if (!OutputOfRow(miItem, hDecoder, hOutput)) return;
        if (IsPartnerBound(hDecoder->GetDecoderData(), hOutput->GetOutputData())) return;
        QMenu menu(this);
        QAction* pModify = menu.addAction(tr("Modify Decoder Output Info"));
        const QString strChosen = RunMenu(menu);
        if (!strChosen.isEmpty() && strChosen == pModify->text()) DecoderGroupItemDoubleClicked(miItem);
        return;
    }
    if (iKind == CDecoderItem::enumKind) {
        const HDecoder hDecoder = pModel->GetDecoderAt(miItem.row());
        if (hDecoder.Empty()) return;
        // The operator may have opened or closed branches by hand, so the ticks are brought up to
        // date just before they show.
        OnExpandStateChanged();
        QMenu menu(this);
        // These two actions belong to the dialog and survive the menu; the entries added by text
        // below are the menu's own and go with it.
        menu.addAction(m_pExpandAction);
        menu.addAction(m_pShrinkAction);
        menu.addSeparator();
        // Stays null unless the decoder is a matrix board, hence the test before its text is
        // compared.
        QAction* pModify = nullptr;
        if (hDecoder->GetDecoderKind() == DeviceTypeCodes::kKindMatrixBoard)
            pModify = menu.addAction(tr("Modify Decoder Info"));
        QAction* pStatus = menu.addAction(tr("Get Decoder Status"));
        const QString strChosen = RunMenu(menu);
        if (strChosen.isEmpty()) return;
        // The action's triggered signal is connected to the tree as well; expanding twice has no
        // further effect.
        if (strChosen == m_pExpandAction->text()) {
            m_ui->treeView->expandAll();
        } else if (strChosen == m_pShrinkAction->text()) {
            m_ui->treeView->collapseAll();
        } else if (pModify && strChosen == pModify->text()) {
            DecoderGroupItemDoubleClicked(miItem);
        } else if (strChosen == pStatus->text()) {
            OnGetDecoderStatus(miItem);
        }
    }
}

// Reached by double click as well as from the menu, so the partner test is made here again.
void CScreenCfgDlg::DecoderGroupItemDoubleClicked(QModelIndex& miItem)
{
    TvwallGroupModelEx* pModel = GroupModel();
    int iKind = -1;
    if (!pModel || !miItem.isValid() || !pModel->GetItemType(miItem, iKind)) return;
    if (iKind >= 0 && iKind <= 4) {
        HDecoder hDecoder;
        Korvane::CHandle<Korvane::CDecOutput> hOutput;
        if (!OutputOfRow(miItem, hDecoder, hOutput)) return;
        if (IsPartnerBound(hDecoder->GetDecoderData(), hOutput->GetOutputData())) return;
        ModifyDecoderOutputInfo(miItem);
    } else if (iKind == CDecoderItem::enumKind) {
        ModifyDecoderInfo(miItem);
    }
}

void CScreenCfgDlg::ModifyDecoderOutputInfo(QModelIndex& miItem)
{
    HDecoder hDecoder;
    Korvane::CHandle<Korvane::CDecOutput> hOutput;
    if (!OutputOfRow(miItem, hDecoder, hOutput)) return;
    // The settings live on the device, so without a login no dialog opens.
    if (!hDecoder->Login()) return;

    // Kept as a copy, because the output's data are compared with it after the dialog to see what
    // has changed.
    const Korvane::tagDecoderOutputData before = hOutput->GetOutputData();
    const int iDecoderKey = hDecoder->GetDecoderData().uLsh;
    MONITORINFO_ID boundID;
    const bool bBound = CMonitorInfoMgr::GetInstance()->FindMonitorInfoID(iDecoderKey, before.uOutputNo, boundID);
    // An output that is part of a joined screen is not edited; the method ends without a message.
    if (bBound) {
        std::unique_ptr<MonitorInfo_Base> info = InfoOf(boundID);
        int iState = 0;
        if (info && info->GetMonitorType(iState) && iState == enumStateJoined) return;
    }
    TvwallGroupModelEx* pModel = GroupModel();
    QString strText;
    if (!pModel || !pModel->GetItemText(miItem, strText)) return;

    CTVWallDecOut dialog(this);
    dialog.SetTitle(tr("Modify Decoder Output Info"));
    dialog.SetOkBtnText(tr("Modify"));
    if (!dialog.SetDecOutput(hDecoder, hOutput)) return;
    if (CModalSeam::Exec(&dialog) != 1) return;

    m_bChanged = true;
    if (hOutput.Empty() || hDecoder.Empty()) return;
    const Korvane::tagDecoderOutputData after = hOutput->GetOutputData();
    // The cell is still recorded under the old number, so the search uses the value from before.
    // Its record takes over the new data, then the cell is released.
    if (after.uOutputType != before.uOutputType || after.uOutputNo != before.uOutputNo) {
        MONITORINFO_ID id;
        if (CMonitorInfoMgr::GetInstance()->FindMonitorInfoID(iDecoderKey, before.uOutputNo, id)) {
            if (std::unique_ptr<MonitorInfo_Base> info = InfoOf(id))
                info->InitFromDecoderOutput(hDecoder->GetDecoderData(), after);
            CTvwallCtrlCenter::GetInstance()->ReleaseMonitor(id);
        }
    }
    // The comparison is limited to the field size, as the name may fill the field without a
    // terminator.
    if (std::strncmp(after.szName, before.szName, sizeof(after.szName)) != 0) {
        const QString strName = PublicControlFunc::MultiByteToQString(FieldText(after.szName).c_str(), false);
        pModel->SetItemText(miItem, strName);
        // The tool tip is stored apart from the row's text, so a rename has to set both.
        pModel->setData(miItem, strName, Qt::ToolTipRole);
        MONITORINFO_ID id;
        if (CMonitorInfoMgr::GetInstance()->FindMonitorInfoID(iDecoderKey, before.uOutputNo, id)) {
            if (std::unique_ptr<MonitorInfo_Base> info = InfoOf(id))
                info->InitFromDecoderOutput(hDecoder->GetDecoderData(), after);
            m_pScene->RefreshMonitor(id);
        }
    }
}

void CScreenCfgDlg::ModifyDecoderInfo(QModelIndex& miItem)
{
    TvwallGroupModelEx* pModel = GroupModel();
    if (!pModel || !miItem.isValid()) return;
    const HDecoder hDecoder = pModel->GetDecoderAt(miItem.row());
    if (hDecoder.Empty() || !hDecoder->Login()) return;

    CDecoderResolutionCfg dialog(this);
    dialog.SetTitle(tr("Modify Decoder Resolution Info"));
    dialog.SetOkBtnText(tr("Modify"));
    // Read before the dialog opens, since the dialog may change the decoder itself.
    const int iBefore = hDecoder->GetDecoderData().uDecodingResolution;
    if (!dialog.SetDecoder(hDecoder)) return;
    if (CModalSeam::Exec(&dialog) != 1) return;
    m_bChanged = true;
    // The same resolution leaves running cells alone. A new one closes the cells bound to this
    // decoder.
    if (hDecoder->GetDecoderData().uDecodingResolution == iBefore) return;

    // The IDs are collected completely before the first close, so closing cells does not disturb
    // the loop.
    std::vector<MONITORINFO_ID> vecIDs;
    CMonitorInfoMgr::GetInstance()->FindMonitorInfoIDs(hDecoder->GetDecoderData().uLsh, vecIDs);
    for (const MONITORINFO_ID& id : vecIDs)
        CTvwallCtrlCenter::GetInstance()->CloseMonitor(id);
}

void CScreenCfgDlg::OnGetDecoderStatus(QModelIndex& miItem)
{
    CDecodeState dialog(this);
    TvwallGroupModelEx* pModel = GroupModel();
    if (!pModel || !miItem.isValid()) return;
    const HDecoder hDecoder = pModel->GetDecoderAt(miItem.row());
    if (hDecoder.Empty()) return;
    // The dialog opens only after it could take the decoder's state. Looking at the status does
    // not set m_bChanged.
    if (!dialog.SetDecoder(hDecoder, -1)) {
        ShowInformation(tr("Get the decoder info failed"), this, false);
        return;
    }
    CModalSeam::Exec(&dialog);
}

void CScreenCfgDlg::OnExpandStateChanged()
{
    // One state value sets both icons, so the two entries are not ticked at the same time.
    const int iState = m_ui->treeView->GetExpandState();
    m_pExpandAction->setIcon(QIcon(QString::fromLatin1(iState == 2 ? kChecked : kUnchecked)));
    m_pShrinkAction->setIcon(QIcon(QString::fromLatin1(iState == 0 ? kChecked : kUnchecked)));
}

void CScreenCfgDlg::OnClickedOK()
{
    // Sent before accept, so that directly connected receivers run while the dialog is still open.
    emit UpdateBackground();
    accept();
}
