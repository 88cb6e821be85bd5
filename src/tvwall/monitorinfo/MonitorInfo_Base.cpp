/*
 * Reads and writes one reference-counted monitor block for the views that point at it, so a change
 * made through one view shows in the others attached to the same block. Accessors answer false and
 * leave their output alone when there is no block or a sub-window index is out of range. Parent
 * and child links are stored as IDs and kept in step in both directions through the registry, so a
 * monitor needs its ID before it is linked. The block's lock guards the monitor ID and the layout
 * record, while setters of plain fields write without it.
 */
#include "tvwall/monitorinfo/MonitorInfo_Base.h"

#include "tvwall/monitorinfo/CMonitorInfoMgr.h"
#include "tvwall/monitorinfo/MonitorInfoData.h"

#include "foundation/CSingleton.h"
#include "foundation/ClientConfigMgr.h"

#include <vistrel/DecoderData.h>

#include "data/tagBigScreenInfo.h"
#include "data/tagDecoderOutputData.h"

#include <QTextCodec>

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>

namespace {

// The longest prefix of at most uMax bytes that ends on a character boundary of the device codec.
size_t CutAtCharBoundary(const char* pszText, size_t uLength, size_t uMax)
{
    // Text that fits is kept whole without asking the codec.
    if (uLength <= uMax) return uLength;
    ClientConfigMgr* config = Korvane::CSingleton<ClientConfigMgr>::GetInstance();
    QTextCodec* codec = config ? config->GetCodec() : nullptr;
    // Without a configuration or a codec in it, the bytes are judged as UTF-8.
    if (!codec) codec = QTextCodec::codecForName("UTF-8");
    // Tries ever shorter prefixes. With uMax 63 and a UTF-8 text of 62 ASCII bytes followed by a
    // three-byte character, the prefix of 63 leaves one byte pending and the prefix of 62 none, so
    // 62 is returned.
    for (size_t cut = uMax; cut > 0; --cut) {
        // Each try needs a fresh state, because a used one would carry the pending bytes of the
        // longer prefix into the next conversion.
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        codec->toUnicode(pszText, static_cast<int>(cut), &state);
        // A cut inside a character leaves its first bytes pending.
        if (state.remainingChars == 0) return cut;
    }
    // No prefix ended on a boundary, so nothing of the text is kept.
    return 0;
}

bool IsWindowIndex(int iIndex)
{
    // The limit is the size of the arrays, 0 to 15, not the monitor's cell count: a window past
    // the current count can still be read and written.
    return iIndex >= 0 && iIndex < MonitorInfoData::MAX_SUB_WINDOWS;
}

}  // namespace

MonitorInfo_Base::MonitorInfo_Base(MonitorInfoData* pBaseInfoData) : m_pBaseInfoData(pBaseInfoData)
{
    // A new block starts at count 0, so its first view brings it to 1 and the block lives as long
    // as some view holds it.
    if (m_pBaseInfoData) m_pBaseInfoData->AddRef();
}

MonitorInfo_Base::~MonitorInfo_Base()
{
    // Gives up this view's reference; the block goes with the last one.
    ShareBaseData(nullptr);
}

void MonitorInfo_Base::ShareBaseData(MonitorInfoData* pBaseInfoData)
{
    // Counting the new block before releasing the old one matters when both are the same: a count
    // of 1 goes to 2 and back to 1, where the other order would reach 0 and destroy the block
    // still in use.
    if (pBaseInfoData) pBaseInfoData->AddRef();
    MonitorInfoData* old = m_pBaseInfoData;
    m_pBaseInfoData = pBaseInfoData;
    // Released last, when the view no longer points at the old block.
    if (old) old->Release();
}

bool MonitorInfo_Base::Attach(const MonitorInfo_Base& other)
{
    // A source without a block does not detach this view: it keeps its own block and the answer is
    // still true.
    if (!other.m_pBaseInfoData || other.m_pBaseInfoData == m_pBaseInfoData) return true;
    ShareBaseData(other.m_pBaseInfoData);
    return true;
}

bool MonitorInfo_Base::GetBindKey1(int& iKey) const
{
    if (!m_pBaseInfoData) return false;
    iKey = m_pBaseInfoData->m_iBindKey1;
    return true;
}

bool MonitorInfo_Base::GetBindKey2(int& iKey) const
{
    if (!m_pBaseInfoData) return false;
    iKey = m_pBaseInfoData->m_iBindKey2;
    return true;
}

bool MonitorInfo_Base::InitFromDecoderOutput(const Korvane::tagDecoderData& struDecoder,
                                             const Korvane::tagDecoderOutputData& struOutput)
{
    SetBindKey1(struOutput.uDecoderLsh);
    SetBindKey2(struOutput.uOutputNo);
    SetBindKey3(struOutput.uLsh);
    // The four setters fail on the same condition, a missing block, so the last result speaks for
    // them all. Only the slot comes from the decoder record, the other keys from the output.
    return SetBindKey4(struDecoder.uSlotNum);
}

bool MonitorInfo_Base::SetValue(int)
{
    // The shared block has no such value; a view with a block of its own overrides this pair.
    return false;
}

bool MonitorInfo_Base::GetValue(int&) const
{
    return false;
}

bool MonitorInfo_Base::SetMonitorInfoID(const MONITORINFO_ID& struID)
{
    if (!m_pBaseInfoData) return false;
    // The ID has several parts, and the exclusive hold keeps a reader from copying it half
    // written.
    std::unique_lock<std::shared_mutex> lock(m_pBaseInfoData->m_lock);
    m_pBaseInfoData->m_struMonitorID = struID;
    return true;
}

bool MonitorInfo_Base::GetMonitorInfoID(MONITORINFO_ID& struID) const
{
    if (!m_pBaseInfoData) return false;
    std::shared_lock<std::shared_mutex> lock(m_pBaseInfoData->m_lock);
    struID = m_pBaseInfoData->m_struMonitorID;
    return true;
}

bool MonitorInfo_Base::SetParam1(int iRow)
{
    if (!m_pBaseInfoData) return false;
    m_pBaseInfoData->m_iRow = iRow;
    return true;
}

bool MonitorInfo_Base::GetParam1(int& iRow) const
{
    if (!m_pBaseInfoData) return false;
    std::shared_lock<std::shared_mutex> lock(m_pBaseInfoData->m_lock);
    iRow = m_pBaseInfoData->m_iRow;
    return true;
}

int MonitorInfo_Base::GetParam1() const
{
    // Stays -1 without a block, which callers can tell from a row, as rows count from 0.
    int row = -1;
    GetParam1(row);
    return row;
}

bool MonitorInfo_Base::SetParam2(int iColumn)
{
    if (!m_pBaseInfoData) return false;
    m_pBaseInfoData->m_iColumn = iColumn;
    return true;
}

bool MonitorInfo_Base::GetParam2(int& iColumn) const
{
    if (!m_pBaseInfoData) return false;
    iColumn = m_pBaseInfoData->m_iColumn;
    return true;
}

int MonitorInfo_Base::GetParam2() const
{
    int column = -1;
    GetParam2(column);
    return column;
}

bool MonitorInfo_Base::SetParam4(int iIndex)
{
    if (!m_pBaseInfoData) return false;
    // Stored without a range test; the sub-window accessors refuse an index outside 0 to 15 when
    // it is used.
    m_pBaseInfoData->m_iSelectedWindow = iIndex;
    return true;
}

bool MonitorInfo_Base::GetParam4(int& iIndex) const
{
    if (!m_pBaseInfoData) return false;
    iIndex = m_pBaseInfoData->m_iSelectedWindow;
    return true;
}

bool MonitorInfo_Base::SetCellCount(int iCount)
{
    // A monitor has at least one cell, so 0 and negative counts are refused and the old count
    // stays.
    if (!m_pBaseInfoData || iCount < 1) return false;
    m_pBaseInfoData->m_iCellCount = iCount;
    // Windows past the new count go back to preview, so a later larger count does not bring back
    // their old usage. Going from 9 to 4 resets indexes 4 to 15 and leaves 0 to 3; a count of 16
    // or more resets none. Their display, cycle and sound states are not touched.
    for (int i = iCount; i < MonitorInfoData::MAX_SUB_WINDOWS; ++i)
        m_pBaseInfoData->m_astruSubWindows[i].iUsage = 1;
    return true;
}

bool MonitorInfo_Base::GetCellCount(int& iCount) const
{
    if (!m_pBaseInfoData) return false;
    iCount = m_pBaseInfoData->m_iCellCount;
    return true;
}

bool MonitorInfo_Base::SetRowColumn(const tagRowColumn& struRowColumn)
{
    if (!m_pBaseInfoData) return false;
    m_pBaseInfoData->m_struRowColumn = struRowColumn;
    return true;
}

bool MonitorInfo_Base::GetRowColumn(tagRowColumn& struRowColumn) const
{
    if (!m_pBaseInfoData) return false;
    struRowColumn = m_pBaseInfoData->m_struRowColumn;
    return true;
}

bool MonitorInfo_Base::SetRect(const QRect& rect)
{
    if (!m_pBaseInfoData) return false;
    m_pBaseInfoData->m_rect = rect;
    return true;
}

bool MonitorInfo_Base::GetRect(QRect& rect) const
{
    if (!m_pBaseInfoData) return false;
    rect = m_pBaseInfoData->m_rect;
    return true;
}

bool MonitorInfo_Base::SetScreenLsh(int iScreenLsh)
{
    if (!m_pBaseInfoData) return false;
    m_pBaseInfoData->m_iScreenLsh = iScreenLsh;
    return true;
}

bool MonitorInfo_Base::GetScreenLsh(int& iScreenLsh) const
{
    if (!m_pBaseInfoData) return false;
    iScreenLsh = m_pBaseInfoData->m_iScreenLsh;
    return true;
}

bool MonitorInfo_Base::SetBindKey1(int iKey)
{
    if (!m_pBaseInfoData) return false;
    m_pBaseInfoData->m_iBindKey1 = iKey;
    return true;
}

bool MonitorInfo_Base::SetBindKey2(int iKey)
{
    if (!m_pBaseInfoData) return false;
    m_pBaseInfoData->m_iBindKey2 = iKey;
    return true;
}

bool MonitorInfo_Base::SetBindKey3(int iKey)
{
    if (!m_pBaseInfoData) return false;
    m_pBaseInfoData->m_iBindKey3 = iKey;
    return true;
}

bool MonitorInfo_Base::GetBindKey3(int& iKey) const
{
    if (!m_pBaseInfoData) return false;
    iKey = m_pBaseInfoData->m_iBindKey3;
    return true;
}

bool MonitorInfo_Base::SetBindKey4(int iKey)
{
    if (!m_pBaseInfoData) return false;
    m_pBaseInfoData->m_iBindKey4 = iKey;
    return true;
}

bool MonitorInfo_Base::GetBindKey4(int& iKey) const
{
    if (!m_pBaseInfoData) return false;
    iKey = m_pBaseInfoData->m_iBindKey4;
    return true;
}

bool MonitorInfo_Base::SetExtData(const void* pData, size_t uSize)
{
    // A null pointer is accepted only with size 0, which is how ClearExtData empties the field.
    if (!m_pBaseInfoData || (!pData && uSize > 0)) return false;
    // Wiping the whole field first keeps the tail of a longer earlier record from showing behind a
    // shorter one: 100 new bytes are followed by 168 zeros.
    std::memset(m_pBaseInfoData->m_abyExtData, 0, sizeof(m_pBaseInfoData->m_abyExtData));
    if (uSize > 0) {
        // Anything beyond the 268 bytes of the field is dropped, and the call still succeeds.
        std::memcpy(m_pBaseInfoData->m_abyExtData, pData, std::min(uSize, sizeof(m_pBaseInfoData->m_abyExtData)));
    }
    return true;
}

bool MonitorInfo_Base::GetExtData(void* pData, size_t uSize) const
{
    if (!m_pBaseInfoData || !pData) return false;
    // With a buffer larger than the field, the bytes past 268 are left as the caller had them, and
    // the answer does not tell how many were copied.
    std::memcpy(pData, m_pBaseInfoData->m_abyExtData, std::min(uSize, sizeof(m_pBaseInfoData->m_abyExtData)));
    return true;
}

bool MonitorInfo_Base::ClearExtData()
{
    return SetExtData(nullptr, 0);
}

bool MonitorInfo_Base::SetLayoutData(const void* pData, size_t uSize)
{
    if (!m_pBaseInfoData || (!pData && uSize > 0)) return false;
    // The record comes and goes: a reader on another thread must not see it freed.
    std::unique_lock<std::shared_mutex> lock(m_pBaseInfoData->m_lock);
    std::unique_ptr<uint8_t[]>& layout = m_pBaseInfoData->m_pLayoutData;
    if (uSize == 0) {
        // Wiped before it goes, as the record in place was.
        if (layout) std::memset(layout.get(), 0, MonitorInfoData::LAYOUT_DATA_LEN);
        layout.reset();
        return true;
    }
    // An existing record is reused. A new array starts with undefined bytes, which is why the copy
    // and the fill below must together cover its full length.
    if (!layout) layout.reset(new uint8_t[MonitorInfoData::LAYOUT_DATA_LEN]);
    // The type is spelled out because the limit is an enumerator, and std::min cannot deduce one
    // type from it and a size_t.
    const size_t copied = std::min<size_t>(uSize, MonitorInfoData::LAYOUT_DATA_LEN);
    std::memcpy(layout.get(), pData, copied);
    // Clears the rest of the record: 1000 bytes given leave 30512 to zero.
    std::memset(layout.get() + copied, 0, MonitorInfoData::LAYOUT_DATA_LEN - copied);
    return true;
}

bool MonitorInfo_Base::GetLayoutData(void* pData, size_t uSize) const
{
    if (!m_pBaseInfoData || !pData) return false;
    const size_t copied = std::min<size_t>(uSize, MonitorInfoData::LAYOUT_DATA_LEN);
    // Held over both the pointer test and the copy, so SetLayoutData cannot free the record
    // between them.
    std::shared_lock<std::shared_mutex> lock(m_pBaseInfoData->m_lock);
    if (const uint8_t* layout = m_pBaseInfoData->m_pLayoutData.get()) {
        std::memcpy(pData, layout, copied);
    } else {
        // The caller gets true and zeros, the same as for a stored record of zeros, so a missing
        // record is not an error.
        std::memset(pData, 0, copied);
    }
    return true;
}

bool MonitorInfo_Base::ClearLayoutData()
{
    // Size 0 makes SetLayoutData free the record, not just zero it.
    return SetLayoutData(nullptr, 0);
}

bool MonitorInfo_Base::SetSubWindowState(int iIndex, int iUsage)
{
    if (!m_pBaseInfoData || !IsWindowIndex(iIndex)) return false;
    m_pBaseInfoData->m_astruSubWindows[iIndex].iUsage = iUsage;
    return true;
}

bool MonitorInfo_Base::GetSubWindowState(int iIndex, int& iUsage) const
{
    if (!m_pBaseInfoData || !IsWindowIndex(iIndex)) return false;
    iUsage = m_pBaseInfoData->m_astruSubWindows[iIndex].iUsage;
    return true;
}

bool MonitorInfo_Base::SetSubWindowValue1(int iIndex, int iValue)
{
    if (!m_pBaseInfoData || !IsWindowIndex(iIndex)) return false;
    m_pBaseInfoData->m_astruSubWindows[iIndex].iDisplayState = iValue;
    return true;
}

bool MonitorInfo_Base::GetSubWindowValue1(int iIndex, int& iValue) const
{
    if (!m_pBaseInfoData || !IsWindowIndex(iIndex)) return false;
    iValue = m_pBaseInfoData->m_astruSubWindows[iIndex].iDisplayState;
    return true;
}

bool MonitorInfo_Base::SetSubWindowValue2(int iIndex, int iValue)
{
    if (!m_pBaseInfoData || !IsWindowIndex(iIndex)) return false;
    m_pBaseInfoData->m_astruSubWindows[iIndex].iCycleState = iValue;
    return true;
}

bool MonitorInfo_Base::GetSubWindowValue2(int iIndex, int& iValue) const
{
    if (!m_pBaseInfoData || !IsWindowIndex(iIndex)) return false;
    iValue = m_pBaseInfoData->m_astruSubWindows[iIndex].iCycleState;
    return true;
}

bool MonitorInfo_Base::SetSubWindowFlag1(int iIndex, bool bValue)
{
    if (!m_pBaseInfoData || !IsWindowIndex(iIndex)) return false;
    m_pBaseInfoData->m_astruSubWindows[iIndex].bCycle = bValue;
    return true;
}

bool MonitorInfo_Base::GetSubWindowFlag1(int iIndex, bool& bValue) const
{
    if (!m_pBaseInfoData || !IsWindowIndex(iIndex)) return false;
    bValue = m_pBaseInfoData->m_astruSubWindows[iIndex].bCycle;
    return true;
}

bool MonitorInfo_Base::SetSubWindowFlag2(int iIndex, bool bValue)
{
    if (!m_pBaseInfoData || !IsWindowIndex(iIndex)) return false;
    // Marks this window alone. The flag of another window is not cleared, so moving the sound
    // takes two calls.
    m_pBaseInfoData->m_astruSubWindows[iIndex].bAudio = bValue;
    return true;
}

bool MonitorInfo_Base::GetSubWindowFlag2(int iIndex, bool& bValue) const
{
    if (!m_pBaseInfoData || !IsWindowIndex(iIndex)) return false;
    bValue = m_pBaseInfoData->m_astruSubWindows[iIndex].bAudio;
    return true;
}

bool MonitorInfo_Base::SetSubWindowAttr(int iIndex, uint8_t byValue)
{
    if (!m_pBaseInfoData || !IsWindowIndex(iIndex)) return false;
    // The PTZ states sit in an array of their own, with the same index as the sub-window they
    // belong to.
    m_pBaseInfoData->m_astruPtzAttr[iIndex].byLight = byValue;
    return true;
}

bool MonitorInfo_Base::GetSubWindowAttr(int iIndex, uint8_t& byValue) const
{
    if (!m_pBaseInfoData || !IsWindowIndex(iIndex)) return false;
    byValue = m_pBaseInfoData->m_astruPtzAttr[iIndex].byLight;
    return true;
}

bool MonitorInfo_Base::SetSubWindowAttr2(int iIndex, uint8_t byValue)
{
    if (!m_pBaseInfoData || !IsWindowIndex(iIndex)) return false;
    m_pBaseInfoData->m_astruPtzAttr[iIndex].byWiper = byValue;
    return true;
}

bool MonitorInfo_Base::GetSubWindowAttr2(int iIndex, uint8_t& byValue) const
{
    if (!m_pBaseInfoData || !IsWindowIndex(iIndex)) return false;
    byValue = m_pBaseInfoData->m_astruPtzAttr[iIndex].byWiper;
    return true;
}

bool MonitorInfo_Base::SetSubWindowAttr3(int iIndex, uint8_t byValue)
{
    if (!m_pBaseInfoData || !IsWindowIndex(iIndex)) return false;
    m_pBaseInfoData->m_astruPtzAttr[iIndex].byAutoTurn = byValue;
    return true;
}

bool MonitorInfo_Base::GetSubWindowAttr3(int iIndex, uint8_t& byValue) const
{
    if (!m_pBaseInfoData || !IsWindowIndex(iIndex)) return false;
    byValue = m_pBaseInfoData->m_astruPtzAttr[iIndex].byAutoTurn;
    return true;
}

bool MonitorInfo_Base::SetName(const char* pszName)
{
    if (!m_pBaseInfoData || !pszName) return false;
    char* field = m_pBaseInfoData->m_szName;
    // The bytes behind the new name must be zero, as the copy below brings no terminator with it.
    std::memset(field, 0, MonitorInfoData::NAME_LEN);
    const size_t length = strnlen(pszName, INT_MAX);
    // At most 63 of the 64 bytes are filled, which leaves the last one zero. The cut falls between
    // characters, so a long name does not end in half of one.
    std::memcpy(field, pszName, CutAtCharBoundary(pszName, length, MonitorInfoData::NAME_LEN - 1));
    return true;
}

bool MonitorInfo_Base::GetName(char* pszName, size_t uSize) const
{
    // Size 0 has to be refused here, because uSize - 1 below would wrap to a huge length.
    if (!m_pBaseInfoData || !pszName || uSize == 0) return false;
    // The search for the end stops at the field's 64 bytes, and one byte of the buffer is kept for
    // the terminator: a buffer of 10 takes 9 bytes of name.
    const size_t length = std::min(strnlen(m_pBaseInfoData->m_szName, MonitorInfoData::NAME_LEN), uSize - 1);
    std::memcpy(pszName, m_pBaseInfoData->m_szName, length);
    pszName[length] = '\0';
    return true;
}

bool MonitorInfo_Base::SetMonitorType(int iType)
{
    if (!m_pBaseInfoData) return false;
    m_pBaseInfoData->m_iMonitorType = iType;
    return true;
}

bool MonitorInfo_Base::GetMonitorType(int& iType) const
{
    if (!m_pBaseInfoData) return false;
    iType = m_pBaseInfoData->m_iMonitorType;
    return true;
}

bool MonitorInfo_Base::SetParentMonitorID(const MONITORINFO_ID& struParentID)
{
    if (!m_pBaseInfoData) return false;
    // Stored before the parent is looked up, so the ID remains even when the registry does not
    // know the parent and the answer is false.
    m_pBaseInfoData->m_struParentID = struParentID;

    std::unique_ptr<MonitorInfo_Base> parent = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(struParentID);
    if (!parent) return false;
    MONITORINFO_ID self;
    GetMonitorInfoID(self);
    std::vector<MONITORINFO_ID> children;
    parent->GetAllChildMonitorIDs(children);
    // This test ends the mutual calls with SetChildMonitorIDs. If parent P lists A, and B is given
    // P as parent, B is missing, so P gets the list A, B and sets itself as parent of both; each
    // then finds itself listed and stops.
    if (std::find(children.begin(), children.end(), self) == children.end()) {
        children.push_back(self);
        parent->SetChildMonitorIDs(children);
    }
    return true;
}

bool MonitorInfo_Base::GetParentMonitorID(MONITORINFO_ID& struParentID) const
{
    if (!m_pBaseInfoData) return false;
    struParentID = m_pBaseInfoData->m_struParentID;
    return true;
}

bool MonitorInfo_Base::SetChildMonitorIDs(const std::vector<MONITORINFO_ID>& vecChildIDs)
{
    if (!m_pBaseInfoData) return false;
    // A copy: a child's back link may replace the list while it is walked.
    const std::vector<MONITORINFO_ID> children = vecChildIDs;
    // The list is in place before the children are visited, so each child's back link finds itself
    // in it and does not write it again.
    m_pBaseInfoData->m_vecChildIDs = children;

    MONITORINFO_ID self;
    GetMonitorInfoID(self);
    CMonitorInfoMgr* registry = CMonitorInfoMgr::GetInstance();
    for (const MONITORINFO_ID& childID : children) {
        std::unique_ptr<MonitorInfo_Base> child = registry->GetMonitorInfo(childID);
        // An unknown child ends the walk but not the stored list: with A, B, C and B unknown, all
        // three are listed, A has its parent set and C is not reached.
        if (!child) return false;
        child->SetParentMonitorID(self);
    }
    return true;
}

bool MonitorInfo_Base::GetAllChildMonitorIDs(std::vector<MONITORINFO_ID>& vecChildIDs) const
{
    if (!m_pBaseInfoData) return false;
    // Replaces what the caller's vector held, whereas GetChildMonitorIDs adds to it.
    vecChildIDs = m_pBaseInfoData->m_vecChildIDs;
    return true;
}

bool MonitorInfo_Base::GetChildMonitorIDs(std::vector<MONITORINFO_ID>& vecChildIDs, int iKind) const
{
    if (!m_pBaseInfoData) return false;
    for (const MONITORINFO_ID& child : m_pBaseInfoData->m_vecChildIDs) {
        // The vector is not cleared first, so calls for several kinds can gather into one list,
        // and a caller wanting just one kind passes it empty.
        if (child.enumInfoType == iKind) vecChildIDs.push_back(child);
    }
    return true;
}

void MonitorInfo_Base::ClearBinding()
{
    // The keys must go before ResetDefaultName, which leaves the name alone while decoder key and
    // output number are both 0 or more.
    SetBindKey1(-1);
    SetBindKey3(-1);
    SetBindKey4(-1);
    SetBindKey2(-1);
    ResetDefaultName();
    SetCellCount(1);
    // SetCellCount(1) resets the usage of windows 1 to 15 only, so window 0 needs its own reset.
    SetSubWindowState(0, enumUsagePreview);
}

bool MonitorInfo_Base::GetBigScreenDevice(int& iMatrixKey, int& iDecoderKey, int& iScreenNo) const
{
    (void)iMatrixKey;
    (void)iDecoderKey;
    (void)iScreenNo;
    // A plain monitor is no big screen. Views of big screens override this, and GetMonitorKeys
    // relies on the answer to refuse the others.
    return false;
}

bool MonitorInfo_Base::GetMonitorKeys(tagBigScreenInfo& struInfo) const
{
    int matrixKey = 0;
    int decoderKey = 0;
    int screenNo = -1;
    int screenLsh = -1;
    int row = -1;
    int column = -1;
    // Up to here struInfo is untouched. A failure further down leaves the fields already filled in
    // place, so the struct is to be used only after true.
    if (!GetBigScreenDevice(matrixKey, decoderKey, screenNo)) return false;
    struInfo.uMatrixLsh = matrixKey;
    struInfo.uDecLsh = decoderKey;
    struInfo.uBigScreenID = screenNo;
    if (!GetScreenLsh(screenLsh)) return false;
    struInfo.uBackGroundLsh = screenLsh;
    if (!GetParam1(row)) return false;
    struInfo.uXPos = row;
    if (!GetParam2(column)) return false;
    struInfo.uYPos = column;
    return true;
}

void MonitorInfo_Base::ResetDefaultName()
{
    int decoderKey = -1;
    int outputNo = -1;
    GetBindKey1(decoderKey);
    GetBindKey2(outputNo);
    // A bound monitor keeps its name. If either key is missing, it is named after its cell.
    if (decoderKey >= 0 && outputNo >= 0) return;
    char name[32];
    // Row 0 and column 2 give "1-3". Two ints of up to 11 characters, the dash and the terminator
    // need 24 bytes, so the buffer holds any pair.
    std::snprintf(name, sizeof(name), "%d-%d", GetParam1() + 1, GetParam2() + 1);
    SetName(name);
}

bool MonitorInfo_Base::SetNameF(const char* pszFormat, ...)
{
    char name[256];
    va_list args;
    va_start(args, pszFormat);
    // Longer text is cut at 255 bytes and still terminated. That cut does not affect the stored
    // name, since SetName keeps no more than the first 63 bytes. The arguments must match the
    // format exactly, as nothing converts them.
    std::vsnprintf(name, sizeof(name), pszFormat, args);
    va_end(args);
    return SetName(name);
}
