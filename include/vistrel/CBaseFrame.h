#pragma once

#include <QFrame>

// Base of the module's frames that a host embeds: what CreateVistrel, CreateDevManage and
// CreateScreenManage return. The host asks a frame for its kind and asks it to re-apply the
// operator's rights to its controls; the order of the virtual functions is part of the
// module's interface.
class CBaseFrame : public QFrame {
    Q_OBJECT

public:
    explicit CBaseFrame(QWidget* parent = nullptr);
    ~CBaseFrame() override;

    void SetFrameFlag(bool flag);
    bool GetFrameFlag() const { return m_bFrameFlag; }

    // 6 TV-wall frame, 13 device management frame, 17 screen management frame.
    virtual int GetFrameType() = 0;
    virtual void FrameHook1() {}
    virtual bool FrameQuery1() { return true; }
    virtual bool FrameQuery2() { return true; }
    virtual void FrameHook2() {}
    // Re-applies the operator's right to the frame's controls; nothing in the base.
    virtual void ApplyManageRight() {}
    virtual void FrameHook3() {}
    virtual void FrameHook4() {}

private:
    bool m_bFrameFlag;
};
