#pragma once

#include <QPoint>

// The global cursor position as the kit's widgets read it: QCursor::pos() by
// default; a test states its own with SetPos() and goes back with ResetPos().
// The stated position is a plain static: GUI thread only.
class CCursorProvider {
public:
    static QPoint Pos();

    static void SetPos(const QPoint& globalPos);
    static void ResetPos();
    static bool HasStatedPos();
};
