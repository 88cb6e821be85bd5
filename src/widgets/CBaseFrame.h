#pragma once

#include <QFrame>

// Base of the module's frames that a host embeds. The host asks a frame for
// its kind and asks it to re-apply the operator's rights to its controls.
class CBaseFrame : public QFrame {
    Q_OBJECT

public:
    explicit CBaseFrame(QWidget* parent = nullptr);
    ~CBaseFrame() override;

    virtual int GetFrameType() = 0;
    virtual void ApplyManageRight() = 0;
};
