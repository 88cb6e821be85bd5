// The face of a monitor sub-window: its border image, a cross over a disabled window and the
// alarm mark over a window used for alarms. The border image named by the label's style sheet is
// painted from a picture kept per image and size, so a wall of many windows repaints quickly.
#pragma once

#include <QLabel>
#include <QPixmap>

class AreaLabel : public QLabel {
    Q_OBJECT
public:
    explicit AreaLabel(QWidget* parent = nullptr);

    void SetAlarm(bool bAlarm);
    bool IsAlarm() const { return m_bAlarm; }
    void SetWindowEnabled(bool bEnabled);
    bool IsWindowEnabled() const { return m_bWindowEnabled; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The border image and its slice, read from a "border-width: Npx; border-image: url(...) S;" sheet.
    void ReadFace();
    void PaintFace(QPainter& painter);

    bool m_bAlarm;
    bool m_bWindowEnabled;
    QString m_strFaceImage;
    int m_iFaceBorder;
    int m_iFaceSlice;
    QPixmap m_face;  // the face last painted, for its size
};
