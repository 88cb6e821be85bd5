// Where a drag over a monitor comes from: the platform's drag manager answers for drags it runs;
// while a monitor runs a drag of its own (or a test delivers drag events itself) the source set
// here answers when the event names none.
#pragma once

class QDropEvent;
class QObject;

class MonitorDragSource {
public:
    static QObject* Of(const QDropEvent* event);
    // The source of the drag under way; null when none. Not owned.
    static void Set(QObject* pSource);
    static QObject* Current();
};
