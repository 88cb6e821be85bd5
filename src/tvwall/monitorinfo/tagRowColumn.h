// Rows and columns of cells: the size of a big screen, a controller area or a wall screen.
#pragma once

#include <cstdint>

struct tagRowColumn {
    int32_t iRow;
    int32_t iColumn;

    tagRowColumn() : iRow(0), iColumn(0) {}
    tagRowColumn(int32_t row, int32_t column) : iRow(row), iColumn(column) {}
};
