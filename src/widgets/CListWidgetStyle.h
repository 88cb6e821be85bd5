#pragma once

#include "widgets/CPelmorStyle.h"

// The kit style for list widgets: an item under the mouse or selected has its
// decoration area filled with the item's background brush.
class CListWidgetStyle : public CPelmorStyle {
    Q_OBJECT

public:
    CListWidgetStyle();
    ~CListWidgetStyle() override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};
