/*
 * Finds decode channels for outputs across the boards of one matrix. A request first makes sure of
 * the login, which teaches the boards their channels, then reads the join state from the device
 * and searches the output's own board before the others. The searches work on the boards' shared
 * records and only queue the windows to release; the queue is written to the device at the end,
 * once enough channels are found. Error codes go through the layer's last-error value.
 */
#include "devices/DECRCCMatrix.h"
#include "devices/LogCategory.h"

#include "devices/CDecoderMgr.h"
#include "devices/CMatrixAbility.h"
#include "devices/CMatrixManage.h"
#include "devices/DECRCBlockReader.h"
#include "devices/DECRCCDecoder.h"
#include "devices/DECRCCDecoderMgr.h"
#include "devices/DECRCError.h"

#include <Vekt.h>

#include <QtGlobal>

#include <algorithm>
#include <cassert>
#include <cstring>
#include <map>
#include <new>

namespace {

const int kBoardChans = MATRIX_MAXDECSUBSYSTEMCHAN;
// Compared with the board's own GetDecoderType; a board reporting another type is refused both as
// the output's own board and as the target of a release.
const uint8_t kBoardType = 102;
// A decoding resolution that needs a whole board per window.
const int kResolutionWholeBoard = 8;
// Stands in when no decoder handle is found. It differs from the whole-board value, so such a
// board is searched channel by channel.
const int kResolutionUnknown = 5;

void Append(std::vector<tagDecRcInfo>& to, const std::vector<tagDecRcInfo>& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

void Append(std::vector<tagDecRcMatrixClearInfo>& to, const std::vector<tagDecRcMatrixClearInfo>& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

DECRCCMatrix::DECRCCMatrix() : m_pMatrixDecoderRc(nullptr), m_iUserID(-1)
{
    // Until the first refresh GetJoinInfo returns this zeroed block, in which no entry counts as
    // valid.
    std::memset(&m_struJoinInfo, 0, sizeof(m_struJoinInfo));
    InitDecRc();
}

DECRCCMatrix::DECRCCMatrix(const tagDecRcMatrixData& data)
    : m_pMatrixDecoderRc(nullptr), m_iUserID(-1), m_struMatrixData(data)
{
    std::memset(&m_struJoinInfo, 0, sizeof(m_struJoinInfo));
    InitDecRc();
}

DECRCCMatrix::~DECRCCMatrix()
{
    // Deletes the list only; the records it points to stay with the boards that own them.
    delete m_pMatrixDecoderRc;
    std::memset(m_struMatrixData.szUserPwd, 0, sizeof(m_struMatrixData.szUserPwd));
}

void DECRCCMatrix::InitDecRc()
{
    // The non-throwing new leaves a null pointer on failure, which is why the searches and
    // ApplyJoinInfo test it.
    m_pMatrixDecoderRc = new (std::nothrow) DECRCCMatrixDecoderRc;
    if (!m_pMatrixDecoderRc) Vekt_OutputDebugString("[Error]DECRCCMatrix::InitDecRc New Memory Faild");
}

// A kept login counts only while it equals the matrix's current one. If 3 is kept and the matrix
// has since logged in again as 5, the result is false, and the next Login takes 5 and reads the
// ability anew.
bool DECRCCMatrix::IsLogin() const
{
    if (m_iUserID < 0) return false;
    Korvane::CHandle<CMatrixDev> hMatrix;
    return CMatrixManage::GetInstance()->FindMatrix(GetKey(), hMatrix) && !hMatrix.Empty() &&
           hMatrix->GetUserID() == m_iUserID;
}

int DECRCCMatrix::GetUserID() const
{
    return IsLogin() ? m_iUserID : -1;
}

bool DECRCCMatrix::Logout()
{
    // The boards of the old ability stay in m_vcBoards, but JoinBoard does not use them until a
    // new Login has replaced them.
    m_iUserID = -1;
    return true;
}

bool DECRCCMatrix::Login()
{
    if (IsLogin()) return true;
    m_iUserID = -1;
    Korvane::CHandle<CMatrixDev> hMatrix;
    if (!CMatrixManage::GetInstance()->FindMatrix(GetKey(), hMatrix) || hMatrix.Empty()) return false;
    if (!hMatrix->IsLoggedIn() && !hMatrix->Login()) return false;
    const int userID = hMatrix->GetUserID();
    if (userID < 0) return false;
    m_iUserID = userID;

    // Emptied before the read, so a failed ability call leaves no boards of the earlier login
    // behind.
    m_vcBoards.clear();
    std::vector<char> ability(CMatrixAbility::ABILITY_SIZE, 0);
    if (BRONTEL_GetDeviceAbility(m_iUserID, BRONTEL_ABILITY_MATRIX, nullptr, 0, ability.data(),
                                 static_cast<unsigned int>(ability.size()))) {
        CMatrixAbility reader;
        reader.Assign(ability.data(), ability.size());
        m_vcBoards = reader.GetPresentBoards();
        for (const tagMatrixBoardAbility& board : m_vcBoards) {
            DECRCCDecoder* pBoard = nullptr;
            // A present board without a resource object yet is passed over; JoinBoard gives it its
            // channels when the object is made.
            if (DECRCCDecoderMgr::GetInstance()->FindDecoderBySlot(GetKey(), board.bySlot, pBoard))
                pBoard->SetDecChanInfo(board.byStartChan, board.byChanNum);
        }
    }
    return true;
}

void DECRCCMatrix::JoinBoard(DECRCCDecoder& board)
{
    if (!IsLogin()) return;
    const int slot = board.GetDecRcDecoderData().struDecoder.uSlotNum;
    // A slot missing from the ability leaves the board unchanged and unlisted by this call.
    for (const tagMatrixBoardAbility& present : m_vcBoards) {
        if (present.bySlot != slot) continue;
        board.SetDecChanInfo(present.byStartChan, present.byChanNum);
        return;
    }
}

bool DECRCCMatrix::RefreshRcFrmDevice()
{
    // Login comes first because it also fills the board list that the join entries are applied to.
    if (!Login()) {
        DECRCSetLastError(DECRC_ERROR_LOGIN_MATRIX);
        return false;
    }
    BRONTEL_SUBDEC_JOIN_INFO struInfo;
    std::memset(&struInfo, 0, sizeof(struInfo));
    // Set after the memset, which would otherwise wipe it.
    struInfo.dwSize = sizeof(struInfo);
    if (!BRONTEL_MatrixGetSubDecSystemJoinInfo_V40(m_iUserID, &struInfo)) {
        qCDebug(
            lcDevices,
            "[Vistrel][DECRCCMatrix]RefreshRcFrmDevice faild:BRONTEL_MatrixGetSubDecSystemJoinInfo_V40,lastError:%d",
            static_cast<int>(BRONTEL_GetLastError()));
        DECRCSetLastError(DECRC_ERROR_GET_MATRIX_INFO);
        return false;
    }
    ApplyJoinInfo(struInfo);
    return true;
}

void DECRCCMatrix::ApplyJoinInfo(const BRONTEL_SUBDEC_JOIN_INFO& struInfo)
{
    m_struJoinInfo = struInfo;
    if (!m_pMatrixDecoderRc) return;
    // Entries for unlisted slots are skipped, and a listed board that no valid entry names keeps
    // its earlier join records.
    for (const BRONTEL_SUBDEC_ENTRY& entry : m_struJoinInfo.struEntries) {
        if (entry.byValid != 1) continue;
        DECRCCDecoderRc* pRc = nullptr;
        if (m_pMatrixDecoderRc->FindBySlot(entry.bySlot, pRc)) pRc->SetJoinInfo(entry);
    }
}

// Pass a copy of the join status, not a reference into the owner's records, because FreeChannel
// changes those.
bool DECRCCMatrix::TakeJoined(DECRCCDecoderRc& owner, const tagDecJoinStatus& status,
                              std::vector<tagDecRcMatrixClearInfo>& clears)
{
    DECRCCDecoderMgr* pMgr = DECRCCDecoderMgr::GetInstance();
    DECRCCDecoder* pJoinedOn = nullptr;
    // A window on a board nobody knows cannot be released.
    if (!pMgr->FindDecoderBySlot(GetKey(), status.bySlotNo, pJoinedOn)) return true;
    // Asked before anything is queued, so a refusal leaves both the queue and the channel record
    // as they were.
    if (!pMgr->CheckCallBack(pJoinedOn->GetKey(), status.byDispChan, status.bySubWnd)) return false;
    clears.push_back({pJoinedOn->GetKey(), status.byDispChan, status.bySubWnd});
    owner.FreeChannel(status.byDecChan);
    return true;
}

// On false, out can still hold channels: with needed 4 and only two takeable, it returns false
// with those two in out. GetOtherBoardsRc relies on this to gather channels from several boards.
bool DECRCCMatrix::GetBoardFreeRc(int slotNo, int needed, std::vector<tagDecRcInfo>& out,
                                  std::vector<tagDecRcMatrixClearInfo>& clears)
{
    if (!m_pMatrixDecoderRc || m_pMatrixDecoderRc->GetBoardCount() == 0) {
        DECRCSetLastError(DECRC_ERROR_NO_RESOURCE);
        return false;
    }
    DECRCCDecoderRc* pRc = nullptr;
    if (!m_pMatrixDecoderRc->FindBySlot(slotNo, pRc)) {
        DECRCSetLastError(DECRC_ERROR_SLOT);
        return false;
    }
    // Returns before out and clears are emptied, so a caller that reads them after false has to
    // pass them in empty.
    if (pRc->IsTrunk() || pRc->IsBigScreen()) return false;

    out.clear();
    clears.clear();
    // A copy, because TakeJoined marks channels free in the live records while the loop runs.
    const std::vector<tagDecJoinStatus> snapshot = pRc->GetRcData().m_vecDecJoinStatus;
    int taken = 0;
    for (const tagDecJoinStatus& status : snapshot) {
        if (taken >= needed) break;
        // The callback is reached only for joined channels; a refused one is skipped and the
        // search goes on with the next.
        if (status.byState != tagDecJoinStatus::enumFree && !TakeJoined(*pRc, status, clears)) continue;
        out.push_back({slotNo, status.byDecChan});
        ++taken;
    }
    if (taken == needed) return true;
    DECRCSetLastError(DECRC_ERROR_NO_RESOURCE);
    return false;
}

bool DECRCCMatrix::GetOwnBoardRc(int slotNo, int outputNo, int needed, std::vector<tagDecRcInfo>& out,
                                 tagDecJoinStatus& blocking, std::vector<tagDecRcMatrixClearInfo>& clears)
{
    DECRCSetLastError(DECRC_ERROR_NONE);
    DECRCCDecoderRc* pRc = nullptr;
    DECRCCDecoder* pBoard = nullptr;
    // The record listed for the slot must be the very one the board object holds; otherwise the
    // search would change the records of one board and queue releases for another.
    if (!m_pMatrixDecoderRc || !m_pMatrixDecoderRc->FindBySlot(slotNo, pRc) ||
        !DECRCCDecoderMgr::GetInstance()->FindDecoderBySlot(GetKey(), slotNo, pBoard) ||
        pBoard->GetDecoderType() != kBoardType || pBoard->GetDecoderRc() != pRc) {
        DECRCSetLastError(DECRC_ERROR_SLOT);
        return false;
    }
    if (pRc->GetChanNum() < needed) {
        DECRCSetLastError(DECRC_ERROR_NO_RESOURCE);
        return false;
    }

    out.clear();
    clears.clear();
    const std::vector<tagDecJoinStatus> snapshot = pRc->GetRcData().m_vecDecJoinStatus;
    bool bOutputReleased = false;
    int taken = 0;
    for (const tagDecJoinStatus& status : snapshot) {
        if (taken >= needed) break;
        if (status.byState == tagDecJoinStatus::enumFree) {
            // taken below
        } else if (status.byState == tagDecJoinStatus::enumJoinedHere && status.byDispChan == outputNo) {
            // Done once per output. If channels 1 and 3 both feed output 2, channel 1 queues all
            // its windows and clears its joins; channel 3, still joined in the snapshot, is then
            // taken without queueing them again.
            if (!bOutputReleased) {
                for (int w = 1; w <= DECRC_DISPLAY_WINDOWS; ++w)
                    clears.push_back({pBoard->GetKey(), outputNo, w});
                // Covers every listed board, since channels of other boards may be joined to this
                // output too.
                m_pMatrixDecoderRc->ClearOutputJoins(slotNo, outputNo);
                bOutputReleased = true;
            }
        } else if (!TakeJoined(*pRc, status, clears)) {
            // Holds the last refused channel, and may be filled even when later channels complete
            // the search.
            blocking = status;
            continue;
        }
        out.push_back({slotNo, status.byDecChan});
        ++taken;
    }
    if (taken == needed) return true;
    DECRCSetLastError(DECRC_ERROR_TAKEN_BY_OTHER);
    return false;
}

bool DECRCCMatrix::GetOtherBoardsRc(int ownSlot, int needed, std::vector<tagDecRcInfo>& out, bool backward,
                                    std::vector<tagDecRcMatrixClearInfo>& clears)
{
    if (!m_pMatrixDecoderRc || m_pMatrixDecoderRc->GetBoardCount() == 0) {
        DECRCSetLastError(DECRC_ERROR_NO_RESOURCE);
        return false;
    }
    // Copied so that the walk can be reversed without changing the order of the list itself.
    std::vector<DECRCCDecoderRc*> boards(m_pMatrixDecoderRc->GetBoards().begin(),
                                         m_pMatrixDecoderRc->GetBoards().end());
    if (backward) std::reverse(boards.begin(), boards.end());
    int collected = 0;
    for (DECRCCDecoderRc* pRc : boards) {
        if (collected >= needed) break;
        if (pRc->GetSlotNo() == ownSlot) continue;
        std::vector<tagDecRcInfo> found;
        std::vector<tagDecRcMatrixClearInfo> foundClears;
        // The result is ignored because a partial find is useful: with 3 needed and a first board
        // giving 2, the next is asked for 1. The vectors are new for each board, so a refused one
        // adds nothing.
        GetBoardFreeRc(pRc->GetSlotNo(), needed - collected, found, foundClears);
        Append(out, found);
        Append(clears, foundClears);
        collected += static_cast<int>(found.size());
    }
    if (collected >= needed) return true;
    DECRCSetLastError(DECRC_ERROR_NO_RESOURCE);
    return false;
}

bool DECRCCMatrix::ApplyMatrixClears(const std::vector<tagDecRcMatrixClearInfo>& clears)
{
    DECRCCDecoderMgr* pMgr = DECRCCDecoderMgr::GetInstance();
    // Grouped by board so that each gets one write with all its windows. All keys are checked in
    // this first pass, so an unknown board stops the work before anything is written.
    std::map<int, std::vector<tagDecoderClearInfo>> byBoard;
    for (const tagDecRcMatrixClearInfo& clear : clears) {
        DECRCCDecoder* pBoard = nullptr;
        if (!pMgr->FindDecoder(clear.iBoardKey, pBoard) || pBoard->GetDecoderType() != kBoardType) {
            DECRCSetLastError(DECRC_ERROR_DECODER_LSH);
            return false;
        }
        byBoard[clear.iBoardKey].push_back({clear.iDispChan, clear.iSubWnd});
    }
    for (const auto& entry : byBoard) {
        DECRCCDecoder* pBoard = nullptr;
        // The first failed write ends the loop; releases already written to earlier boards are not
        // undone.
        if (!pMgr->FindDecoder(entry.first, pBoard) || !pBoard->ClearRcToDevice(entry.second)) return false;
    }
    return true;
}

bool DECRCCMatrix::GetFreeRc(int boardKey, int outputNo, int needed, std::vector<tagDecRcInfo>& out,
                             tagDecJoinStatus& blocking, bool backward)
{
    DECRCSetLastError(DECRC_ERROR_NONE);
    out.clear();
    if (!RefreshRcFrmDevice()) return false;
    // Rejects impossible requests before any resource callback is asked.
    if (needed < 1 || !m_pMatrixDecoderRc || m_pMatrixDecoderRc->GetTotalChanNum() < needed) {
        DECRCSetLastError(DECRC_ERROR_NO_RESOURCE);
        return false;
    }
    DECRCCDecoder* pBoard = nullptr;
    if (!DECRCCDecoderMgr::GetInstance()->FindDecoder(boardKey, pBoard)) {
        DECRCSetLastError(DECRC_ERROR_DECODER_LSH);
        return false;
    }
    DECRCCDecoderRc* pRc = pBoard->GetDecoderRc();
    if (!pRc || pRc->GetChanNum() == 0) {
        DECRCSetLastError(DECRC_ERROR_INIT);
        return false;
    }
    if (pRc->IsTrunk()) {
        DECRCSetLastError(DECRC_ERROR_TRUNK);
        return false;
    }
    if (pRc->IsBigScreen()) {
        DECRCSetLastError(DECRC_ERROR_BIGSCREEN);
        return false;
    }
    int kind = 0;
    int index = 0;
    if (!pBoard->ClassifyOutput(outputNo, kind, index)) {
        DECRCSetLastError(DECRC_ERROR_DISP_CHANNEL);
        return false;
    }
    const bool bBNC = kind == DECRCCDecoder::enumBNC;
    // A BNC output never draws on other boards, so its own board has to have enough channels.
    if (bBNC && pRc->GetChanNum() < needed) {
        DECRCSetLastError(DECRC_ERROR_NO_RESOURCE);
        return false;
    }

    const HDecoder hDecoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(boardKey);
    const int resolution = hDecoder.Empty() ? kResolutionUnknown : hDecoder->GetDecoderData().uDecodingResolution;
    const int ownSlot = pRc->GetSlotNo();
    std::vector<tagDecRcMatrixClearInfo> clears;
    std::vector<tagDecRcInfo> found;
    std::vector<tagDecRcMatrixClearInfo> foundClears;
    if (resolution == kResolutionWholeBoard) {
        // Every window takes a whole board; its first channel is handed out.
        if (!GetOwnBoardRc(ownSlot, outputNo, kBoardChans, found, blocking, foundClears)) return false;
        // With 3 needed on a non-BNC output, the own board and two others are claimed in full, and
        // out gets the first channel of each.
        out.push_back(found.front());
        Append(clears, foundClears);
        if (needed > 1 && !bBNC) {
            // This branch goes from the last board to the first whatever backward says.
            std::vector<DECRCCDecoderRc*> boards(m_pMatrixDecoderRc->GetBoards().rbegin(),
                                                 m_pMatrixDecoderRc->GetBoards().rend());
            for (DECRCCDecoderRc* pOther : boards) {
                if (static_cast<int>(out.size()) >= needed) break;
                if (pOther->GetSlotNo() == ownSlot) continue;
                // Only a board giving all four channels counts; the windows queued for any other
                // are not added to clears.
                if (!GetBoardFreeRc(pOther->GetSlotNo(), kBoardChans, found, foundClears)) continue;
                assert(found.size() == static_cast<size_t>(kBoardChans));
                out.push_back(found.front());
                Append(clears, foundClears);
            }
        }
    } else {
        // The own board gives at most four: for 6 needed, 4 are sought here and the other 2 on the
        // remaining boards.
        if (!GetOwnBoardRc(ownSlot, outputNo, std::min(needed, kBoardChans), found, blocking, foundClears))
            return false;
        Append(out, found);
        Append(clears, foundClears);
        if (needed > kBoardChans && !bBNC && !GetOtherBoardsRc(ownSlot, needed - kBoardChans, out, backward, clears))
            return false;
    }
    // Catches, for example, a BNC output asking for 2 in whole-board mode, where out holds just
    // one channel.
    if (static_cast<int>(out.size()) != needed) {
        DECRCSetLastError(DECRC_ERROR_NO_RESOURCE);
        return false;
    }
    // The device is written last, so a search that failed above has sent it no release.
    return clears.empty() || ApplyMatrixClears(clears);
}

bool DECRCCMatrix::GetFreeRcForBigScreen(tagDecRcInfo& out)
{
    DECRCSetLastError(DECRC_ERROR_NONE);
    if (!RefreshRcFrmDevice()) return false;
    // At least five listed boards are required.
    if (!m_pMatrixDecoderRc || m_pMatrixDecoderRc->GetBoardCount() <= 4) {
        DECRCSetLastError(DECRC_ERROR_BIGSCREEN_MAIN_SLOT);
        return false;
    }
    std::vector<DECRCCDecoderRc*> boards(m_pMatrixDecoderRc->GetBoards().rbegin(),
                                         m_pMatrixDecoderRc->GetBoards().rend());
    for (DECRCCDecoderRc* pRc : boards) {
        std::vector<tagDecRcInfo> found;
        std::vector<tagDecRcMatrixClearInfo> clears;
        if (!GetBoardFreeRc(pRc->GetSlotNo(), kBoardChans, found, clears)) continue;
        assert(found.size() == static_cast<size_t>(kBoardChans));
        // A board whose releases cannot be written is given up for the next one; out is set only
        // after they succeed.
        if (!ApplyMatrixClears(clears)) continue;
        out = found.front();
        return true;
    }
    DECRCSetLastError(DECRC_ERROR_TASK_SLOT);
    return false;
}
