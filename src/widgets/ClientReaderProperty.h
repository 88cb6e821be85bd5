#pragma once

#include <QList>

// One frame read back from a window-layout file; x and y are desktop
// coordinates, width and height stay -1 unless the file gave positive ones.
class ClientReaderProperty {
public:
    ClientReaderProperty();
    virtual ~ClientReaderProperty();

    int m_iScreen = 0;
    int m_iX = -1;
    int m_iY = -1;
    int m_iWidth = -1;
    int m_iHeight = -1;
    int m_iViewType = -1;
    bool m_bFullScreen = false;
    QList<int> m_listViewIds;
};
