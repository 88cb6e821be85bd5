#pragma once

#include <QSlider>

// The position slider of the kit's video controls: horizontal, reports the
// release of the mouse, and can be made deaf to the mouse.
class CVideoSlider : public QSlider {
    Q_OBJECT

public:
    explicit CVideoSlider(QWidget* parent = nullptr);
    ~CVideoSlider() override;

    void SetMouseEnabled(bool enabled) { m_bMouseEnabled = enabled; }
    bool IsMouseEnabled() const { return m_bMouseEnabled; }

signals:
    void SliderRelease();

protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_bMouseEnabled = true;
};
