// One item of a split layout: a frame (or an empty spacer) placed on grid cells.
#pragma once

#include <QString>

#include <cstdint>

struct ElementItem {
    QString name;  // "QSpacerItem" for a spacer, anything else for a frame
    int32_t id;    // the index of the frame placed
    int32_t row;   // top-left cell, from 0
    int32_t column;
    int32_t rowSpan;
    int32_t columnSpan;

    ElementItem() : id(0), row(0), column(0), rowSpan(0), columnSpan(0) {}
};
