/*
 * Keeps two owned lists, the frames to save and the entries read back, and converts between
 * positions on one screen and positions on the desktop. Save stores each frame's x relative to its
 * screen; Load turns it into a desktop x for the screens present now and appends the entries to
 * those already held. GetReaderOnScreen completes the conversion for an entry whose screen is
 * gone. Views are identified by the integer in their action's data. Clear, which the destructor
 * also runs, deletes both lists.
 */
#include "widgets/ClientRestoreMgr.h"
#include "widgets/LogCategory.h"

#include <QAction>
#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QWidget>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <limits>
#include <memory>
#include <vector>

#include "widgets/CScreenProvider.h"
#include "widgets/ClientReaderProperty.h"
#include "widgets/ClientWriterProperty.h"

namespace {

const QString kRoot = QStringLiteral("Korvane");
// Load passes over elements with other names without an error, so after a change to these two
// names, files saved earlier would silently lose their frames or views.
const QString kViews = QStringLiteral("Views");
const QString kView = QStringLiteral("View");

int ClampToInt(qint64 v)
{
    // Callers compute in 64 bits and cut the result here, so it stops at the limit instead of
    // overflowing: -2147483648 less 1920 stays -2147483648.
    return int(qBound(qint64(std::numeric_limits<int>::min()), v, qint64(std::numeric_limits<int>::max())));
}

// Sum of the widths of the existing screens 0 .. iCount - 1.
qint64 WidthsBefore(int iCount)
{
    const QList<CScreenProvider::Screen> screens = CScreenProvider::Screens();
    qint64 iSum = 0;
    // A count beyond the existing screens adds nothing more: with widths 1920 and 1280, a count of
    // 1 gives 1920, and 2 or 5 gives 3200.
    for (int i = 0; i < iCount && i < screens.size(); ++i)
        iSum += screens.at(i).geometry.width();
    return iSum;
}

// The stored screen number as far as the desktop has screens (0 .. n).
int ClampScreen(int iScreen)
{
    // The upper bound is the screen count, not the last index: with two screens a stored 4 becomes
    // 2, for which WidthsBefore yields the right edge of the last screen.
    return qBound(0, iScreen, CScreenProvider::ScreenCount());
}

// Size of the screen a stored position is relative to: the stored screen, or
// the last one when the stored screen is gone. Invalid without screens.
QSize RelativeScreenSize(int s)
{
    const int n = CScreenProvider::ScreenCount();
    if (n == 0) return QSize();
    return CScreenProvider::ScreenGeometry(s < n ? s : n - 1).size();
}

int ViewIdOf(const QAction* pAct)
{
    // An action whose data is no integer gives 0, so several such actions share one id and the
    // lookups cannot tell them apart.
    return pAct ? pAct->data().toInt() : -1;
}

}  // namespace

ClientRestoreMgr::ClientRestoreMgr() = default;

ClientRestoreMgr::~ClientRestoreMgr()
{
    Clear();
}

ClientWriterProperty* ClientRestoreMgr::FindWriter(int iViewType) const
{
    for (ClientWriterProperty* pWriter : m_vecWriters) {
        if (pWriter->m_iViewType == iViewType) return pWriter;
    }
    return nullptr;
}

ClientWriterProperty* ClientRestoreMgr::FindWriterOfView(int iViewId) const
{
    // Goes through the frames in the order they were added, so a view listed under two frames is
    // reported for the earlier one.
    for (ClientWriterProperty* pWriter : m_vecWriters) {
        for (const QAction* pAct : pWriter->m_listActions) {
            if (ViewIdOf(pAct) == iViewId) return pWriter;
        }
    }
    return nullptr;
}

bool ClientRestoreMgr::AddWriter(int iViewType, QWidget* pFrame, QWidget* pParentWidget)
{
    if (!pFrame || !pParentWidget) {
        qCWarning(lcWidgets, "ClientRestoreMgr::AddWriter: a frame and its parent are needed");
        return false;
    }
    auto* pWriter = new ClientWriterProperty;
    pWriter->m_iViewType = iViewType;
    pWriter->m_pFrame = pFrame;
    pWriter->m_pParentWidget = pParentWidget;
    // A view type added twice is kept twice: FindWriter and RemoveWriter take the first entry,
    // while SetWriterTag and Save handle both.
    m_vecWriters.append(pWriter);
    return true;
}

void ClientRestoreMgr::RemoveWriter(int iViewType)
{
    for (int i = 0; i < m_vecWriters.size(); ++i) {
        if (m_vecWriters.at(i)->m_iViewType == iViewType) {
            delete m_vecWriters.takeAt(i);
            return;
        }
    }
}

QWidget* ClientRestoreMgr::GetWriterFrame(int iViewType) const
{
    const ClientWriterProperty* pWriter = FindWriter(iViewType);
    return pWriter ? pWriter->m_pFrame : nullptr;
}

QWidget* ClientRestoreMgr::GetWriterParent(int iViewType) const
{
    const ClientWriterProperty* pWriter = FindWriter(iViewType);
    return pWriter ? pWriter->m_pParentWidget : nullptr;
}

QWidget* ClientRestoreMgr::GetFrameOfView(int iViewId) const
{
    const ClientWriterProperty* pWriter = FindWriterOfView(iViewId);
    return pWriter ? pWriter->m_pFrame : nullptr;
}

QWidget* ClientRestoreMgr::GetParentOfView(int iViewId) const
{
    const ClientWriterProperty* pWriter = FindWriterOfView(iViewId);
    return pWriter ? pWriter->m_pParentWidget : nullptr;
}

int ClientRestoreMgr::GetViewType(int iViewId) const
{
    const ClientWriterProperty* pWriter = FindWriterOfView(iViewId);
    return pWriter ? pWriter->m_iViewType : -1;
}

void ClientRestoreMgr::SetWriterTag(int iViewType, int iTag)
{
    for (ClientWriterProperty* pWriter : m_vecWriters) {
        if (pWriter->m_iViewType == iViewType) pWriter->m_iTag = iTag;
    }
}

int ClientRestoreMgr::GetWriterTag(int iViewType) const
{
    const ClientWriterProperty* pWriter = FindWriter(iViewType);
    return pWriter ? pWriter->m_iTag : -1;
}

void ClientRestoreMgr::MoveViewAction(int iViewType, int iPosition, QAction* pAct)
{
    if (!pAct) {
        qCWarning(lcWidgets, "ClientRestoreMgr::MoveViewAction: no action");
        return;
    }
    ClientWriterProperty* pWriter = FindWriter(iViewType);
    if (!pWriter) return;
    // Removing the old entry first means iPosition counts in the list without it: moving A to 2 in
    // A, B, C gives B, C, A. Only this frame's list is searched, so a view that changes frames
    // must also be removed from its old frame; otherwise Save writes its id twice and Load refuses
    // the file.
    RemoveViewAction(iViewType, ViewIdOf(pAct));
    // Bounded after the removal, because the list may just have become one shorter and insert
    // accepts only 0 to its size.
    const int iAt = qBound(0, iPosition, int(pWriter->m_listActions.size()));
    pWriter->m_listActions.insert(iAt, pAct);
}

void ClientRestoreMgr::RemoveViewAction(int iViewType, int iViewId)
{
    ClientWriterProperty* pWriter = FindWriter(iViewType);
    if (!pWriter) return;
    for (int i = 0; i < pWriter->m_listActions.size(); ++i) {
        // Compares ids, not pointers, so a different action object carrying the same id is removed
        // as well.
        if (ViewIdOf(pWriter->m_listActions.at(i)) == iViewId) {
            pWriter->m_listActions.removeAt(i);
            return;
        }
    }
}

QList<QAction*> ClientRestoreMgr::GetWriterActions(int iViewType) const
{
    const ClientWriterProperty* pWriter = FindWriter(iViewType);
    return pWriter ? pWriter->m_listActions : QList<QAction*>();
}

bool ClientRestoreMgr::Save(const QString& strFileName) const
{
    // Written beside the old file and swapped in at the end, so a failed
    // save keeps the previous layout.
    QSaveFile file(strFileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qCDebug(lcWidgets) << "Error: cannot write file";
        return false;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(kRoot);
    for (const ClientWriterProperty* pWriter : m_vecWriters) {
        // The frame's state is read at the time of saving, so a registered frame must exist until
        // its writer is removed or cleared.
        QWidget* pFrame = pWriter->m_pFrame;
        const QPoint pos = ToScreenPos(pFrame);
        xml.writeStartElement(kViews);
        // Screen has to come before X and Y, because Load converts those with the screen number it
        // has read so far.
        xml.writeAttribute(QStringLiteral("Screen"), QString::number(CScreenProvider::ScreenNumberOf(pFrame)));
        xml.writeAttribute(QStringLiteral("ViewType"), QString::number(pWriter->m_iViewType));
        xml.writeAttribute(QStringLiteral("WindowFullScreen"), QString::number(pFrame->isFullScreen() ? 1 : 0));
        xml.writeAttribute(QStringLiteral("X"), QString::number(pos.x()));
        xml.writeAttribute(QStringLiteral("Y"), QString::number(pos.y()));
        xml.writeAttribute(QStringLiteral("Width"), QString::number(pFrame->width()));
        xml.writeAttribute(QStringLiteral("Height"), QString::number(pFrame->height()));
        for (const QAction* pAct : pWriter->m_listActions)
            xml.writeTextElement(kView, QString::number(ViewIdOf(pAct)));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // The stream writer remembers a failed write, so one check after the last element covers the
    // whole document.
    if (xml.hasError()) {
        qCDebug(lcWidgets) << "Error: cannot write file";
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        qCDebug(lcWidgets) << "Error: cannot write file";
        return false;
    }
    return true;
}

bool ClientRestoreMgr::Load(const QString& strFileName)
{
    QFile file(strFileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(lcWidgets) << "No file to read...";
        return false;
    }

    // Read the whole file first; only a file read to its end without a fault
    // is added to the entries held.
    std::vector<std::unique_ptr<ClientReaderProperty>> vecRead;
    // Starts with the ids of earlier loads, so loading the same file again without Clear fails if
    // it names a view.
    QSet<int> setIds;
    for (const ClientReaderProperty* pReader : m_vecReaders) {
        for (int iId : pReader->m_listViewIds)
            setIds.insert(iId);
    }

    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        // The root element is passed over like any other element, without a check of its name.
        if (!xml.isStartElement() || xml.name() != kViews) continue;

        auto pEntry = std::make_unique<ClientReaderProperty>();
        const QXmlStreamAttributes attributes = xml.attributes();
        for (const QXmlStreamAttribute& attr : attributes) {
            const QStringView name = attr.name();
            // Text that is no number gives 0; for Width and Height the test for positive values
            // then leaves the default of -1.
            const int iValue = attr.value().toInt();
            if (name == QLatin1String("Screen")) {
                pEntry->m_iScreen = iValue;
            } else if (name == QLatin1String("ViewType")) {
                pEntry->m_iViewType = iValue;
            } else if (name == QLatin1String("WindowFullScreen")) {
                pEntry->m_bFullScreen = iValue != 0;
            } else if (name == QLatin1String("X")) {
                // With a first screen 1920 wide, X 100 on screen 1 becomes 2020. If X came before
                // Screen, it would be converted for screen 0 and stay 100.
                pEntry->m_iX = ToDesktopX(pEntry->m_iScreen, iValue);
            } else if (name == QLatin1String("Y")) {
                pEntry->m_iY = ClampToScreenY(pEntry->m_iScreen, iValue);
            } else if (name == QLatin1String("Width")) {
                if (iValue > 0) pEntry->m_iWidth = iValue;
            } else if (name == QLatin1String("Height")) {
                if (iValue > 0) pEntry->m_iHeight = iValue;
            }
        }

        // Tells an entry whose closing tag was reached from one cut off by an error; only the
        // former is kept.
        bool bClosed = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement() && xml.name() == kViews) {
                bClosed = true;
                break;
            }
            if (xml.isStartElement() && xml.name() == kView) {
                const QString strText = xml.readElementText();
                // Child elements inside a View also raise an error here. Leaving with bClosed
                // still false ends the outer loop, and the check after it refuses the file.
                if (xml.hasError()) break;
                // Text that is no number counts as id 0, so two such views are refused as a
                // repeat.
                const int iId = strText.toInt();
                if (setIds.contains(iId)) {
                    qCDebug(lcWidgets) << "ClientRestoreMgr::Load: view" << iId << "stands twice in" << strFileName;
                    // The entries read so far belong to vecRead and are freed on return, so
                    // m_vecReaders stays as it was.
                    return false;
                }
                setIds.insert(iId);
                pEntry->m_listViewIds.append(iId);
            }
        }
        if (!bClosed) break;
        vecRead.push_back(std::move(pEntry));
    }
    // An empty or truncated file is caught here as well, since the reader reports a premature end
    // as an error.
    if (xml.hasError()) {
        qCDebug(lcWidgets) << "ClientRestoreMgr::Load:" << strFileName
                           << "is not a readable layout file:" << xml.errorString();
        return false;
    }

    for (auto& pEntry : vecRead)
        m_vecReaders.append(pEntry.release());
    return true;
}

ClientReaderProperty* ClientRestoreMgr::GetReader(int iIndex) const
{
    if (iIndex < 0 || iIndex >= m_vecReaders.size()) return nullptr;
    // The manager keeps ownership; the pointer is valid until Clear or the destructor.
    return m_vecReaders.at(iIndex);
}

ClientReaderProperty* ClientRestoreMgr::GetReaderOnScreen(int iIndex)
{
    ClientReaderProperty* pReader = GetReader(iIndex);
    if (!pReader) return nullptr;
    const int n = CScreenProvider::ScreenCount();
    // Example with widths 1920 and 1280, stored screen 3 and X 100: Load gave 3200 + 100 = 3300,
    // and 3300 - 1280 = 2020 lies 100 into screen 1. Storing the new screen number keeps a second
    // call from shifting the entry again.
    if (n > 0 && pReader->m_iScreen >= n) {
        // Loading placed it just right of the last screen; bring it onto that screen.
        pReader->m_iX = ClampToInt(qint64(pReader->m_iX) - CScreenProvider::ScreenGeometry(n - 1).width());
        pReader->m_iScreen = n - 1;
    }
    return pReader;
}

bool ClientRestoreMgr::HasReadView(int iViewId) const
{
    for (const ClientReaderProperty* pReader : m_vecReaders) {
        if (pReader->m_listViewIds.contains(iViewId)) return true;
    }
    return false;
}

void ClientRestoreMgr::Clear()
{
    qDeleteAll(m_vecReaders);
    // qDeleteAll leaves the deleted pointers in the list, so it has to be emptied as well.
    m_vecReaders.clear();
    qDeleteAll(m_vecWriters);
    m_vecWriters.clear();
}

QPoint ClientRestoreMgr::ToScreenPos(QWidget* pWidget)
{
    if (!pWidget) return QPoint();
    // For a child widget pos() is relative to its parent, so the result is a screen position only
    // for a top-level window.
    const QPoint pos = pWidget->pos();
    const int iScreen = CScreenProvider::ScreenNumberOf(pWidget);
    // Reverses ToDesktopX: desktop x 2020 on screen 1, behind a screen 1920 wide, gives 100. Since
    // the screens stand in one row, y needs no offset.
    return QPoint(ClampToInt(pos.x() - WidthsBefore(iScreen)), pos.y());
}

int ClientRestoreMgr::ToDesktopX(int iScreen, int iX)
{
    const int s = ClampScreen(iScreen);
    const QSize size = RelativeScreenSize(s);
    // On a screen 1920 wide, 1919 stays and 1920 becomes 0. A negative x is kept, and without
    // screens the size is invalid and nothing is checked.
    if (size.isValid() && iX >= size.width()) iX = 0;
    return ClampToInt(iX + WidthsBefore(s));
}

int ClientRestoreMgr::ClampToScreenY(int iScreen, int iY)
{
    const QSize size = RelativeScreenSize(ClampScreen(iScreen));
    if (size.isValid() && iY >= size.height()) iY = 0;
    return iY;
}

QPoint ClientRestoreMgr::ToDesktopPos(int iScreen, const QPoint& pt)
{
    const int s = ClampScreen(iScreen);
    const QSize size = RelativeScreenSize(s);
    QPoint result = pt;
    // Stricter than ToDesktopX and ClampToScreenY: negative values are refused too, and one
    // coordinate outside resets both. On 1920 x 1080 the point (100, 1080) becomes (0, 0).
    if (size.isValid() && !QRect(QPoint(0, 0), size).contains(result)) result = QPoint(0, 0);
    return QPoint(ClampToInt(result.x() + WidthsBefore(s)), result.y());
}
