/*
 * Tracks which decode channel of one decoder shows in which output window, and finds channels for
 * an output. Login takes the login id from the decoder held by CDecoderMgr and rebuilds the
 * records as free; a refresh then reads each output's display configuration and marks the joins in
 * them. GetFreeRc and AllocRc turn channel numbers or a position range into candidates for
 * TakeCandidates, which picks free or reclaimable channels, updates the records and has
 * ClearRcToDevice empty the windows concerned on the device.
 */
#include "devices/DECRCCDecoder.h"
#include "devices/LogCategory.h"

#include "devices/CDecoderMgr.h"
#include "devices/DECRCBlockReader.h"
#include "devices/DECRCCDecoderMgr.h"
#include "devices/DECRCError.h"

#include <Vekt.h>

#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <map>
#include <new>

using Korvane::CDecoderMgr;

namespace {

const char* const kClassName = "DECRCCDecoder";
const char* const kClearName = "ClearRcToDevice";
const char* const kRefreshName = "RefreshRcFrmDevice";

// Output counts of a stored record; at most one byte of output numbers.
int OutputCount(int32_t count)
{
    // A negative count becomes 0, so the output loop does not run; 300 becomes 255.
    return std::max(0, std::min<int32_t>(count, 255));
}

uint8_t ToByte(long long value)
{
    // Clamps instead of only casting, which would wrap: 260 becomes 255 rather than 4, and -1
    // becomes 0.
    return static_cast<uint8_t>(std::max(0LL, std::min(value, 255LL)));
}

}  // namespace

DECRCCDecoder::DECRCCDecoder() : m_pDecoderRc(nullptr), m_iUserID(-1)
{
    // All-zero data means key 0 and no outputs of any kind.
    std::memset(static_cast<void*>(&m_struDecRcDecoderData.struDecoder), 0, sizeof(Korvane::tagDecoderData));
    InitDecRc();
}

DECRCCDecoder::DECRCCDecoder(const Korvane::tagDecoderData& data)
    : m_pDecoderRc(nullptr), m_struDecRcDecoderData(data), m_iUserID(-1)
{
    InitDecRc();
}

DECRCCDecoder::~DECRCCDecoder()
{
    delete m_pDecoderRc;
}

void DECRCCDecoder::InitDecRc()
{
    // The nothrow form gives null instead of throwing, so an object can exist without records.
    // That is why HasDecoderRc is asked before m_pDecoderRc is used.
    m_pDecoderRc = new (std::nothrow) DECRCCDecoderRc;
    if (!m_pDecoderRc) Vekt_OutputDebugString("[Error]DECRCCDecoder::InitDecRc New Memory Faild");
}

bool DECRCCDecoder::HasDecoderRc() const
{
    if (m_pDecoderRc) return true;
    DECRCSetLastError(DECRC_ERROR_INIT);
    return false;
}

uint8_t DECRCCDecoder::GetDecoderType() const
{
    return 0;
}

bool DECRCCDecoder::GetOutputRc(int outputNo, int needed, std::vector<tagDecRcInfo>& out, tagDecJoinStatus& blocking)
{
    (void)outputNo;
    (void)needed;
    (void)out;
    (void)blocking;
    return true;
}

// Compares the stored id with the one the decoder has now, so a login the decoder has since
// replaced stops counting by itself. With 3 stored and the decoder now on 5 the answer is false,
// and the next Login attaches again.
bool DECRCCDecoder::IsLogin() const
{
    if (m_iUserID < 0) return false;
    const HDecoder hDecoder = CDecoderMgr::GetInstance()->FindDecoderByID(GetKey());
    return !hDecoder.Empty() && hDecoder->GetUserID() == m_iUserID;
}

int DECRCCDecoder::GetUserID() const
{
    return IsLogin() ? m_iUserID : -1;
}

bool DECRCCDecoder::Logout()
{
    m_iUserID = -1;
    return true;
}

// The old id is dropped first, so a failure at any later step leaves -1 and not a stale login. The
// handle is handed back because Login goes on to read the channel range through it.
bool DECRCCDecoder::AttachDecoderLogin(HDecoder& hDecoder)
{
    m_iUserID = -1;
    hDecoder = CDecoderMgr::GetInstance()->FindDecoderByID(GetKey());
    if (hDecoder.Empty()) return false;
    if (!hDecoder->IsLogin() && !hDecoder->Login()) return false;
    m_iUserID = hDecoder->GetUserID();
    return m_iUserID >= 0;
}

bool DECRCCDecoder::Login()
{
    if (IsLogin()) return true;
    HDecoder hDecoder;
    if (!AttachDecoderLogin(hDecoder)) return false;
    const uint8_t startChan = ToByte(hDecoder->GetStartDecChanNo());
    const uint8_t chanNum = ToByte(hDecoder->GetDecChannelCount());
    // Stored before SetDecChanInfo, which passes the key and slot number of this record on to
    // Init. Init makes every record free, so joins marked under an earlier login are gone after a
    // new one.
    m_struDecRcDecoderData.struDecoder = hDecoder->GetDecoderData();
    SetDecChanInfo(startChan, chanNum);
    return true;
}

bool DECRCCDecoder::SetDecChanInfo(uint8_t startChan, uint8_t chanNum)
{
    m_struDecRcDecoderData.byStartDecChan = startChan;
    m_struDecRcDecoderData.byDecChanNum = chanNum;
    if (!HasDecoderRc()) return false;
    m_pDecoderRc->Init(GetKey(), m_struDecRcDecoderData.struDecoder.uSlotNum, startChan, chanNum);
    return true;
}

bool DECRCCDecoder::ReadDisplayCfg(int outputNo, BRONTEL_OUTPUT_DISPLAY_CFG& struCfg, const char* pszClass,
                                   const char* pszOperation)
{
    std::memset(&struCfg, 0, sizeof(struCfg));
    if (BRONTEL_MatrixGetDisplayCfg_V41(m_iUserID, static_cast<unsigned int>(outputNo), &struCfg)) return true;
    qCDebug(lcDevices, "[Vistrel][%s]%s faild:BRONTEL_MatrixGetDisplayCfg_V41,lastError:%d", pszClass, pszOperation,
            static_cast<int>(BRONTEL_GetLastError()));
    DECRCSetLastError(DECRC_ERROR_GET_DECODER_INFO);
    return false;
}

bool DECRCCDecoder::WriteDisplayCfg(int outputNo, const BRONTEL_OUTPUT_DISPLAY_CFG& struCfg)
{
    if (BRONTEL_MatrixSetDisplayCfg_V41(m_iUserID, static_cast<unsigned int>(outputNo), &struCfg)) return true;
    qCDebug(lcDevices, "[Vistrel][DECRCCDecoder]ClearRcToDevice faild:BRONTEL_MatrixSetDisplayCfg_V41,lastError:%d",
            static_cast<int>(BRONTEL_GetLastError()));
    DECRCSetLastError(DECRC_ERROR_SET_DECODER_INFO);
    return false;
}

bool DECRCCDecoder::RefreshOutputs(const std::vector<int>& outputs, const char* pszClass)
{
    if (!HasDecoderRc()) return false;
    // MarkJoins only adds joins, so without this a channel no longer shown anywhere would keep its
    // old one. When two outputs show the same channel, the later one in the list overwrites the
    // earlier.
    m_pDecoderRc->ClearAllJoins();
    for (int outputNo : outputs) {
        BRONTEL_OUTPUT_DISPLAY_CFG struCfg;
        if (!ReadDisplayCfg(outputNo, struCfg, pszClass, kRefreshName)) return false;
        m_pDecoderRc->MarkJoins(outputNo, struCfg);
    }
    return true;
}

bool DECRCCDecoder::RefreshRcFrmDevice()
{
    if (!Login()) {
        DECRCSetLastError(DECRC_ERROR_LOGIN_DECODER);
        return false;
    }
    // Bound after Login, which may just have replaced the contents of this record.
    const Korvane::tagDecoderData& data = m_struDecRcDecoderData.struDecoder;
    const std::pair<int32_t, int32_t> kinds[] = {{data.uVGAOutputStartNo, data.uVGAOutputNum},
                                                 {data.uBNCOutputStartNo, data.uBNCOutputNum},
                                                 {data.uHDMIOutputStartNo, data.uHDMIOutputNum},
                                                 {data.uDVIOutputStartNo, data.uDVIOutputNum}};
    // Output numbers of all four kinds in one list: VGA from 1 with 2 outputs and HDMI from 5 with
    // 1 output give 1, 2, 5.
    std::vector<int> outputs;
    for (const auto& kind : kinds)
        for (int i = 0; i < OutputCount(kind.second); ++i)
            outputs.push_back(kind.first + i);
    return RefreshOutputs(outputs, kClassName);
}

// With starts VGA 1, BNC 5, HDMI 9 and DVI 13, output 10 is HDMI with index 1. A kind whose start
// is 0 loses to one that starts between 1 and the number. When two starts are equal the earlier
// kind wins, because the comparison is strict.
bool DECRCCDecoder::ClassifyOutput(int outputNo, int& kind, int& index) const
{
    const Korvane::tagDecoderData& data = m_struDecRcDecoderData.struDecoder;
    if (outputNo < 1 || outputNo < data.uVGAOutputStartNo) return false;
    const int32_t starts[] = {data.uVGAOutputStartNo, data.uBNCOutputStartNo, data.uHDMIOutputStartNo,
                              data.uDVIOutputStartNo};
    // The kind whose range starts last at or below the number.
    kind = -1;
    for (int k = enumVGA; k <= enumDVI; ++k)
        if (starts[k] <= outputNo && (kind < 0 || starts[k] > starts[kind])) kind = k;
    if (kind < 0) return false;
    index = outputNo - starts[kind];
    return true;
}

bool DECRCCDecoder::GetFreeRc(const std::vector<int>& channels, int outputNo, int needed,
                              std::vector<tagDecRcInfo>& out, tagDecJoinStatus& blocking)
{
    DECRCSetLastError(DECRC_ERROR_NONE);
    if (!HasDecoderRc()) return false;
    const std::vector<tagDecJoinStatus>& records = m_pDecoderRc->GetRcData().m_vecDecJoinStatus;
    std::vector<size_t> positions;
    // The list order is the order of preference, since TakeCandidates stops once it has enough. A
    // channel without a record is passed over.
    for (int channel : channels) {
        for (size_t i = 0; i < records.size(); ++i) {
            if (records[i].byDecChan == channel) {
                positions.push_back(i);
                break;
            }
        }
    }
    return TakeCandidates(positions, outputNo, needed, out, blocking);
}

bool DECRCCDecoder::AllocRc(int firstPos, int lastPos, int outputNo, int needed, std::vector<tagDecRcInfo>& out,
                            tagDecJoinStatus& blocking)
{
    DECRCSetLastError(DECRC_ERROR_NONE);
    if (!HasDecoderRc()) return false;
    const int count = m_pDecoderRc->GetChanNum();
    // TakeCandidates indexes the records unchecked, so the range has to be proven here. A decoder
    // with no channels is refused too, as 1 to 0 is an empty range. Positions 5 to 8 become
    // indexes 4 to 7.
    if (lastPos > count || firstPos > lastPos || firstPos < 1) {
        DECRCSetLastError(DECRC_ERROR_INIT);
        return false;
    }
    std::vector<size_t> positions;
    for (int pos = firstPos; pos <= lastPos; ++pos)
        positions.push_back(static_cast<size_t>(pos - 1));
    return TakeCandidates(positions, outputNo, needed, out, blocking);
}

bool DECRCCDecoder::TakeCandidates(const std::vector<size_t>& positions, int outputNo, int needed,
                                   std::vector<tagDecRcInfo>& out, tagDecJoinStatus& blocking)
{
    // Every candidate is judged by the states as they were when the search began.
    const tagDecRcData snapshot = m_pDecoderRc->GetRcData();
    const int slotNo = snapshot.uSlotNo;
    std::vector<tagDecoderClearInfo> clears;
    std::vector<int> freedChannels;
    bool bOutputReleased = false;
    int taken = 0;
    for (size_t pos : positions) {
        if (taken >= needed) break;
        const tagDecJoinStatus& status = snapshot.m_vecDecJoinStatus[pos];
        if (status.byState == tagDecJoinStatus::enumFree) {
            // taken below
        } else if (status.byState == tagDecJoinStatus::enumJoinedHere && status.byDispChan == outputNo) {
            // Reusing one channel already on this output releases all windows of the output, so
            // the window list is added just once however many of its channels are taken.
            if (!bOutputReleased) {
                for (int w = 1; w <= DECRC_DISPLAY_WINDOWS; ++w)
                    clears.push_back({outputNo, w});
                bOutputReleased = true;
            }
        } else if (DECRCCDecoderMgr::GetInstance()->CheckCallBack(GetKey(), status.byDispChan, status.bySubWnd)) {
            // The channel sits in another place that the wall does not hold, so just that one
            // window is released; other channels shown on the same output stay joined.
            clears.push_back({status.byDispChan, status.bySubWnd});
            freedChannels.push_back(status.byDecChan);
        } else {
            // Overwritten by each refused channel, so the caller sees the last one; untouched when
            // none was refused. The search goes on, as a later candidate may still do.
            blocking = status;
            continue;
        }
        // Appends without clearing, so entries already in the list stay. A search that fails
        // leaves those gathered so far in it.
        out.push_back({slotNo, status.byDecChan});
        ++taken;
    }
    // Too few channels: nothing is taken back on the device for a search that fails.
    if (taken < needed || taken == 0) {
        DECRCSetLastError(DECRC_ERROR_NO_RESOURCE);
        return false;
    }
    // The records change only past the count check, so a search that found too few leaves them as
    // they were.
    if (bOutputReleased) m_pDecoderRc->ClearOutputJoins(slotNo, outputNo);
    for (int channel : freedChannels)
        m_pDecoderRc->FreeChannel(channel);
    return ClearRcToDevice(clears);
}

bool DECRCCDecoder::ClearRcToDevice(int outputNo)
{
    if (!Login()) {
        DECRCSetLastError(DECRC_ERROR_LOGIN_DECODER);
        return false;
    }
    BRONTEL_OUTPUT_DISPLAY_CFG struCfg;
    // The configuration is read, changed and written back whole, so the settings that are not
    // being cleared return to the device as they were read.
    if (!ReadDisplayCfg(outputNo, struCfg, kClassName, kClearName)) return false;
    DECRCClearAllWindows(struCfg);
    return WriteDisplayCfg(outputNo, struCfg);
}

bool DECRCCDecoder::ClearRcToDevice(int outputNo, int iSubWindowNo)
{
    // Checked before Login, so a bad window number such as 0 causes no device traffic.
    if (iSubWindowNo < 1 || iSubWindowNo > DECRC_DISPLAY_WINDOWS) {
        DECRCSetLastError(DECRC_ERROR_DISP_CHANNEL);
        return false;
    }
    if (!Login()) {
        DECRCSetLastError(DECRC_ERROR_LOGIN_DECODER);
        return false;
    }
    BRONTEL_OUTPUT_DISPLAY_CFG struCfg;
    if (!ReadDisplayCfg(outputNo, struCfg, kClassName, kClearName)) return false;
    DECRCClearWindow(struCfg, iSubWindowNo);
    return WriteDisplayCfg(outputNo, struCfg);
}

bool DECRCCDecoder::ClearRcToDevice(const std::vector<tagDecoderClearInfo>& clears)
{
    if (clears.empty()) return true;
    if (!Login()) {
        DECRCSetLastError(DECRC_ERROR_LOGIN_DECODER);
        return false;
    }
    // Grouping by output costs one read and one write per output instead of per window: (3,1),
    // (3,2) and (5,1) take two rounds. It also lets a single write carry all the released windows
    // of an output.
    std::map<int, std::vector<int>> windowsByOutput;
    for (const tagDecoderClearInfo& clear : clears)
        windowsByOutput[clear.iDispChan].push_back(clear.iSubWnd);
    for (const auto& entry : windowsByOutput) {
        BRONTEL_OUTPUT_DISPLAY_CFG struCfg;
        if (!ReadDisplayCfg(entry.first, struCfg, kClassName, kClearName)) return false;
        for (int window : entry.second)
            DECRCClearWindow(struCfg, window);
        // Stops at the first failure; outputs written in earlier rounds stay released.
        if (!WriteDisplayCfg(entry.first, struCfg)) return false;
    }
    return true;
}
