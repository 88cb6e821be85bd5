#pragma once

#include <QSlider>
#include <QStringList>
#include <QStyle>

// Level slider: a click on the groove puts the handle's centre under the
// pointer, an optional value tip follows the mouse and, with labels, the
// handle snaps to the nearest of the evenly spaced label values.
class CSlider : public QSlider {
    Q_OBJECT

public:
    explicit CSlider(QWidget* parent = nullptr);
    explicit CSlider(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~CSlider() override;

    CSlider& SetShowTip(bool bShow);
    CSlider& SetShowLabel(bool bShow);
    // Needs at least three labels; a shorter list is refused (false) and
    // leaves the slider as it was.
    bool SetLabels(const QStringList& strList);
    QStringList GetLabels() const { return m_strLabels; }

signals:
    void SignalLevelChanged(int iLevel);
    void SignalSliderChangedReleased(int iValue);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int LabelValue(int i) const;
    int SnapValue(int iValue) const;
    int LabelIndex(int iValue) const;
    QString ValueText(int iValue) const;
    int Axis(const QPoint& pt) const;
    int PositionToValue(int iPos) const;

    QStyle::SubControl m_ePressedControl = QStyle::SC_None;
    int m_iClickOffset = 0;
    QStringList m_strLabels;
    bool m_bShowLabel = false;
    bool m_bShowTip = false;
    int m_iPressValue = -1;
    bool m_bPressHandled = false;
};
