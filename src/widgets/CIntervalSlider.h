#pragma once

#include <QFrame>

class CIntervalLabel;
class CVideoSlider;

// The playback-speed control: a slider over the seven steps "8x" to "1/8x".
// Wherever the handle is let go it snaps to the nearest step and reports the
// step's index (0 "8x" at the left end).
class CIntervalSlider : public QFrame {
    Q_OBJECT

public:
    explicit CIntervalSlider(QWidget* parent = nullptr);
    ~CIntervalSlider() override;

    // The middle step, "1x"; no signal.
    void ResetToMiddle();

    CVideoSlider* GetSlider() const { return m_pSlider; }
    CIntervalLabel* GetLabel() const { return m_pLabel; }

signals:
    void SetMultiple(int iMultiple);

public slots:
    void OnSliderReleased();

private:
    CVideoSlider* m_pSlider = nullptr;
    CIntervalLabel* m_pLabel = nullptr;
};
