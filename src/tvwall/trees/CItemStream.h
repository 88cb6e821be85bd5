// A stream (camera) of a stream group; role 132 holds whether it is on line.
#pragma once

#include <QStandardItem>

class CItemStream : public QStandardItem {
public:
    enum { enumKind = 5 };

    CItemStream(int iStreamID, int iStreamIndex);
    // Another stream with the prototype's data, in its order (no rows, no model).
    CItemStream(const CItemStream& prototype, int iStreamID, int iStreamIndex);
    ~CItemStream() override;

    // UserType + the kind code: the item's class, without a cast.
    int type() const override { return UserType + enumKind; }

    int GetStreamID() const { return m_iStreamID; }
    int GetStreamIndex() const { return m_iStreamIndex; }

private:
    int m_iStreamID;
    int m_iStreamIndex;
};
