#pragma once

#include <QProxyStyle>

// The kit's widget style: tabs, tab close buttons, selected item-view items,
// progress bars and sliders are painted from the compiled-in images, and a
// few metrics change; everything else is the Windows base style.
class CPelmorStyle : public QProxyStyle {
    Q_OBJECT

public:
    CPelmorStyle();
    ~CPelmorStyle() override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;

private:
    void DrawTabCloseIndicator(const QStyleOption* option, QPainter* painter) const;
    void DrawProgressGroove(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void DrawSlider(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
};
