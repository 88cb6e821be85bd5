/*
 * Holds the matrix side of the big screen lists, with the matrix key as MatrixLsh and 0 as DecLsh.
 * A refresh empties the device list, looks the matrix up, reads and judges the join block of each
 * screen, and hands the kept ones to EndRefresh in one go. Marking those with a stored row is a
 * separate step, UpdateBigScreenState.
 */
#include "devices/CBigScreenMgr_Matrix.h"

#include "devices/CMatrixDev.h"
#include "devices/CMatrixManage.h"
#include "devices/IBigScreenJoins.h"

#include <cstring>

CBigScreenMgr_Matrix::CBigScreenMgr_Matrix() = default;

CBigScreenMgr_Matrix::~CBigScreenMgr_Matrix() = default;

bool CBigScreenMgr_Matrix::Init(int iDeviceKey)
{
    {
        // The guard's block ends before the load, so the mutex is not held while the stored rows
        // are fetched.
        Vekt_Guard guard(&m_mutex);
        m_iDeviceKey = iDeviceKey;
    }
    LoadBigScreens();
    return true;
}

bool CBigScreenMgr_Matrix::LoadBigScreens()
{
    LoadStoredBigScreens(m_iDeviceKey, 0);
    return true;
}

bool CBigScreenMgr_Matrix::UpdateBigScreenState()
{
    MarkStoredBigScreens();
    return true;
}

bool CBigScreenMgr_Matrix::RefreshFromDevice()
{
    // The list's mutex is held only to empty and to fill the list: the reads go through the
    // manager and the matrix, whose locks come before it.
    const int iDeviceKey = BeginRefresh();

    Korvane::CHandle<CMatrixDev> hMatrix;
    if (!CMatrixManage::GetInstance()->FindMatrix(iDeviceKey, hMatrix) || hMatrix.Empty()) return false;
    CMatrixDev& matrix = *hMatrix.GetPtr();
    if (!matrix.IsLoggedIn()) return false;

    std::vector<tagDeviceBigScreenInfo> vcFound;

    const int iScreens = matrix.GetScreenCount();
    for (int i = 0; i < iScreens; ++i) {
        tagBRONTEL_BIGSCREENCFG struJoin;
        std::memset(&struJoin, 0, sizeof(struJoin));
        if (!ReadJoinInfo(matrix, i, struJoin)) continue;
        // The invalid main source of a matrix is 0xFF, so main source 0 is kept here, while the
        // decoder's refresh clears it.
        const JoinVerdict verdict = JudgeJoin(struJoin, 0xFF);
        if (verdict == enumJoinSkip) continue;
        if (verdict == enumJoinClear) {
            ClearJoin(matrix, i);
            continue;
        }
        tagDeviceBigScreenInfo struBigScreen;
        struBigScreen.bState = false;
        struBigScreen.uMatrixLsh = iDeviceKey;
        struBigScreen.uDecLsh = 0;
        struBigScreen.uScreenIndex = i;
        struBigScreen.uValue1 = 1;
        // A main output number of 0 means the block names none; the first output of the main
        // source's slot is used instead. With main output 0 and main source 3 the result is
        // GetSlotFirstOutputNo(3).
        struBigScreen.uOutputNo =
            struJoin.byMainOutputNo != 0 ? struJoin.byMainOutputNo : matrix.GetSlotFirstOutputNo(struJoin.byMainSource);
        static_assert(sizeof(struBigScreen.struJoinInfo) == sizeof(struJoin), "join information");
        std::memcpy(struBigScreen.struJoinInfo, &struJoin, sizeof(struJoin));
        vcFound.push_back(struBigScreen);
    }
    EndRefresh(vcFound);
    return true;
}

bool CBigScreenMgr_Matrix::ReadJoinInfo(CMatrixDev& matrix, int iScreen, tagBRONTEL_BIGSCREENCFG& struJoin)
{
    return IBigScreenJoins::Get()->GetJoinScreenInfo_Matrix(matrix.GetMatrixLsh(), iScreen, &struJoin);
}

void CBigScreenMgr_Matrix::ClearJoin(CMatrixDev& matrix, int iScreen)
{
    IBigScreenJoins::Get()->ClearJoinConfig_Matrix(matrix.GetMatrixLsh(), iScreen);
}
