/*
 * Describes a big screen joined on one decoder output through two shared blocks: the base block of
 * MonitorInfo_Base and a block of its own holding a value and the screen number. Init checks the
 * stored record and finds the decoder and its output before writing anything, then fills both
 * blocks and ends in InitFromDecoderOutput, which binds the output and builds the name. Views
 * attached to the same screen work on the same blocks, so a change through one shows in the
 * others.
 */
#include "tvwall/monitorinfo/CDecoderMainMonitorInfo.h"

#include "tvwall/monitorinfo/DecoderMainMonitorInfoData.h"
#include "tvwall/monitorinfo/MonitorInfoData.h"

#include "data/tagDecoderOutputData.h"
#include "devices/CDecOutput.h"
#include "devices/CDecoder.h"
#include "devices/CDecoderMgr.h"
#include "foundation/Functional.h"

#include <vistrel/DecoderData.h>

#include <QtGlobal>

CDecoderMainMonitorInfo::CDecoderMainMonitorInfo() : MonitorInfo_Base(nullptr), m_pDecoderMainInfoData(nullptr) {}

CDecoderMainMonitorInfo::CDecoderMainMonitorInfo(MonitorInfoData* pBaseInfoData,
                                                 DecoderMainMonitorInfoData* pDecoderMainInfoData)
    : MonitorInfo_Base(pBaseInfoData), m_pDecoderMainInfoData(nullptr)
{
    Q_ASSERT_X(pBaseInfoData != NULL && pDecoderMainInfoData != NULL, "CDecoderMainMonitorInfo",
               "pBaseInfoData != NULL && pDecoderMainInfoData != NULL");
    ShareBlock(m_pDecoderMainInfoData, pDecoderMainInfoData);
    SetMonitorType(nameMonitorInfoData::enumDecoderMainMonitor);
}

CDecoderMainMonitorInfo::~CDecoderMainMonitorInfo()
{
    ShareBlock(m_pDecoderMainInfoData, static_cast<DecoderMainMonitorInfoData*>(nullptr));
}

bool CDecoderMainMonitorInfo::Attach(const MonitorInfo_Base& other)
{
    const auto* same = dynamic_cast<const CDecoderMainMonitorInfo*>(&other);
    if (!same) return false;
    // A source without a base block, or one already on this view's block, leaves this view as it
    // is and still returns true.
    if (!same->GetBaseData() || same->GetBaseData() == GetBaseData()) return true;
    ShareBlock(m_pDecoderMainInfoData, same->m_pDecoderMainInfoData);
    ShareBaseData(same->GetBaseData());
    return true;
}

bool CDecoderMainMonitorInfo::InitFromDecoderOutput(const Korvane::tagDecoderData& struDecoder,
                                                    const Korvane::tagDecoderOutputData& struOutput)
{
    // The base binding runs first, but its result is held back, so the name is set even when the
    // binding failed.
    const bool bound = MonitorInfo_Base::InitFromDecoderOutput(struDecoder, struOutput);
    int screenNo = -1;
    if (!GetScreenNo(screenNo)) return false;
    // The number is shown from 1 and nothing separates the two names: number 0, decoder "A" and
    // output "B" give "Screen(1)-AB".
    SetNameF("Screen(%d)-%s%s", screenNo + 1, FieldText(struDecoder.szName).c_str(),
             FieldText(struOutput.szName).c_str());
    return bound;
}

bool CDecoderMainMonitorInfo::SetValue(int iValue)
{
    if (!m_pDecoderMainInfoData) return false;
    m_pDecoderMainInfoData->m_iValue = iValue;
    return true;
}

bool CDecoderMainMonitorInfo::GetValue(int& iValue) const
{
    if (!m_pDecoderMainInfoData) return false;
    iValue = m_pDecoderMainInfoData->m_iValue;
    return true;
}

bool CDecoderMainMonitorInfo::SetScreenNo(int iScreenNo)
{
    if (!m_pDecoderMainInfoData) return false;
    m_pDecoderMainInfoData->m_iScreenNo = iScreenNo;
    SetNameF("Screen(%d)", iScreenNo + 1);
    return true;
}

bool CDecoderMainMonitorInfo::GetScreenNo(int& iScreenNo) const
{
    if (!m_pDecoderMainInfoData) return false;
    iScreenNo = m_pDecoderMainInfoData->m_iScreenNo;
    return true;
}

bool CDecoderMainMonitorInfo::GetOutputNo(int& iOutputNo) const
{
    return GetBindKey2(iOutputNo);
}

bool CDecoderMainMonitorInfo::GetBigScreenDevice(int& iMatrixKey, int& iDecoderKey, int& iScreenNo) const
{
    // No matrix is involved, so its key is 0 even when the call returns false.
    iMatrixKey = 0;
    return GetBindKey1(iDecoderKey) && GetScreenNo(iScreenNo);
}

bool CDecoderMainMonitorInfo::Init(const tagJoinScreenInitData& struInitData)
{
    // Stored rows reach here: a big screen on no screen or device is refused, not asserted.
    if (!struInitData.CheckDecoderData()) return false;
    const int rows = struInitData.struRowColumn.iRow;
    const int columns = struInitData.struRowColumn.iColumn;
    if (struInitData.vecCellIDs.empty() || rows < 1 || columns < 1) return false;
    // The decoder output first: a refused big screen leaves its cells untouched.
    HDecoder decoder = Korvane::CDecoderMgr::GetInstance()->FindDecoderByID(struInitData.iDeviceKey);
    if (decoder.Empty()) return false;
    Korvane::CHandle<Korvane::CDecOutput> output;
    if (!decoder->FindOutputByNo(struInitData.iSecondWord, output) || output.Empty()) return false;

    SetMonitorInfoID(struInitData.struMonitorID);
    // Row and column go into the two parameters that the registry compares in
    // FindMonitorInfoIDsByParams.
    SetParam1(struInitData.iRow);
    SetParam2(struInitData.iColumn);
    SetScreenLsh(struInitData.iScreenLsh);
    // Must come before InitFromDecoderOutput, which reads this number back for the name.
    SetScreenNo(struInitData.iFourthWord);
    SetChildMonitorIDs(struInitData.vecCellIDs);
    const QRect& first = struInitData.rectFirstCell;
    // All cells are taken to be as large as the first: a 100 x 80 cell with 2 rows and 3 columns
    // gives 300 x 160 from the same corner.
    SetRect(QRect(first.left(), first.top(), first.width() * columns, first.height() * rows));
    SetRowColumn(struInitData.struRowColumn);
    SetCellCount(rows * columns);
    SetNameF("Screen(%d)", struInitData.iFourthWord + 1);
    return InitFromDecoderOutput(decoder->GetDecoderData(), output->GetOutputData());
}
