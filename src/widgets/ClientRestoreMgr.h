#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QVector>

class QAction;
class QWidget;
class ClientReaderProperty;
class ClientWriterProperty;

// Store of window layouts across the screens of the desktop (a row of
// screens side by side, screen 0 leftmost). Registered frames (writers) are
// saved with their screen, position, size and views to an XML file with the
// root "Korvane"; such a file is read back into reader entries from which
// the frames can be restored. GUI thread only.
class ClientRestoreMgr {
public:
    ClientRestoreMgr();
    virtual ~ClientRestoreMgr();

    ClientRestoreMgr(const ClientRestoreMgr&) = delete;
    ClientRestoreMgr& operator=(const ClientRestoreMgr&) = delete;

    // Writers. A null frame or parent is refused (false).
    bool AddWriter(int iViewType, QWidget* pFrame, QWidget* pParentWidget);
    void RemoveWriter(int iViewType);
    QWidget* GetWriterFrame(int iViewType) const;
    QWidget* GetWriterParent(int iViewType) const;
    QWidget* GetFrameOfView(int iViewId) const;
    QWidget* GetParentOfView(int iViewId) const;
    int GetViewType(int iViewId) const;
    void SetWriterTag(int iViewType, int iTag);
    int GetWriterTag(int iViewType) const;
    void MoveViewAction(int iViewType, int iPosition, QAction* pAct);
    void RemoveViewAction(int iViewType, int iViewId);
    QList<QAction*> GetWriterActions(int iViewType) const;
    int GetWriterCount() const { return m_vecWriters.size(); }

    // Readers. A file that cannot be read whole, or that names a view id a
    // second time (also one already held), is refused and changes nothing.
    bool Load(const QString& strFileName);
    bool Save(const QString& strFileName) const;
    ClientReaderProperty* GetReader(int iIndex) const;
    ClientReaderProperty* GetReaderOnScreen(int iIndex);
    int GetReaderCount() const { return m_vecReaders.size(); }
    bool HasReadView(int iViewId) const;
    void Clear();

    // Screen coordinates.
    static QPoint ToScreenPos(QWidget* pWidget);
    static int ToDesktopX(int iScreen, int iX);
    static int ClampToScreenY(int iScreen, int iY);
    static QPoint ToDesktopPos(int iScreen, const QPoint& pt);

private:
    ClientWriterProperty* FindWriter(int iViewType) const;
    ClientWriterProperty* FindWriterOfView(int iViewId) const;

    QVector<ClientReaderProperty*> m_vecReaders;
    QVector<ClientWriterProperty*> m_vecWriters;
};
