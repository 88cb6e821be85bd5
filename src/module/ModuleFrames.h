#pragma once

class DisplayMainFrame;
class CDeviceManageDlg;
class CScreenMgrFrame;

// The module's three frames, built together by the first frame factory and
// kept until the process ends (only tests destroy them, between cases). Rights and the screen-controller flag that
// arrive before a frame exists are kept and applied when it is built.
class ModuleFrames {
public:
    // Builds the missing frames: TV wall first (its construction is the
    // module start-up), then device management, then screen management.
    static void BuildFrames();

    static DisplayMainFrame* TvWall() { return s_pTvWall; }
    static CDeviceManageDlg* DeviceManage() { return s_pDeviceManage; }
    static CScreenMgrFrame* ScreenManage() { return s_pScreenManage; }

    // Deletes the three frames and forgets the rights and flag kept for them, so that the next
    // factory builds them as at load. The module never calls it: tests do, between cases.
    static void DestroyFrames();

    static void SetTVWallRight(bool right);
    static void SetDecoderManageRight(bool right);
    static void SetScreenManageRight(bool right);
    static void SetSupportScreenCtrl(bool supported);

    // The stored rights, whether or not the frames exist.
    static bool TVWallRight() { return s_bTVWallRight; }
    static bool DecoderManageRight() { return s_bDecoderManageRight; }
    static bool ScreenManageRight() { return s_bScreenManageRight; }

private:
    static DisplayMainFrame* s_pTvWall;
    static CDeviceManageDlg* s_pDeviceManage;
    static CScreenMgrFrame* s_pScreenManage;

    static bool s_bTVWallRight;
    static bool s_bDecoderManageRight;
    static bool s_bScreenManageRight;
    static bool s_bSupportScreenCtrl;
    static bool s_bSupportScreenCtrlSet;
};
