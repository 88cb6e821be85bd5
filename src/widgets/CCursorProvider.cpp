/*
 * Keeps an optional position in a function-local static; Pos() returns it while it is set and
 * otherwise asks QCursor on each call.
 */
#include "widgets/CCursorProvider.h"

#include <QCursor>

#include <optional>

namespace {

std::optional<QPoint>& StatedPos()
{
    static std::optional<QPoint> pos;
    return pos;
}

}  // namespace

QPoint CCursorProvider::Pos()
{
    return StatedPos() ? *StatedPos() : QCursor::pos();
}

void CCursorProvider::SetPos(const QPoint& globalPos)
{
    StatedPos() = globalPos;
}

void CCursorProvider::ResetPos()
{
    StatedPos().reset();
}

bool CCursorProvider::HasStatedPos()
{
    return StatedPos().has_value();
}
