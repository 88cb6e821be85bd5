#pragma once

#include <vistrel/CBaseFrame.h>

// The screen management page: big screens and the outputs on their cells.
class CScreenMgrFrame : public CBaseFrame {
    Q_OBJECT

public:
    enum { FrameType = 17 };

    explicit CScreenMgrFrame(QWidget* parent = nullptr);
    ~CScreenMgrFrame() override;

    int GetFrameType() override;
    void ApplyManageRight() override;

    void SetManageRight(bool right);
    bool GetManageRight() const { return m_bManageRight; }

private:
    bool m_bManageRight;
};
