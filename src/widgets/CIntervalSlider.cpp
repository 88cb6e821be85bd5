/*
 * Offers a slider that snaps to one of several labelled speeds. The slider moves freely while
 * dragged; on release OnSliderReleased finds the nearest label position, moves the handle there
 * and emits the index of that label. The number of labels sets the number of steps, so the
 * slider's range and the label list belong together.
 */
#include "widgets/CIntervalSlider.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "widgets/CIntervalLabel.h"
#include "widgets/CVideoSlider.h"

CIntervalSlider::CIntervalSlider(QWidget* parent) : QFrame(parent)
{
    setMaximumSize(16777215, 46);

    auto* gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("pGridLayout"));
    gridLayout->setContentsMargins(0, 6, 0, 0);
    gridLayout->setHorizontalSpacing(6);
    gridLayout->setVerticalSpacing(8);
    auto* vLayout = new QVBoxLayout();
    vLayout->setObjectName(QStringLiteral("pVLayout"));

    m_pSlider = new CVideoSlider(this);
    m_pSlider->setObjectName(QStringLiteral("m_pSlider"));
    // With the 7 labels below, 96 divides evenly into 6 steps of 16.
    m_pSlider->setRange(0, 96);
    m_pSlider->setOrientation(Qt::Horizontal);
    connect(m_pSlider, &CVideoSlider::SliderRelease, this, &CIntervalSlider::OnSliderReleased);

    m_pLabel = new CIntervalLabel(this);
    m_pLabel->setObjectName(QStringLiteral("m_pLabel"));
    m_pLabel->SetLabels({QStringLiteral("8x"), QStringLiteral("4x"), QStringLiteral("2x"), QStringLiteral("1x"),
                         QStringLiteral("1/2x"), QStringLiteral("1/4x"), QStringLiteral("1/8x")});
    m_pLabel->setStyleSheet(QStringLiteral("QLabel#m_pLabel{border:transparent;}"));

    vLayout->addWidget(m_pSlider);
    vLayout->addWidget(m_pLabel);
    gridLayout->addLayout(vLayout, 0, 0, 1, 1);

    setStyleSheet(QStringLiteral(
        "QSlider::groove:horizontal {\n"
        "\tborder-left: none;\n"
        "\theight: 4px;\n"
        "\tmargin: 2px 0;\n"
        "\tborder-radius: 2px;\n"
        "\tbackground: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(50, 50, 50, 255), "
        "stop:0.2 rgba(88, 88, 88, 255), stop:0.21 rgba(118, 118, 118, 255), stop:0.8 rgba(118, 118, 118, 255), "
        "stop:0.81 rgba(88, 88, 88, 255), stop:1 rgba(50, 50, 50, 255));\n"
        "}\n"
        "QSlider::handle:horizontal {\n"
        "\twidth: 11px;\n"
        "\tborder-radius: 5px;\n"
        "\tmargin: -1px 0;\n"
        "\tborder: none;\n"
        "\tbackground: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgba(255, 255, 255, 255), "
        "stop:1 rgba(122, 122, 122, 255));\n"
        "}"));
}

CIntervalSlider::~CIntervalSlider() = default;

void CIntervalSlider::ResetToMiddle()
{
    // The middle of 0 to 96 is 48, the position of label 3, "1x". SetMultiple is not emitted here,
    // so a caller that needs the speed changed must do that itself.
    m_pSlider->setValue((m_pSlider->maximum() + m_pSlider->minimum()) / 2);
}

void CIntervalSlider::OnSliderReleased()
{
    const int n = m_pLabel->GetCount();
    // A single label would make the divisor in position zero.
    if (n < 2) return;
    const int min = m_pSlider->minimum();
    const int max = m_pSlider->maximum();
    const int value = m_pSlider->value();
    // Multiplying before dividing keeps the integer rounding small when the range does not divide
    // evenly.
    auto position = [&](int i) { return (max - min) * i / (n - 1) + min; };

    int upper = 0;
    // Finds the first position above the value. At the maximum there is none, so the loop runs off
    // the end and upper is set back to the last label.
    while (upper < n && !(value < position(upper)))
        ++upper;
    if (upper >= n) upper = n - 1;
    int index = upper;
    if (upper > 0) {
        const int lower = upper - 1;
        // For value 39 the neighbours are 32 and 48; the distances 7 and 9 pick the lower one,
        // index 2. At 40 both are 8, and the tie goes to the upper one, index 3.
        if (position(upper) - value > value - position(lower)) index = lower;
    }
    m_pSlider->setValue(position(index));
    // The signal carries the label's index, not the speed factor: 0 stands for "8x" and 6 for
    // "1/8x". It is emitted on each release, even when the index is the same as before.
    emit SetMultiple(index);
}
