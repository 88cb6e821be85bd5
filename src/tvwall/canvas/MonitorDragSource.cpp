/*
 * Keeps the drag source in a guarded pointer that turns null when the object dies, so a stale
 * source is never returned.
 */
#include "tvwall/canvas/MonitorDragSource.h"

#include <QDropEvent>
#include <QPointer>

namespace {

QPointer<QObject> g_source;

}  // namespace

QObject* MonitorDragSource::Of(const QDropEvent* event)
{
    if (event) {
        if (QObject* source = event->source()) return source;
    }
    return g_source.data();
}

void MonitorDragSource::Set(QObject* pSource)
{
    g_source = pSource;
}

QObject* MonitorDragSource::Current()
{
    return g_source.data();
}
