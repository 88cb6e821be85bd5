#pragma once

#include <vistrel/CBaseFrame.h>

// The device management page: decoders and screen servers.
class CDeviceManageDlg : public CBaseFrame {
    Q_OBJECT

public:
    enum { FrameType = 13 };

    explicit CDeviceManageDlg(QWidget* parent = nullptr);
    ~CDeviceManageDlg() override;

    int GetFrameType() override;
    void ApplyManageRight() override;

    void SetManageRight(bool right);
    bool GetManageRight() const { return m_bManageRight; }
    // Whether screen servers and screen controllers may be added.
    void SetSupportScreenCtrl(bool supported);
    bool GetSupportScreenCtrl() const { return m_bSupportScreenCtrl; }

private:
    bool m_bManageRight;
    bool m_bSupportScreenCtrl;
};
