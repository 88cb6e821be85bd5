/*
 * Implements the view of a big screen joined on a matrix, which works on two reference-counted
 * blocks: the shared monitor block held by the base class, and a block of its own for matrix key,
 * screen number and value. Attaching takes both blocks from the other view, so the pair keeps
 * describing one monitor. Init fills an attached view from stored join data, setting the monitor's
 * ID before the child links because linking reads it back.
 */
#include "tvwall/monitorinfo/MainMonitorInfo.h"

#include "tvwall/monitorinfo/MainMonitorInfoData.h"
#include "tvwall/monitorinfo/MonitorInfoData.h"

#include "data/tagDecoderOutputData.h"
#include "foundation/Functional.h"

#include <vistrel/DecoderData.h>

#include <QtGlobal>

MainMonitorInfo::MainMonitorInfo() : MonitorInfo_Base(nullptr), m_pMainInfoData(nullptr) {}

MainMonitorInfo::MainMonitorInfo(MonitorInfoData* pBaseInfoData, MainMonitorInfoData* pMainInfoData)
    : MonitorInfo_Base(pBaseInfoData), m_pMainInfoData(nullptr)
{
    Q_ASSERT_X(pBaseInfoData != NULL && pMainInfoData != NULL, "MainMonitorInfo",
               "pBaseInfoData != NULL && pMainInfoData != NULL");
    // The base constructor has already counted the shared block. The own pointer starts at null,
    // so there is no earlier block to give up here.
    ShareBlock(m_pMainInfoData, pMainInfoData);
    SetMonitorType(nameMonitorInfoData::enumMainMonitor);
}

MainMonitorInfo::~MainMonitorInfo()
{
    ShareBlock(m_pMainInfoData, static_cast<MainMonitorInfoData*>(nullptr));
}

bool MainMonitorInfo::Attach(const MonitorInfo_Base& other)
{
    // A view of another class has no such block to share, so the cast fails and both pointers stay
    // as they were.
    const auto* same = dynamic_cast<const MainMonitorInfo*>(&other);
    if (!same) return false;
    // A detached source, or one already on the same shared block, counts as success and changes
    // nothing.
    if (!same->GetBaseData() || same->GetBaseData() == GetBaseData()) return true;
    ShareBlock(m_pMainInfoData, same->m_pMainInfoData);
    ShareBaseData(same->GetBaseData());
    return true;
}

bool MainMonitorInfo::InitFromDecoderOutput(const Korvane::tagDecoderData& struDecoder,
                                            const Korvane::tagDecoderOutputData& struOutput)
{
    // The binding keys are written first and stay written even when the missing own block makes
    // the method fail below.
    const bool bound = MonitorInfo_Base::InitFromDecoderOutput(struDecoder, struOutput);
    int screenNo = -1;
    if (!GetScreenNo(screenNo)) return false;
    // Screen number 2 is shown as 3. What FieldText returns lives until the end of this statement,
    // so the pointers hold while the name is formatted.
    SetNameF("Screen(%d)-%s%s", screenNo + 1, FieldText(struDecoder.szName).c_str(),
             FieldText(struOutput.szName).c_str());
    return bound;
}

bool MainMonitorInfo::SetValue(int iValue)
{
    if (!m_pMainInfoData) return false;
    m_pMainInfoData->m_iValue = iValue;
    return true;
}

bool MainMonitorInfo::GetValue(int& iValue) const
{
    if (!m_pMainInfoData) return false;
    iValue = m_pMainInfoData->m_iValue;
    return true;
}

bool MainMonitorInfo::SetMatrixKey(int iKey)
{
    if (!m_pMainInfoData) return false;
    m_pMainInfoData->m_iMatrixKey = iKey;
    return true;
}

bool MainMonitorInfo::GetMatrixKey(int& iKey) const
{
    if (!m_pMainInfoData) return false;
    iKey = m_pMainInfoData->m_iMatrixKey;
    return true;
}

bool MainMonitorInfo::SetScreenNo(int iScreenNo)
{
    if (!m_pMainInfoData) return false;
    m_pMainInfoData->m_iScreenNo = iScreenNo;
    SetNameF("Screen(%d)", iScreenNo + 1);
    return true;
}

bool MainMonitorInfo::GetScreenNo(int& iScreenNo) const
{
    if (!m_pMainInfoData) return false;
    iScreenNo = m_pMainInfoData->m_iScreenNo;
    return true;
}

bool MainMonitorInfo::GetBigScreenDevice(int& iMatrixKey, int& iDecoderKey, int& iScreenNo) const
{
    // A matrix screen has no decoder key, so 0 is handed out, even when the answer is false.
    iDecoderKey = 0;
    return GetMatrixKey(iMatrixKey) && GetScreenNo(iScreenNo);
}

bool MainMonitorInfo::Init(const tagJoinScreenInitData& struInitData)
{
    // Stored rows reach here: a big screen on no screen or device is refused, not asserted.
    if (!struInitData.CheckMatrixData()) return false;
    const int rows = struInitData.struRowColumn.iRow;
    const int columns = struInitData.struRowColumn.iColumn;
    if (struInitData.vecCellIDs.empty() || rows < 1 || columns < 1) return false;

    // The results of the setters are not looked at, so the view must hold both blocks before Init
    // is called.
    SetMonitorInfoID(struInitData.struMonitorID);
    SetParam1(struInitData.iRow);
    SetParam2(struInitData.iColumn);
    SetScreenLsh(struInitData.iScreenLsh);
    SetMatrixKey(struInitData.iDeviceKey);
    SetScreenNo(struInitData.iSecondWord);
    SetValue(struInitData.iFourthWord);
    SetChildMonitorIDs(struInitData.vecCellIDs);
    const QRect& first = struInitData.rectFirstCell;
    // The cells are taken to be as large as the first: one of 100 x 50 at (0, 0), with 2 rows and
    // 3 columns, gives 300 x 100.
    SetRect(QRect(first.left(), first.top(), first.width() * columns, first.height() * rows));
    SetRowColumn(struInitData.struRowColumn);
    SetCellCount(rows * columns);
    SetNameF("Screen(%d)", struInitData.iSecondWord + 1);
    return true;
}
