#pragma once

#include <QPixmap>
#include <QPushButton>

// A flat button that paints one pixmap centred; with auto-hide on, the pixmap is
// painted with an opacity that AnimateShow fades in or out.
class CIconButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(float m_fIconOpacity READ GetIconOpacity WRITE SetIconOpacity)
    Q_PROPERTY(bool m_bAutoHide READ IsAutoHide WRITE SetAutoHide)
    Q_PROPERTY(QPixmap m_pixmap READ GetPixmap WRITE SetPixmap)

public:
    explicit CIconButton(QWidget* parent = nullptr);
    ~CIconButton() override;

    float GetIconOpacity() const { return m_fIconOpacity; }
    void SetIconOpacity(float opacity);
    bool IsAutoHide() const { return m_bAutoHide; }
    void SetAutoHide(bool autoHide);
    QPixmap GetPixmap() const { return m_pixmap; }
    void SetPixmap(const QPixmap& pixmap);

    // Fades the pixmap to fully shown (true) or hidden (false) over 160 ms.
    void AnimateShow(bool visible);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float m_fIconOpacity;
    bool m_bAutoHide;
    QPixmap m_pixmap;
};
