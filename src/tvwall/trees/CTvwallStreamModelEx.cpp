/*
 * Keeps the tree of wall sources: top rows are groups of streams, matrices, decoders and screen
 * controllers, with streams, signals or big screens below. m_vecGroups runs parallel to the top
 * rows, entry i describing row i, so an insertion or removal must change both and mark the cached
 * stream-group rows stale. Start-up fills the stream groups from the host catalogue, then the
 * matrix groups. Notifications enter through Update, perhaps on another thread; it copies what it
 * needs under m_mutex and has the rows changed on the model's thread. The mutex guards the watch
 * lists, not the rows or groups.
 */
#include "tvwall/trees/CTvwallStreamModelEx.h"

#include "devices/CMatrixManage.h"
#include "foundation/Functional.h"
#include "foundation/patterns/HostStreamObject.h"
#include "tvwall/LogCategory.h"
#include "tvwall/control/CTvwallCtrlCenter.h"
#include "tvwall/control/IHostStreamCatalogue.h"
#include "tvwall/control/TvwallFactory.h"
#include "tvwall/trees/CItemDecoderBigScreen.h"
#include "tvwall/trees/CItemGroup.h"
#include "tvwall/trees/CItemGroup_Decoder.h"
#include "tvwall/trees/CItemGroup_Matrix.h"
#include "tvwall/trees/CItemGroup_Screen.h"
#include "tvwall/trees/CItemMatrixBigScreen.h"
#include "tvwall/trees/CItemMatrixSignal.h"
#include "tvwall/trees/CItemScreenSignal.h"
#include "tvwall/trees/CItemStream.h"
#include "tvwall/trees/CStreamTreeIcons.h"
#include "widgets/CPlainText.h"
#include "widgets/ItemRoles.h"
#include "widgets/PublicControlFunc.h"

#include <QCoreApplication>
#include <QTextCodec>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Host names go through the codec picked by the flag false; CFillText asks for the codec with the
// same flag, so both must change together.
QString HostText(const char* text)
{
    return PublicControlFunc::MultiByteToQString(text, false);
}

template <size_t N>
QString FieldQString(const char (&field)[N])
{
    // A terminated field is read in place; one that fills its bytes is cut at its end.
    if (std::memchr(field, 0, N)) return HostText(field);
    // The temporary from FieldText lives until the end of this statement, long enough for the
    // conversion to read its bytes.
    return HostText(FieldText(field).c_str());
}

// Host texts of one fill as FieldQString gives them, the codec asked once: plain ASCII under UTF-8
// reads as it is.
class CFillText {
public:
    CFillText()
    {
        // No codec counts as UTF-8; 106 is the registered MIB number of UTF-8.
        const QTextCodec* codec = PublicControlFunc::TextCodec(false);
        m_bUtf8 = !codec || codec->mibEnum() == 106;
    }

    // Gives the same text as FieldQString, by a shorter way for plain ASCII. "Lobby" in a 32-byte
    // field has its zero at offset 5, so five bytes are checked and taken over directly. A field
    // without a zero counts all its N bytes.
    template <size_t N>
    QString Of(const char (&field)[N]) const
    {
        const char* end = static_cast<const char*>(std::memchr(field, 0, N));
        const int length = end ? int(end - field) : int(N);
        // The cast to uchar matters where char is signed: byte 0xC3 would read as -61 and pass as
        // ASCII. An empty field has length 0 and takes the general way below.
        if (m_bUtf8 && length > 0 && std::all_of(field, field + length, [](char c) { return uchar(c) < 0x80; }))
            return QString::fromLatin1(field, length);
        return FieldQString(field);
    }

private:
    // Asked once per object, so a CFillText is meant for one fill and does not notice a later
    // change of codec.
    bool m_bUtf8;
};

// Text and tip are set together here for new rows and renamed ones alike; setting only the text
// would leave the old name in the tip.
void SetTextAndTip(QStandardItem* item, const QString& text)
{
    item->setText(text);
    item->setToolTip(CPlainText::ToolTip(text));
}

// What every stream row of the first fill starts from, in the order a row made alone gets it: kind,
// flags, text, tip, off line, picture. Text and tip stand as numbers, so that each row's own strings
// replace them in place.
void MakeStreamPrototype(CItemStream& prototype)
{
    prototype.setData(0, Qt::DisplayRole);
    prototype.setData(0, Qt::ToolTipRole);
    // Rows of the first fill start off line and change only when SetStreamOnline runs for them.
    prototype.setData(false, ItemRoles::StateRole);
    prototype.setIcon(CStreamTreeIcons::Offline());
}

// The stream item of a row, by its type.
CItemStream* StreamItemOf(QStandardItem* item)
{
    // The type check is what makes the static_cast valid: UserType is 1000, so a stream row
    // answers 1005 and a screen signal 1007. A null item gives null.
    return item && item->type() == QStandardItem::UserType + CItemStream::enumKind ? static_cast<CItemStream*>(item)
                                                                                   : nullptr;
}

// Compares with the thread the object lives in. Without an application object there is no event
// loop to queue to, so the caller's thread is taken as the right one.
bool OnGuiThread(const QObject* object)
{
    return !QCoreApplication::instance() || QThread::currentThread() == object->thread();
}

}  // namespace

CTvwallStreamModelEx::CTvwallStreamModelEx(QObject* parent) : QStandardItemModel(parent)
{
    // The column must exist first: setHeaderData refuses a section beyond the column count.
    setColumnCount(1);
    setHeaderData(0, Qt::Horizontal, tr(""));
    // Both signals are emitted on the model's own thread, so these slots run at once, inside the
    // emit.
    connect(this, &CTvwallStreamModelEx::SetStreamOnlineSiganl, this, &CTvwallStreamModelEx::SetStreamOnline);
    connect(this, &CTvwallStreamModelEx::RefreshMatrixSiganl, this, &CTvwallStreamModelEx::OnRefreshMatrixSlot);

    // Stream groups come before matrix groups; AddLoggedInMatrixGroup relies on that when it
    // counts the leading stream entries.
    FillStreamGroups();

    std::vector<Korvane::CHandle<CMatrixDev>> matrices;
    CMatrixManage::GetInstance()->GetAllMatrix(matrices);
    for (const auto& hMatrix : matrices) {
        // A matrix that gets no row must get no entry either, or the later entries would no longer
        // match their rows.
        if (!AddMatrixGroup(hMatrix, rowCount())) continue;
        _tag_struct_Item entry;
        entry.iKind = _tag_struct_Item::enumMatrixGroup;
        entry.hMatrix = hMatrix;
        AppendGroupEntry(entry);
    }
}

CTvwallStreamModelEx::~CTvwallStreamModelEx()
{
    // No notification of another thread reaches a half-destroyed model.
    RemoveAllObservables();
}

// Reads groups and streams from the catalogue, builds each group with its children apart from the
// tree, and only then starts observing. Rows and entries grow in step, while the watches are
// gathered and registered in one batch at the end.
void CTvwallStreamModelEx::FillStreamGroups()
{
    IHostStreamCatalogue* catalogue = IHostStreamCatalogue::Get();
    std::vector<Korvane::tagGroupData> groups;
    catalogue->GetAllGroups(&groups);
    // One entry for all stream groups: its empty handles are shared, not made per group.
    _tag_struct_Item streamEntry;
    streamEntry.iKind = _tag_struct_Item::enumStreamGroup;
    m_vecGroups.reserve(groups.size());
    // Lives on the stack and never joins the tree; the rows take over its data and flags by copy
    // and bring their own ids.
    CItemStream prototype(-1, -1);
    MakeStreamPrototype(prototype);
    const CFillText text;
    std::vector<std::pair<int, int>> rowStreams;
    std::vector<Korvane::tagStreamData> streams;
    QList<QStandardItem*> rows;
    for (const Korvane::tagGroupData& listed : groups) {
        // One question for the group's name and its streams.
        Korvane::tagGroupData group;
        streams.clear();
        // The list may be older than this question: a group the catalogue no longer finds is left
        // out, with neither row nor entry.
        if (listed.iGroupID == -1 || !catalogue->FindGroup(listed.iGroupID, &group, &streams)) continue;
        auto* pGroup = new CItemGroup(listed.iGroupID);
        SetTextAndTip(pGroup, text.Of(group.szGroupName));
        // Drops only the pointers of the previous group; the items belong to that group since
        // insertRows.
        rows.clear();
        rows.reserve(qsizetype(streams.size()));
        for (const Korvane::tagStreamData& stream : streams) {
            // The id -1 marks no stream here, so such a record gets no row and the rows after it
            // move up by one.
            if (stream.iStreamID == -1) continue;
            auto* pItem = new CItemStream(prototype, stream.iStreamID, stream.iStreamWord2);
            SetTextAndTip(pItem, text.Of(stream.szStreamName));
            rows.append(pItem);
        }
        // The group's rows are made before the group joins the tree: one insertion per group.
        if (!rows.isEmpty()) pGroup->insertRows(0, rows);
        // Appending the row and then its entry keeps both at the same index, since both lists have
        // the same length before.
        insertRow(rowCount(), pGroup);
        streamEntry.iGroupID = listed.iGroupID;
        AppendGroupEntry(streamEntry);
        // The pointers in rows are still good: the items now belong to the group in the tree.
        for (QStandardItem* pRow : rows)
            rowStreams.emplace_back(static_cast<CItemStream*>(pRow)->GetStreamID(), listed.iGroupID);
    }
    // The host's objects are asked for once all rows stand, right before they are observed, all in one go:
    // an object handed out before another group was read may be gone by now.
    std::vector<tagWatchEntry> watches;
    std::vector<Korvane::CObservable*> subjects;
    for (const auto& rowStream : rowStreams) {
        // A stream without a host object keeps its row but is not watched, so no notification
        // changes its state.
        if (HostStreamObject* pObject = StreamObjectOf(rowStream.first)) {
            watches.push_back({pObject, rowStream.first, rowStream.second});
            subjects.push_back(pObject);
        }
    }
    {
        // The entries must stand before AddObservables is called: Update looks up the speaking
        // object in them, and an event that came first would find no stream and be lost.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_vecNewStreams.insert(m_vecNewStreams.end(), watches.begin(), watches.end());
        FoldStreamWatches();
    }
    AddObservables(subjects);
    CompactObservables();
}

// ---- Group rows ---------------------------------------------------------------------------------------------------

void CTvwallStreamModelEx::AppendGroupEntry(const _tag_struct_Item& group)
{
    // Call it only after a row was appended at the end of the tree, so that the new entry's index
    // is that row's number.
    m_vecGroups.push_back(group);
    m_bStreamGroupRowsValid = false;
}

// Gives an item that belongs to the caller until it is inserted, or null when the id is -1 or the
// catalogue does not know the group.
CItemGroup* CTvwallStreamModelEx::MakeStreamGroup(int iGroupID)
{
    if (iGroupID == -1) return nullptr;
    Korvane::tagGroupData group;
    if (!IHostStreamCatalogue::Get()->FindGroup(iGroupID, &group, nullptr)) return nullptr;
    auto* pItem = new CItemGroup(iGroupID);
    SetTextAndTip(pItem, FieldQString(group.szGroupName));
    return pItem;
}

// Adds the group row alone, without its streams and without an entry in m_vecGroups; AddGroup
// appends the entry when an item comes back.
QStandardItem* CTvwallStreamModelEx::AddStreamGroup(int iGroupID, int row)
{
    CItemGroup* pItem = MakeStreamGroup(iGroupID);
    if (pItem) insertRow(std::clamp(row, 0, rowCount()), pItem);
    return pItem;
}

// Null has two meanings: the handle is empty or already has a group, or the matrix has no signals
// yet and is only watched. In both cases the caller must add no entry. With an item returned, the
// caller must put an entry at the same row.
QStandardItem* CTvwallStreamModelEx::AddMatrixGroup(const Korvane::CHandle<CMatrixDev>& hMatrix, int row)
{
    if (hMatrix.Empty() || FindMatrixGroupRow(hMatrix) >= 0) return nullptr;
    // Taken as the signal count: below 1 there is nothing to show as a group yet.
    const int signals_ = hMatrix->GetAbilityByte20();
    qCDebug(lcTvwall, "[Vistrel]CTvwallStreamModelEx::AddMatrixGroup signal count %d", signals_);
    if (signals_ < 1) {
        // Its signals are read at its first login, which adds the group then.
        WatchMatrix(hMatrix);
        return nullptr;
    }
    auto* pItem = new CItemGroup_Matrix(hMatrix);
    SetTextAndTip(pItem, FieldQString(hMatrix->GetMatrixInfo().szMatrixName));
    insertRow(std::clamp(row, 0, rowCount()), pItem);
    WatchMatrix(hMatrix);
    return pItem;
}

// Finds the row that keeps the order of the manager's list. With three stream groups and matrices
// A, B and C, where A stands in row 3 and B has no group, a login of C starts at 3, rises to 4 for
// A, stays 4 for B and puts C in row 4.
void CTvwallStreamModelEx::AddLoggedInMatrixGroup(const Korvane::CHandle<CMatrixDev>& hMatrix)
{
    // After the stream groups and the groups of the matrices listed before it, as at start-up.
    int row = 0;
    // Counts only the unbroken run of stream groups at the front; stream groups added later,
    // behind other kinds, do not push the row on.
    while (row < int(m_vecGroups.size()) && m_vecGroups[size_t(row)].iKind == _tag_struct_Item::enumStreamGroup)
        ++row;
    std::vector<Korvane::CHandle<CMatrixDev>> matrices;
    CMatrixManage::GetInstance()->GetAllMatrix(matrices);
    for (const Korvane::CHandle<CMatrixDev>& hListed : matrices) {
        if (hListed == hMatrix) break;
        // A listed matrix without a group gives -1 + 1 = 0, which max ignores.
        row = std::max(row, FindMatrixGroupRow(hListed) + 1);
    }
    if (!AddMatrixGroup(hMatrix, row)) return;
    _tag_struct_Item entry;
    entry.iKind = _tag_struct_Item::enumMatrixGroup;
    entry.hMatrix = hMatrix;
    // The entry goes in at the index of the new row, so all entries behind it shift by one just as
    // the rows did.
    m_vecGroups.insert(m_vecGroups.begin() + row, entry);
    // Stream groups behind the new row have moved too, and the cached row numbers would point one
    // row too high.
    m_bStreamGroupRowsValid = false;
}

// Makes an empty group; its big screens come later through AddDecoderBigScreen. As with the other
// kinds, the caller adds the entry in m_vecGroups.
QStandardItem* CTvwallStreamModelEx::AddDecoderGroup(const HDecoder& hDecoder, int row)
{
    if (hDecoder.Empty() || FindDecoderGroupRow(hDecoder) >= 0) return nullptr;
    auto* pItem = new CItemGroup_Decoder(hDecoder);
    SetTextAndTip(pItem, FieldQString(hDecoder->GetDecoderData().szName));
    insertRow(std::clamp(row, 0, rowCount()), pItem);
    return pItem;
}

QStandardItem* CTvwallStreamModelEx::AddScreenGroup(const Korvane::CHandle<Korvane::CScreenCtrl>& hScreenCtrl, int row)
{
    if (hScreenCtrl.Empty() || hScreenCtrl == m_hLastScreenCtrl || FindScreenGroupRow(hScreenCtrl) >= 0) return nullptr;
    // A group whose controller went (its server read its controllers anew, or went itself) can be
    // neither found nor removed: the new group takes its place.
    for (int i = int(m_vecGroups.size()) - 1; i >= 0; --i) {
        // The reference dies with the erase inside RemoveGroupRow, so it must not be used after
        // that call.
        const _tag_struct_Item& entry = m_vecGroups[size_t(i)];
        if (entry.iKind == _tag_struct_Item::enumScreenGroup && entry.hScreenCtrl.Empty()) RemoveGroupRow(i);
    }
    auto* pItem = new CItemGroup_Screen(hScreenCtrl);
    SetTextAndTip(pItem, FieldQString(hScreenCtrl->GetScreenCtrlData().szName));
    const std::vector<Korvane::tagScreenCtrlSignal> signalList = hScreenCtrl->GetSignals();
    // The position in the controller's signal list becomes the signal's index; the rows are
    // appended in the same order, so row and index agree.
    for (size_t i = 0; i < signalList.size(); ++i) {
        auto* pSignal = new CItemScreenSignal(int(i), hScreenCtrl->GetScreenCtrlID());
        SetTextAndTip(pSignal, QStringLiteral("%1").arg(FieldQString(signalList[i].szSignalName)));
        pItem->appendRow(pSignal);
    }
    // The row was asked for before the groups of vanished controllers were removed. If AddGroup
    // passed 5 and two groups went, the clamp brings it down to 3, the new end, where AddGroup
    // then appends the entry.
    insertRow(std::clamp(row, 0, rowCount()), pItem);
    m_hLastScreenCtrl = hScreenCtrl;
    return pItem;
}

// Returns false only for an unknown kind; true does not tell that a row was added. A known group
// that is refused, such as one already there, also gives true but leaves no entry.
bool CTvwallStreamModelEx::AddGroup(const _tag_struct_Item& group)
{
    QStandardItem* pItem = nullptr;
    switch (group.iKind) {
        case _tag_struct_Item::enumStreamGroup:
            pItem = AddStreamGroup(group.iGroupID, rowCount());
            break;
        case _tag_struct_Item::enumMatrixGroup:
            pItem = AddMatrixGroup(group.hMatrix, rowCount());
            break;
        case _tag_struct_Item::enumDecoderGroup:
            pItem = AddDecoderGroup(group.hDecoder, rowCount());
            break;
        case _tag_struct_Item::enumScreenGroup:
            pItem = AddScreenGroup(group.hScreenCtrl, rowCount());
            break;
        default:
            return false;
    }
    if (pItem) AppendGroupEntry(group);
    return true;
}

// Stream groups are told apart by id, the other kinds by handle; only the field that belongs to
// the kind is looked at. The result is both the index in m_vecGroups and the row, or -1.
int CTvwallStreamModelEx::FindGroupRow(const _tag_struct_Item& group) const
{
    switch (group.iKind) {
        case _tag_struct_Item::enumStreamGroup:
            return FindStreamGroupRow(group.iGroupID);
        case _tag_struct_Item::enumMatrixGroup:
            return FindMatrixGroupRow(group.hMatrix);
        case _tag_struct_Item::enumDecoderGroup:
            return FindDecoderGroupRow(group.hDecoder);
        case _tag_struct_Item::enumScreenGroup:
            return FindScreenGroupRow(group.hScreenCtrl);
        default:
            return -1;
    }
}

// Takes row and entry away together and stops watching a matrix. A row out of range, such as the
// -1 of a failed search, does nothing.
void CTvwallStreamModelEx::RemoveGroupRow(int row)
{
    if (row < 0 || row >= int(m_vecGroups.size())) return;
    // A copy, because the erase below destroys the entry while its handle is still needed to end
    // the watch.
    const _tag_struct_Item entry = m_vecGroups[size_t(row)];
    // Deletes the group's item with all its children. Watches of streams stay behind; their later
    // events find no row and are passed over.
    removeRow(row);
    m_vecGroups.erase(m_vecGroups.begin() + row);
    m_bStreamGroupRowsValid = false;
    if (entry.iKind == _tag_struct_Item::enumMatrixGroup) UnwatchMatrix(entry.hMatrix);
}

// Returns false only when no kind is given; a group that is not in the tree still counts as done.
bool CTvwallStreamModelEx::RemoveGroup(const _tag_struct_Item& group)
{
    if (group.iKind == _tag_struct_Item::enumNone) return false;
    RemoveGroupRow(FindGroupRow(group));
    return true;
}

// Reads the name again from the catalogue or the device and sets it on the existing row; children
// and entry stay as they are. False means the group has no row, while an unchanged name still
// gives true.
bool CTvwallStreamModelEx::ModifyGroup(const _tag_struct_Item& group)
{
    const int row = FindGroupRow(group);
    QStandardItem* pItem = row >= 0 ? item(row, 0) : nullptr;
    if (!pItem) return false;
    switch (group.iKind) {
        case _tag_struct_Item::enumStreamGroup: {
            Korvane::tagGroupData data;
            // Decoded as when the group was added.
            if (IHostStreamCatalogue::Get()->FindGroup(group.iGroupID, &data, nullptr))
                SetTextAndTip(pItem, FieldQString(data.szGroupName));
            break;
        }
        case _tag_struct_Item::enumMatrixGroup:
            if (!group.hMatrix.Empty()) SetTextAndTip(pItem, FieldQString(group.hMatrix->GetMatrixInfo().szMatrixName));
            break;
        case _tag_struct_Item::enumDecoderGroup:
            if (!group.hDecoder.Empty()) SetTextAndTip(pItem, FieldQString(group.hDecoder->GetDecoderData().szName));
            break;
        case _tag_struct_Item::enumScreenGroup:
            if (!group.hScreenCtrl.Empty())
                SetTextAndTip(pItem, FieldQString(group.hScreenCtrl->GetScreenCtrlData().szName));
            break;
        default:
            break;
    }
    return true;
}

// ---- Streams ------------------------------------------------------------------------------------------------------

CItemStream* CTvwallStreamModelEx::AddStreamItem(int iStreamID, int iStreamIndex, int iPos,
                                                 const QModelIndex& groupIndex, bool bOnline)
{
    if (!groupIndex.isValid()) return nullptr;
    // An index of another kind of row makes the cast null, which the overload below refuses.
    return AddStreamItem(iStreamID, iStreamIndex, iPos, dynamic_cast<CItemGroup*>(itemFromIndex(groupIndex)), bOnline,
                         true);
}

// Makes one row from the catalogue's current name and puts it at iPos in the group. Position -1 is
// refused, while one past the end is clamped: position 9 in a group of four rows becomes row 4.
// The caller gives the on-line state and says whether the stream is to be observed.
CItemStream* CTvwallStreamModelEx::AddStreamItem(int iStreamID, int iStreamIndex, int iPos, CItemGroup* pGroup,
                                                 bool bOnline, bool bWatch)
{
    if (iStreamID == -1 || iPos == -1 || !pGroup) return nullptr;
    Korvane::tagGroupData group;
    Korvane::tagStreamData stream;
    if (!IHostStreamCatalogue::Get()->FindGroupAndStream(iStreamID, &group, &stream)) return nullptr;
    auto* pItem = new CItemStream(iStreamID, iStreamIndex);
    SetTextAndTip(pItem, FieldQString(stream.szStreamName));
    // The state is stored as well as shown, since SetStreamPlaying and ClearPlayingState decide by
    // StateRole and not by the picture.
    pItem->setData(bOnline, ItemRoles::StateRole);
    pItem->setIcon(bOnline ? CStreamTreeIcons::Online() : CStreamTreeIcons::Offline());
    pGroup->insertRow(std::clamp(iPos, 0, pGroup->rowCount()), pItem);
    // Observed only once its row stands.
    if (bWatch) WatchStream(iStreamID, pGroup->GetGroupID());
    return pItem;
}

// Asks the catalogue anew each time instead of keeping pointers; null when the stream has no
// object or it is of another class.
HostStreamObject* CTvwallStreamModelEx::StreamObjectOf(int iStreamID)
{
    Korvane::CObservable* pObject = nullptr;
    if (!IHostStreamCatalogue::Get()->GetStreamHandle(iStreamID, &pObject) || !pObject) return nullptr;
    // Only the host's stream objects tell their event.
    return dynamic_cast<HostStreamObject*>(pObject);
}

void CTvwallStreamModelEx::WatchStream(int iStreamID, int iGroupID)
{
    HostStreamObject* pStream = StreamObjectOf(iStreamID);
    if (!pStream) return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Only queued here; FoldStreamWatches sorts it in before the next lookup. The entry
        // precedes AddObservable so that the first event already finds its stream.
        m_vecNewStreams.push_back({pStream, iStreamID, iGroupID});
    }
    AddObservable(pStream);
}

// Binary search, so m_vecStreams must be sorted by object address. It gives the first entry not
// below the address, which may be the end or another object; callers must compare pObject before
// using it. Call it with m_mutex held.
std::vector<CTvwallStreamModelEx::tagWatchEntry>::iterator CTvwallStreamModelEx::WatchEntryOf(
    const HostStreamObject* pObject)
{
    return std::lower_bound(m_vecStreams.begin(), m_vecStreams.end(), pObject,
                            [](const tagWatchEntry& entry, const HostStreamObject* p) { return entry.pObject < p; });
}

// Merges the waiting watches into the sorted list; the caller holds m_mutex. An object has one
// entry with its first group, and its other groups stand in m_mapMoreGroups. If stream 12 is added
// for groups 3 and 5, the entry holds 12 and 3 and the map holds 5; adding group 5 again changes
// nothing.
void CTvwallStreamModelEx::FoldStreamWatches()
{
    if (m_vecNewStreams.empty()) return;
    // The sort is stable so that watches of one object keep their order of arrival, which decides
    // whether a group becomes the first or an additional one.
    std::stable_sort(m_vecNewStreams.begin(), m_vecNewStreams.end(),
                     [](const tagWatchEntry& a, const tagWatchEntry& b) { return a.pObject < b.pObject; });
    // Room for the first large batch at once. With an empty list and sorted input, the inserts
    // below all land at the end.
    if (m_vecStreams.empty()) m_vecStreams.reserve(m_vecNewStreams.size());
    for (const tagWatchEntry& added : m_vecNewStreams) {
        auto it = WatchEntryOf(added.pObject);
        if (it == m_vecStreams.end() || it->pObject != added.pObject)
            it = m_vecStreams.insert(it, {added.pObject, 0, 0});
        if (it->iStreamID != added.iStreamID) {
            // A new object, or one made anew at the address of another.
            it->iStreamID = added.iStreamID;
            it->iGroupID = added.iGroupID;
            // The additional groups belonged to the stream that was at this address before and
            // would send events to the wrong rows.
            m_mapMoreGroups.erase(added.pObject);
        } else if (it->iGroupID != added.iGroupID) {
            std::vector<int>& more = m_mapMoreGroups[added.pObject];
            // A stream added again to the same group must not have its events handled twice.
            if (std::find(more.begin(), more.end(), added.iGroupID) == more.end()) more.push_back(added.iGroupID);
        }
    }
    m_vecNewStreams.clear();
    m_vecNewStreams.shrink_to_fit();
}

// Adds no row: it reads the name of the stream at this position and sets it on the row already
// there. False when the catalogue or the tree has nothing at the position.
bool CTvwallStreamModelEx::AddStream(int iGroupID, int iStreamPos)
{
    Korvane::tagStreamData stream;
    if (!IHostStreamCatalogue::Get()->GetStream(iGroupID, iStreamPos, &stream)) return false;
    const int row = FindStreamGroupRow(iGroupID);
    QStandardItem* pGroup = row >= 0 ? item(row, 0) : nullptr;
    QStandardItem* pChild = pGroup ? pGroup->child(iStreamPos) : nullptr;
    if (!pChild) return false;
    SetTextAndTip(pChild, FieldQString(stream.szStreamName));
    return true;
}

// Puts the catalogue's stream at this position into the tree as a new row, shown as on line from
// the start, and watches it.
bool CTvwallStreamModelEx::AddStreamToGroup(int iGroupID, int iStreamPos)
{
    if (iGroupID == -1 || iStreamPos < 0) return false;
    const int row = FindStreamGroupRow(iGroupID);
    if (row < 0) return false;
    Korvane::tagStreamData stream;
    if (!IHostStreamCatalogue::Get()->GetStream(iGroupID, iStreamPos, &stream)) return false;
    return AddStreamItem(stream.iStreamID, stream.iStreamWord2, iStreamPos, index(row, 0), true) != nullptr;
}

// Takes only the row away; the watch stays, and HandleStreamEvent skips a group in which the
// stream has no row. Returns true even when nothing was found.
bool CTvwallStreamModelEx::RemoveStream(int iGroupID, int iStreamID)
{
    const int row = FindStreamGroupRow(iGroupID);
    const int pos = FindStreamRow(iGroupID, iStreamID);
    if (row >= 0 && pos >= 0) item(row, 0)->removeRow(pos);
    return true;
}

// Searches the children in order and gives the position of the first row with this stream, or -1.
int CTvwallStreamModelEx::FindStreamRow(int iGroupID, int iStreamID) const
{
    const int row = FindStreamGroupRow(iGroupID);
    QStandardItem* pGroup = row >= 0 ? item(row, 0) : nullptr;
    if (!pGroup) return -1;
    for (int i = 0; i < pGroup->rowCount(); ++i) {
        CItemStream* pStream = StreamItemOf(pGroup->child(i));
        if (pStream && pStream->GetStreamID() == iStreamID) return i;
    }
    return -1;
}

// Reads the two lists as pairs, group id and row position, and shows the playing picture there.
// Rows that are off line or missing are passed over, and rows not named keep their picture, so
// ClearPlayingState has to run first when the set changes.
bool CTvwallStreamModelEx::SetStreamPlaying(std::vector<unsigned int> vechGroup, std::vector<int> vecStreamIndex)
{
    Q_ASSERT_X(vechGroup.size() == vecStreamIndex.size(), "CTvwallStreamModelEx::SetStreamPlaying",
               "vechGroup.size() == vecStreamIndex.size()");
    // Where asserts are compiled out, lists of unequal length are read only as far as the shorter
    // one: three groups with two positions give two pairs.
    const size_t count = std::min(vechGroup.size(), vecStreamIndex.size());
    for (size_t i = 0; i < count; ++i) {
        const int row = FindStreamGroupRow(int(vechGroup[i]));
        QStandardItem* pGroup = row >= 0 ? item(row, 0) : nullptr;
        QStandardItem* pChild = pGroup && vecStreamIndex[i] >= 0 ? pGroup->child(vecStreamIndex[i]) : nullptr;
        if (pChild && pChild->data(ItemRoles::StateRole).toBool()) pChild->setIcon(CStreamTreeIcons::Playing());
    }
    return true;
}

// Gives all on-line stream rows the on-line picture, whether they were playing or not; off-line
// rows keep theirs.
bool CTvwallStreamModelEx::ClearPlayingState()
{
    for (size_t row = 0; row < m_vecGroups.size(); ++row) {
        if (m_vecGroups[row].iKind != _tag_struct_Item::enumStreamGroup) continue;
        QStandardItem* pGroup = item(int(row), 0);
        if (!pGroup) continue;
        for (int i = 0; i < pGroup->rowCount(); ++i) {
            QStandardItem* pChild = pGroup->child(i);
            if (pChild->data(ItemRoles::StateRole).toBool()) pChild->setIcon(CStreamTreeIcons::Online());
        }
    }
    return true;
}

// Handles one row by group id and position. The on-line picture also replaces a playing one, so a
// stream still on the wall shows as playing again only after the next SetStreamPlaying.
void CTvwallStreamModelEx::SetStreamOnline(unsigned int vechGroup, int vecStreamIndex, bool bOnline)
{
    const int row = FindStreamGroupRow(int(vechGroup));
    QStandardItem* pGroup = row >= 0 ? item(row, 0) : nullptr;
    QStandardItem* pChild = pGroup && vecStreamIndex >= 0 ? pGroup->child(vecStreamIndex) : nullptr;
    if (!pChild) return;
    pChild->setData(bOnline, ItemRoles::StateRole);
    pChild->setIcon(bOnline ? CStreamTreeIcons::Online() : CStreamTreeIcons::Offline());
    qCDebug(lcTvwall, "[Vistrel]CTvwallStreamModelEx::SetStreamOnline %d====nGroupIndex %d===StreamIndex %d",
            bOnline ? 1 : 0, row, vecStreamIndex);
}

// Changes no row; it only has the catalogue fill in the stream's data. The result is true even if
// the stream is unknown.
bool CTvwallStreamModelEx::OnAlarmStream(int iStreamID, Korvane::tagStreamData* pStream)
{
    Korvane::tagGroupData group;
    IHostStreamCatalogue::Get()->FindGroupAndStream(iStreamID, &group, pStream);
    return true;
}

// Appends one pair per group that holds the stream, at matching places in both lists, as
// SetStreamPlaying takes them. Stream 12 at row 4 of group 3 and row 0 of group 5 adds 3, 5 and 4,
// 0. The lists are not emptied first.
void CTvwallStreamModelEx::FindStreamInGroups(int iStreamID, std::vector<unsigned int>& vecGroups,
                                              std::vector<int>& vecPositions) const
{
    for (size_t row = 0; row < m_vecGroups.size(); ++row) {
        if (m_vecGroups[row].iKind != _tag_struct_Item::enumStreamGroup) continue;
        QStandardItem* pGroup = item(int(row), 0);
        if (!pGroup) return;
        for (int i = 0; i < pGroup->rowCount(); ++i) {
            CItemStream* pStream = StreamItemOf(pGroup->child(i));
            if (pStream && pStream->GetStreamID() == iStreamID) {
                vecGroups.push_back(static_cast<unsigned int>(m_vecGroups[row].iGroupID));
                vecPositions.push_back(i);
                // One hit per group is enough; the search goes on with the next group.
                break;
            }
        }
    }
}

// Gives the kind stored under KindRole; an item without one reads as 0 and still returns true.
bool CTvwallStreamModelEx::GetItemType(const QModelIndex& index, int* pType) const
{
    QStandardItem* pItem = index.isValid() ? itemFromIndex(index) : nullptr;
    if (!pItem || !pType) return false;
    *pType = pItem->data(ItemRoles::KindRole).toInt();
    return true;
}

// ---- Signals and big screens --------------------------------------------------------------------------------------

QStandardItem* CTvwallStreamModelEx::AddMatrixSignal(int iSignalIndex, const QModelIndex& matrixGroup)
{
    // An invalid index, or a row that is not a matrix group, ends as null here and is refused
    // below.
    auto* pGroup = dynamic_cast<CItemGroup_Matrix*>(matrixGroup.isValid() ? itemFromIndex(matrixGroup) : nullptr);
    if (!pGroup) return nullptr;
    auto* pItem = new CItemMatrixSignal(iSignalIndex);
    // Keeps signals in the order of their index when they are added in turn; index 5 in a group of
    // two rows is clamped to row 2.
    pGroup->insertRow(std::clamp(iSignalIndex, 0, pGroup->rowCount()), pItem);
    return pItem;
}

QStandardItem* CTvwallStreamModelEx::AddMatrixBigScreen(int iBigScreenID, const QModelIndex& matrixGroup,
                                                        const char* pszName)
{
    auto* pGroup = dynamic_cast<CItemGroup_Matrix*>(matrixGroup.isValid() ? itemFromIndex(matrixGroup) : nullptr);
    if (!pGroup) return nullptr;
    auto* pItem = new CItemMatrixBigScreen(iBigScreenID);
    // Names given by callers are read as UTF-8, not with the host codec; a null name becomes an
    // empty text.
    SetTextAndTip(pItem, QString::fromUtf8(pszName ? pszName : ""));
    pGroup->appendRow(pItem);
    return pItem;
}

QStandardItem* CTvwallStreamModelEx::AddDecoderBigScreen(int iBigScreenID, const QModelIndex& decoderGroup,
                                                         const char* pszName)
{
    auto* pGroup = dynamic_cast<CItemGroup_Decoder*>(decoderGroup.isValid() ? itemFromIndex(decoderGroup) : nullptr);
    if (!pGroup) return nullptr;
    auto* pItem = new CItemDecoderBigScreen(iBigScreenID);
    SetTextAndTip(pItem, QString::fromUtf8(pszName ? pszName : ""));
    pGroup->appendRow(pItem);
    return pItem;
}

// Looks for the screen among the group's children, which also hold signals, hence the cast in the
// loop. Returns true whether or not it was there.
bool CTvwallStreamModelEx::RemoveMatrixBigScreen(const Korvane::CHandle<CMatrixDev>& hMatrix, int iBigScreenID)
{
    const int row = FindMatrixGroupRow(hMatrix);
    QStandardItem* pGroup = row >= 0 ? item(row, 0) : nullptr;
    for (int i = 0; pGroup && i < pGroup->rowCount(); ++i) {
        auto* pScreen = dynamic_cast<CItemMatrixBigScreen*>(pGroup->child(i));
        if (pScreen && pScreen->GetBigScreenID() == iBigScreenID) {
            pGroup->removeRow(i);
            // Leaves at once: the removal has shifted the rows behind it, and one row per call is
            // enough.
            break;
        }
    }
    return true;
}

bool CTvwallStreamModelEx::RemoveDecoderBigScreen(const HDecoder& hDecoder, int iBigScreenID)
{
    const int row = FindDecoderGroupRow(hDecoder);
    QStandardItem* pGroup = row >= 0 ? item(row, 0) : nullptr;
    for (int i = 0; pGroup && i < pGroup->rowCount(); ++i) {
        auto* pScreen = dynamic_cast<CItemDecoderBigScreen*>(pGroup->child(i));
        if (pScreen && pScreen->GetBigScreenID() == iBigScreenID) {
            pGroup->removeRow(i);
            break;
        }
    }
    return true;
}

// Empties a group but keeps its row and entry, so the rows of other groups do not move. The -1 of
// a failed search does nothing.
void CTvwallStreamModelEx::ClearGroupChildren(int row)
{
    QStandardItem* pGroup = row >= 0 ? item(row, 0) : nullptr;
    if (pGroup && pGroup->rowCount() > 0) pGroup->removeRows(0, pGroup->rowCount());
}

bool CTvwallStreamModelEx::ClearMatrixGroup(const Korvane::CHandle<CMatrixDev>& hMatrix)
{
    ClearGroupChildren(FindMatrixGroupRow(hMatrix));
    return true;
}

bool CTvwallStreamModelEx::ClearDecoderGroup(const HDecoder& hDecoder)
{
    ClearGroupChildren(FindDecoderGroupRow(hDecoder));
    return true;
}

// ---- Lookups ------------------------------------------------------------------------------------------------------

int CTvwallStreamModelEx::FindStreamGroupRow(int iGroupID) const
{
    // This lookup may rebuild the cache even though the method is const, and no lock guards it, so
    // it belongs on the model's thread.
    if (iGroupID == -1) return -1;
    // The rows of the stream groups by id, made again after the group list changed.
    if (!m_bStreamGroupRowsValid) {
        m_mapStreamGroupRows.clear();
        for (size_t i = 0; i < m_vecGroups.size(); ++i) {
            // For an id listed twice emplace keeps the first row, as a search from the front
            // would.
            if (m_vecGroups[i].iKind == _tag_struct_Item::enumStreamGroup)
                m_mapStreamGroupRows.emplace(m_vecGroups[i].iGroupID, int(i));
        }
        m_bStreamGroupRowsValid = true;
    }
    auto it = m_mapStreamGroupRows.find(iGroupID);
    return it == m_mapStreamGroupRows.end() ? -1 : it->second;
}

// Gives -1 for an empty handle even if an entry still holds one; HandleMatrixEvent therefore
// searches by itself for a matrix that is gone.
int CTvwallStreamModelEx::FindMatrixGroupRow(const Korvane::CHandle<CMatrixDev>& hMatrix) const
{
    if (hMatrix.Empty()) return -1;
    for (size_t i = 0; i < m_vecGroups.size(); ++i) {
        if (m_vecGroups[i].iKind == _tag_struct_Item::enumMatrixGroup && m_vecGroups[i].hMatrix == hMatrix)
            return int(i);
    }
    return -1;
}

int CTvwallStreamModelEx::FindDecoderGroupRow(const HDecoder& hDecoder) const
{
    if (hDecoder.Empty()) return -1;
    for (size_t i = 0; i < m_vecGroups.size(); ++i) {
        if (m_vecGroups[i].iKind == _tag_struct_Item::enumDecoderGroup && m_vecGroups[i].hDecoder == hDecoder)
            return int(i);
    }
    return -1;
}

// An entry whose controller went cannot be reached from here; AddScreenGroup clears such entries
// out.
int CTvwallStreamModelEx::FindScreenGroupRow(const Korvane::CHandle<Korvane::CScreenCtrl>& hScreenCtrl) const
{
    if (hScreenCtrl.Empty()) return -1;
    for (size_t i = 0; i < m_vecGroups.size(); ++i) {
        if (m_vecGroups[i].iKind == _tag_struct_Item::enumScreenGroup && m_vecGroups[i].hScreenCtrl == hScreenCtrl)
            return int(i);
    }
    return -1;
}

// A row out of range and a row of another kind both give -1, the id that the stream methods
// refuse.
int CTvwallStreamModelEx::GetGroupIDAt(int row) const
{
    if (row < 0 || row >= int(m_vecGroups.size())) return -1;
    const _tag_struct_Item& entry = m_vecGroups[size_t(row)];
    return entry.iKind == _tag_struct_Item::enumStreamGroup ? entry.iGroupID : -1;
}

// Like the two getters below, gives an empty handle when the row is out of range or of another
// kind, so callers must test it before use.
Korvane::CHandle<CMatrixDev> CTvwallStreamModelEx::GetMatrixAt(int row) const
{
    if (row < 0 || row >= int(m_vecGroups.size())) return Korvane::CHandle<CMatrixDev>();
    const _tag_struct_Item& entry = m_vecGroups[size_t(row)];
    return entry.iKind == _tag_struct_Item::enumMatrixGroup ? entry.hMatrix : Korvane::CHandle<CMatrixDev>();
}

HDecoder CTvwallStreamModelEx::GetDecoderAt(int row) const
{
    if (row < 0 || row >= int(m_vecGroups.size())) return HDecoder();
    const _tag_struct_Item& entry = m_vecGroups[size_t(row)];
    return entry.iKind == _tag_struct_Item::enumDecoderGroup ? entry.hDecoder : HDecoder();
}

Korvane::CHandle<Korvane::CScreenCtrl> CTvwallStreamModelEx::GetScreenCtrlAt(int row) const
{
    if (row < 0 || row >= int(m_vecGroups.size())) return Korvane::CHandle<Korvane::CScreenCtrl>();
    const _tag_struct_Item& entry = m_vecGroups[size_t(row)];
    return entry.iKind == _tag_struct_Item::enumScreenGroup ? entry.hScreenCtrl
                                                            : Korvane::CHandle<Korvane::CScreenCtrl>();
}

int CTvwallStreamModelEx::GetGroupCount() const
{
    return int(m_vecGroups.size());
}

QModelIndex CTvwallStreamModelEx::GetStreamIndex(int iGroupID, int iStreamPos) const
{
    const int row = FindStreamGroupRow(iGroupID);
    if (row < 0 || iStreamPos < 0) return QModelIndex();
    // A position past the last stream gives an invalid index as well, since index() checks the
    // range.
    return index(iStreamPos, 0, index(row, 0));
}

// The data come from the catalogue and not from the row; the tree is asked only whether it shows
// the group.
bool CTvwallStreamModelEx::GetStreamData(int iGroupID, int iStreamPos, Korvane::tagStreamData* pStream) const
{
    if (FindStreamGroupRow(iGroupID) < 0) return false;
    return IHostStreamCatalogue::Get()->GetStream(iGroupID, iStreamPos, pStream);
}

// ---- Events -------------------------------------------------------------------------------------------------------

void CTvwallStreamModelEx::WatchMatrix(const Korvane::CHandle<CMatrixDev>& hMatrix)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const tagMatrixWatch& watch : m_vecMatrices) {
            // A matrix without signals is watched at start-up and comes here again at its login;
            // it must not be registered twice.
            if (watch.hMatrix == hMatrix) return;
        }
        // The number is stored beside the handle because an event can still need it when the
        // handle has become empty.
        m_vecMatrices.push_back({hMatrix, hMatrix->GetMatrixLsh()});
    }
    AddObservable(hMatrix.GetLinkKey());
}

void CTvwallStreamModelEx::UnwatchMatrix(const Korvane::CHandle<CMatrixDev>& hMatrix)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = std::find_if(m_vecMatrices.begin(), m_vecMatrices.end(),
                               [&hMatrix](const tagMatrixWatch& watch) { return watch.hMatrix == hMatrix; });
        // A second call for the same matrix ends here, so RemoveObservable runs only for a matrix
        // that was on the list.
        if (it == m_vecMatrices.end()) return;
        m_vecMatrices.erase(it);
    }
    RemoveObservable(hMatrix.GetLinkKey());
}

// Runs on the thread of the notifying object. It finds out who speaks and what happened, copies
// that under the lock, and calls the handlers directly on the model's thread or queues them to it.
// The handlers touch rows, m_vecGroups and the row cache, which no lock guards.
void CTvwallStreamModelEx::Update()
{
    // A host stream object tells its event on its own thread; which stream it is comes from the watch list.
    if (HostStreamObject* pStream = HostStreamObject::NotifyingObject()) {
        const int event = pStream->GetNotifyType();
        // The id -1 stays if the object is not on the list, and the event is then dropped below.
        tagStreamWatch watch{-1, -1, {}};
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Watches added since the last notification are still unsorted and would be missed by
            // the search.
            FoldStreamWatches();
            auto it = WatchEntryOf(pStream);
            if (it != m_vecStreams.end() && it->pObject == pStream) {
                watch.iStreamID = it->iStreamID;
                watch.iGroupID = it->iGroupID;
                auto more = m_mapMoreGroups.find(pStream);
                // The groups are copied too, because the map may change once the lock is released.
                if (more != m_mapMoreGroups.end()) watch.vecMoreGroups = more->second;
            }
        }
        if (watch.iStreamID != -1 &&
            (event == HostStreamObject::enumOnline || event == HostStreamObject::enumOffline)) {
            const bool online = event == HostStreamObject::enumOnline;
            if (OnGuiThread(this)) {
                HandleStreamEvent(watch, online);
            } else {
                // The lambda carries its own copy of the watch and never touches the stream
                // object, which may be gone when it runs.
                QMetaObject::invokeMethod(
                    this, [this, watch, online] { HandleStreamEvent(watch, online); }, Qt::QueuedConnection);
            }
        }
        // The stream is the one speaking: a matrix whose event word is set belongs to a notification
        // of its own, perhaps on another thread, which reaches the model by itself.
        return;
    }

    // Events are collected under the lock and handled after it: the handlers can reach WatchMatrix
    // and UnwatchMatrix, which lock the same mutex, and a std::mutex locked twice by one thread
    // would hang.
    std::vector<std::pair<tagMatrixWatch, int>> events;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const tagMatrixWatch& watch : m_vecMatrices) {
            if (watch.hMatrix.Empty()) continue;
            const int event = watch.hMatrix->GetNotifyType();
            // A matrix whose event word is 0 has nothing to tell; several others can be picked up
            // in one call.
            if (event != 0) events.emplace_back(watch, event);
        }
    }
    for (const auto& event : events) {
        if (OnGuiThread(this)) {
            HandleMatrixEvent(event.first.hMatrix, event.first.iMatrixLsh, event.second);
        } else {
            // Copies handle, number and event, so the queued call does not depend on the watch
            // list or on the event word, which may have changed by then.
            QMetaObject::invokeMethod(
                this, [this, event] { HandleMatrixEvent(event.first.hMatrix, event.first.iMatrixLsh, event.second); },
                Qt::QueuedConnection);
        }
    }
}

// Visits the first group and then the additional ones: with group 3 and the further groups 5 and
// 8, g runs from 0 to 2 and gives 3, 5, 8. Positions are looked up now, not when the event was
// raised, since rows may have moved while the call was queued.
void CTvwallStreamModelEx::HandleStreamEvent(const tagStreamWatch& watch, bool bOnline)
{
    const int iStreamID = watch.iStreamID;
    for (size_t g = 0; g <= watch.vecMoreGroups.size(); ++g) {
        const int groupId = g == 0 ? watch.iGroupID : watch.vecMoreGroups[g - 1];
        const int pos = FindStreamRow(groupId, iStreamID);
        if (pos < 0) continue;
        if (bOnline) {
            // A position found above proves that the group row and the child exist, so neither
            // needs a test.
            qCDebug(lcTvwall, "[Vistrel]CTvwallStreamModelEx::Update====GroupLSH %d===StreamIndex %d=====%s", groupId,
                    pos, qPrintable(item(FindStreamGroupRow(groupId), 0)->child(pos)->text()));
        }
        // The constructor has connected this signal to SetStreamOnline, which changes the row
        // before the emit returns.
        emit SetStreamOnlineSiganl(static_cast<unsigned int>(groupId), pos, bOnline);
    }
}

void CTvwallStreamModelEx::OnRefreshMatrixSlot(int iMatrixLsh, int iRefreshType)
{
    (void)iRefreshType;
    TvwallFactory::GetInstance()->OnMatrixRefresh(iMatrixLsh, 0);
}

// The row is found once, before anything changes; after a branch has added or removed a group it
// no longer fits. It is -1 for a matrix that has no group or whose handle is empty.
void CTvwallStreamModelEx::HandleMatrixEvent(const Korvane::CHandle<CMatrixDev>& hMatrix, int iMatrixLsh, int iEvent)
{
    const int row = FindMatrixGroupRow(hMatrix);
    switch (iEvent) {
        case CMatrixDev::EVENT_LOGIN:
            // The first login brings the signals: a matrix without a group gets it now, then its refill.
            if (row < 0 && !hMatrix.Empty()) AddLoggedInMatrixGroup(hMatrix);
            // Emitted after the group was added, so that the refill finds it in the tree; the slot
            // hands the number on to the TvwallFactory.
            emit RefreshMatrixSiganl(iMatrixLsh, 0);
            break;
        case CMatrixDev::EVENT_LOGOUT:
            // The matrix's big screens stay on the wall and in the rows until it is removed.
            ClearGroupChildren(row);
            break;
        case CMatrixDev::EVENT_REMOVE: {
            // The control centre is told by number, which still works when the handle is empty.
            CTvwallCtrlCenter::GetInstance()->OnMatrixDeleted(iMatrixLsh);
            // Queued from another thread, the matrix is gone and its handle empty: its group is found by the link.
            int removed = row;
            // Compares without the test for an empty handle that FindMatrixGroupRow makes; it runs
            // only when that search failed. RemoveGroupRow then also ends the watch, while a
            // matrix that never got a group has only its watch to end.
            for (size_t i = 0; removed < 0 && i < m_vecGroups.size(); ++i) {
                if (m_vecGroups[i].iKind == _tag_struct_Item::enumMatrixGroup && m_vecGroups[i].hMatrix == hMatrix)
                    removed = int(i);
            }
            if (removed >= 0)
                RemoveGroupRow(removed);
            else
                UnwatchMatrix(hMatrix);
            break;
        }
        case CMatrixDev::EVENT_INFO_CHANGED:
            // The stored entry serves as the request, so the group is found again by its own
            // handle and takes over the new name.
            if (row >= 0) ModifyGroup(m_vecGroups[size_t(row)]);
            CTvwallCtrlCenter::GetInstance()->OnMatrixModified(hMatrix, false);
            break;
        default:
            break;
    }
}
