// The pictures of the group and stream tree, loaded once and shared by every row.
#pragma once

#include <QIcon>

class CStreamTreeIcons {
public:
    static const QIcon& Group();
    // A stream on line, a signal or a big screen.
    static const QIcon& Online();
    static const QIcon& Offline();
    // A stream on line that the wall shows.
    static const QIcon& Playing();

private:
    CStreamTreeIcons() = delete;
};
