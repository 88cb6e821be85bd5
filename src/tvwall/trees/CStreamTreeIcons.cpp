/*
 * Hands out the tree's pictures by reference; each is a function-local static, built at the first
 * call and kept until the program ends, so later calls return the same object.
 */
#include "tvwall/trees/CStreamTreeIcons.h"

const QIcon& CStreamTreeIcons::Group()
{
    static const QIcon s_icon(QStringLiteral(":images/Import/GroupList/group.png"));
    return s_icon;
}

const QIcon& CStreamTreeIcons::Online()
{
    static const QIcon s_icon(QStringLiteral(":/images/public/TreeView/camera.png"));
    return s_icon;
}

const QIcon& CStreamTreeIcons::Offline()
{
    static const QIcon s_icon(QStringLiteral(":/images/public/TreeView/camera_dis.png"));
    return s_icon;
}

const QIcon& CStreamTreeIcons::Playing()
{
    static const QIcon s_icon(QStringLiteral(":/images/public/TreeView/camera_playing.png"));
    return s_icon;
}
