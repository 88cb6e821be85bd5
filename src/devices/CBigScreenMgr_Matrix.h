// The big screens of one matrix: its TInfo_BigScreenInfo rows and the screens it reports joined.
#pragma once

#include "devices/CBigScreenMgr_Base.h"

#include <Brontel.h>

class CMatrixDev;

class CBigScreenMgr_Matrix : public CBigScreenMgr_Base {
public:
    CBigScreenMgr_Matrix();
    ~CBigScreenMgr_Matrix() override;

    // Stores the matrix key and loads its stored big screens; true.
    bool Init(int iDeviceKey) override;
    // Reads the join information of every screen of the matrix: joined screens become device big
    // screens, invalid joins are cleared on the device. False when the matrix is not in the
    // matrix manager or not logged in.
    bool RefreshFromDevice() override;
    // Device big screens with a stored counterpart get state 1; true.
    bool UpdateBigScreenState() override;
    // The rows with MatrixLsh the key and DecLsh 0; true.
    bool LoadBigScreens() override;

private:
    // Block 1140 of one screen; false when the matrix cannot log in or the read fails.
    static bool ReadJoinInfo(CMatrixDev& matrix, int iScreen, tagBRONTEL_BIGSCREENCFG& struJoin);
    // Clears the use flag of one screen's join on the device and drops the screen from the
    // device list.
    void ClearJoin(CMatrixDev& matrix, int iScreen);
};
