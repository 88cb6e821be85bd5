/*
 * Builds the three frames on demand and keeps the rights and the screen-controller flag in statics
 * beside them. The setters store a value first and pass it on if the frame exists; BuildFrames
 * hands the stored values to a frame it has just built, so the host may call in either order.
 */
#include "module/ModuleFrames.h"

#include "management/CDeviceManageDlg.h"
#include "management/CScreenMgrFrame.h"
#include "module/ModuleWiring.h"
#include "tvwall/DisplayMainFrame.h"

#include <vistrel/Vistrel.h>

DisplayMainFrame* ModuleFrames::s_pTvWall = nullptr;
CDeviceManageDlg* ModuleFrames::s_pDeviceManage = nullptr;
CScreenMgrFrame* ModuleFrames::s_pScreenManage = nullptr;
bool ModuleFrames::s_bTVWallRight = true;
bool ModuleFrames::s_bDecoderManageRight = true;
bool ModuleFrames::s_bScreenManageRight = true;
bool ModuleFrames::s_bSupportScreenCtrl = true;
bool ModuleFrames::s_bSupportScreenCtrlSet = false;

void ModuleFrames::BuildFrames()
{
    // Each frame has its own null check, so a repeated call builds only what is missing and leaves
    // existing frames alone.
    if (!s_pTvWall) {
        // The page's construction runs the start-up through what the wiring installs.
        ModuleWiring::Install();
        // The pointer is set only after the constructor returns, so TvWall() still answers null
        // while the start-up runs inside it.
        s_pTvWall = new DisplayMainFrame(nullptr);
        s_pTvWall->SetTVWallRight(s_bTVWallRight);
        // Passed on only if the host has set the flag; otherwise the frame keeps the state its
        // constructor gave it.
        if (s_bSupportScreenCtrlSet) s_pTvWall->SetSupportScreenCtrl(s_bSupportScreenCtrl);
    }
    if (!s_pDeviceManage) {
        s_pDeviceManage = new CDeviceManageDlg(nullptr);
        s_pDeviceManage->SetManageRight(s_bDecoderManageRight);
        if (s_bSupportScreenCtrlSet) s_pDeviceManage->SetSupportScreenCtrl(s_bSupportScreenCtrl);
    }
    if (!s_pScreenManage) {
        s_pScreenManage = new CScreenMgrFrame(nullptr);
        s_pScreenManage->SetManageRight(s_bScreenManageRight);
    }
}

void ModuleFrames::DestroyFrames()
{
    // Deleted in the reverse of the building order, the TV wall last.
    delete s_pScreenManage;
    s_pScreenManage = nullptr;
    delete s_pDeviceManage;
    s_pDeviceManage = nullptr;
    delete s_pTvWall;
    s_pTvWall = nullptr;
    s_bTVWallRight = true;
    s_bDecoderManageRight = true;
    s_bScreenManageRight = true;
    s_bSupportScreenCtrl = true;
    s_bSupportScreenCtrlSet = false;
}

void ModuleFrames::SetTVWallRight(bool right)
{
    s_bTVWallRight = right;
    if (s_pTvWall) s_pTvWall->SetTVWallRight(right);
}

void ModuleFrames::SetDecoderManageRight(bool right)
{
    s_bDecoderManageRight = right;
    if (s_pDeviceManage) s_pDeviceManage->SetManageRight(right);
}

void ModuleFrames::SetScreenManageRight(bool right)
{
    s_bScreenManageRight = right;
    if (s_pScreenManage) s_pScreenManage->SetManageRight(right);
}

void ModuleFrames::SetSupportScreenCtrl(bool supported)
{
    s_bSupportScreenCtrl = supported;
    s_bSupportScreenCtrlSet = true;
    if (s_pDeviceManage) s_pDeviceManage->SetSupportScreenCtrl(supported);
    if (s_pTvWall) s_pTvWall->SetSupportScreenCtrl(supported);
}
