/*
 * Keeps the tree of decoding devices: one top-level row for each listed device, with a decoder's
 * outputs or a screen server's controllers below it. Entry k of the device list describes
 * top-level row k, so both are extended and shortened together. Device notifications arrive in
 * Update, possibly on another thread, and are carried to the model's thread, where HandleEvents
 * changes the rows, the stream tree and, through the model's own signals, the wall. The mutex
 * guards the list against Update; changes to the list take it, while lookups on the model's thread
 * read without it.
 */
#include "tvwall/trees/TvwallGroupModelEx.h"

#include "devices/CDecoderMgr.h"
#include "devices/CScreenServer.h"
#include "foundation/Functional.h"
#include "tvwall/LogCategory.h"
#include "tvwall/control/CTvwallCtrlCenter.h"
#include "tvwall/control/TvwallFactory.h"
#include "tvwall/trees/CDecoderItem.h"
#include "tvwall/trees/CDecoderOutputItem.h"
#include "tvwall/trees/CScreenCtrlItem.h"
#include "tvwall/trees/CStreamTreeIcons.h"
#include "tvwall/trees/CTvwallStreamModelEx.h"
#include "tvwall/trees/ModelManager.h"
#include "tvwall/trees/_tag_struct_Item.h"
#include "widgets/CPlainText.h"
#include "widgets/ItemRoles.h"
#include "widgets/PublicControlFunc.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <exception>

TvwallGroupModelEx::TvwallGroupModelEx(QObject* parent)
    : QStandardItemModel(parent), m_iconGroup(CStreamTreeIcons::Group()), m_iconCamera(CStreamTreeIcons::Online())
{
    // Qt must know the handle's type before a signal can carry it through a queued connection.
    RegisterHDecoderMetaType();
    connect(this, &TvwallGroupModelEx::ModifyDecoderSiganl, this, &TvwallGroupModelEx::OnModifyDecoderSlot);
    connect(this, &TvwallGroupModelEx::DeleteDecoderSiganl, this, &TvwallGroupModelEx::OnDeletDecoderSlot);
    connect(this, &TvwallGroupModelEx::RefreshDecoderSiganl, this, &TvwallGroupModelEx::OnRefreshDecoderSlot);

    // The devices known at start-up are appended without emitting the refresh signal, so neither
    // the wall nor the model registry is reached from here. The registry is still being
    // constructed when it makes this model.
    std::vector<HDecoder> devices;
    Korvane::CDecoderMgr::GetInstance()->GetAllDecoders(devices);
    for (const HDecoder& hDecoder : devices) {
        Q_ASSERT_X(!hDecoder.Empty(), "TvwallGroupModelEx", "!hDecoder.Empty()");
        if (hDecoder.Empty()) continue;
        AppendDevice(hDecoder, false);
    }
}

// Calls that Update has already queued are dropped by Qt, because this object is their context.
TvwallGroupModelEx::~TvwallGroupModelEx()
{
    // No decoder notification of another thread reaches a half-destroyed model.
    RemoveAllObservables();
}

bool TvwallGroupModelEx::IsScreenServer(const HDecoder& hDecoder)
{
    return !hDecoder.Empty() && hDecoder->GetDecoderData().uDeviceKind == 1;
}

QString TvwallGroupModelEx::DeviceName(const HDecoder& hDecoder)
{
    if (hDecoder.Empty()) return QString();
    const Korvane::tagDecoderData data = hDecoder->GetDecoderData();
    return PublicControlFunc::MultiByteToQString(FieldText(data.szName).c_str());
}

// Gives the first entry with an equal handle, or -1. Because list and tree run in parallel, the
// result serves both as list position and as top-level row.
int TvwallGroupModelEx::FindRow(const HDecoder& hDecoder) const
{
    for (size_t i = 0; i < m_vecDecoders.size(); ++i) {
        if (m_vecDecoders[i].hDecoder == hDecoder) return int(i);
    }
    return -1;
}

CDecoderItem* TvwallGroupModelEx::DecoderItemAt(int row) const
{
    return dynamic_cast<CDecoderItem*>(item(row, 0));
}

int TvwallGroupModelEx::GetDecoderCount() const
{
    return int(m_vecDecoders.size());
}

// Appends the device to the list and to the tree, then starts observing it. The caller must pass a
// non-empty handle and check for duplicates itself. The tool tip flag affects screen servers and
// their controllers only; a decoder's row gets its tool tip either way.
void TvwallGroupModelEx::AppendDevice(const HDecoder& hDecoder, bool withToolTips)
{
    const bool screenServer = IsScreenServer(hDecoder);
    const int row = rowCount();
    // The decoder's own lock is taken before the list's, never under it: a decoder notifies
    // (and so reaches Update) while it holds its lock.
    const int decoderId = hDecoder->GetDecoderID();
    {
        // The entry goes in before the row, at the same position: with two devices listed, the new
        // one becomes entry 2 and row 2. A view that reacts to the inserted row can therefore
        // already look up its device. The lock covers just the push, so nothing that inserts rows
        // or calls the device runs under it.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_vecDecoders.push_back({hDecoder, decoderId, screenServer});
    }
    if (screenServer) {
        auto* pItem = new CDecoderItem(hDecoder);
        const QString name = DeviceName(hDecoder);
        pItem->setText(name);
        if (withToolTips) pItem->setToolTip(CPlainText::ToolTip(name));
        pItem->setIcon(m_iconGroup);
        insertRow(row, pItem);
        AddScreenCtrlItems(pItem, hDecoder, withToolTips);
        // Only its removal is followed: its logins do not change the tree.
        AddObservable(hDecoder.GetLinkKey());
        return;
    }
    CreateDecoderRow(hDecoder, row);
    std::vector<Korvane::CHandle<Korvane::CDecOutput>> outputs;
    hDecoder->GetAllOutputs(outputs);
    AddOutputItems(outputs, index(row, 0));
}

void TvwallGroupModelEx::CreateDecoderRow(const HDecoder& hDecoder, int row)
{
    auto* pItem = new CDecoderItem(hDecoder);
    const QString name = DeviceName(hDecoder);
    pItem->setText(name);
    pItem->setToolTip(CPlainText::ToolTip(name));
    pItem->setIcon(m_iconGroup);
    insertRow(row, pItem);
    // Observing starts once entry and row exist, since Update looks for events among the listed
    // devices and would miss one that is not listed yet.
    AddObservable(hDecoder.GetLinkKey());
}

void TvwallGroupModelEx::AddOutputItems(const std::vector<Korvane::CHandle<Korvane::CDecOutput>>& outputs,
                                        const QModelIndex& groupIndex)
{
    Q_ASSERT_X(groupIndex.isValid() && !groupIndex.parent().isValid(), "TvwallGroupModelEx::AddOutputItems",
               "groupIndex.isValid() && !groupIndex.parent().isValid()");
    QStandardItem* group = itemFromIndex(groupIndex);
    if (!group) return;
    QList<QStandardItem*> items;
    items.reserve(qsizetype(outputs.size()));
    for (const auto& hOutput : outputs) {
        // Empty handles get no item, so a child's row can be smaller than the output's position in
        // the vector: if the second of three is empty, the third lands one row higher. Use
        // GetOutputsOfRow to find an output's row rather than its position.
        if (hOutput.Empty()) continue;
        // The item shows the output's name, with it as its tool tip.
        auto* pItem = new CDecoderOutputItem(hOutput);
        // Shown as usable until the output reports otherwise.
        pItem->setIcon(m_iconCamera);
        pItem->setDragEnabled(true);
        items.append(pItem);
    }
    // With nothing to show, the row is left untouched, without even a column being set.
    if (items.isEmpty()) return;
    // The column first, as a single row's insertion makes it: appendRows would make it while its
    // rows are being inserted.
    if (group->columnCount() == 0) group->setColumnCount(1);
    // In the device's order after the rows there are, in one insertion.
    group->appendRows(items);
}

void TvwallGroupModelEx::AddScreenCtrlItems(CDecoderItem* pItem, const HDecoder& hScreenServer, bool withToolTips)
{
    // A device listed as a screen server but of another class keeps its row and gets no children.
    auto* pServer = dynamic_cast<Korvane::CScreenServer*>(hScreenServer.GetPtr());
    if (!pServer) return;
    std::vector<Korvane::CHandle<Korvane::CScreenCtrl>> ctrls;
    pServer->GetAllScreenCtrls(ctrls);
    for (const auto& hCtrl : ctrls) {
        if (hCtrl.Empty()) continue;
        auto* pCtrlItem = new CScreenCtrlItem(hCtrl);
        const QString text = CScreenCtrlItem::ControllerText(hCtrl->GetScreenCtrlData());
        pCtrlItem->setText(text);
        if (withToolTips) pCtrlItem->setToolTip(CPlainText::ToolTip(text));
        pItem->appendRow(pCtrlItem);
    }
}

// Refuses empty handles and devices already listed, which keeps the handles found by FindRow
// unambiguous. For a decoder the signal then leads to OnRefreshDecoderSlot, which brings the wall
// up to date and rebuilds the children AppendDevice has just made. Screen servers have no such
// step.
bool TvwallGroupModelEx::AddDecoder(const HDecoder& hDecoder)
{
    if (hDecoder.Empty() || FindRow(hDecoder) >= 0) return false;
    const bool screenServer = IsScreenServer(hDecoder);
    // The row stands before anyone hears of the device.
    AppendDevice(hDecoder, true);
    if (!screenServer) emit RefreshDecoderSiganl(hDecoder, 0);
    return true;
}

bool TvwallGroupModelEx::AddScreenCtrl(const HDecoder& hScreenServer,
                                       const Korvane::CHandle<Korvane::CScreenCtrl>& hScreenCtrl, bool update)
{
    if (hScreenServer.Empty() || hScreenCtrl.Empty()) return false;
    const int row = FindRow(hScreenServer);
    CDecoderItem* pItem = row >= 0 ? DecoderItemAt(row) : nullptr;
    auto* pServer = dynamic_cast<Korvane::CScreenServer*>(hScreenServer.GetPtr());
    if (!pItem || !pServer) return false;
    const QString text = CScreenCtrlItem::ControllerText(hScreenCtrl->GetScreenCtrlData());
    if (update) {
        // The controller's number is taken as its child row here. If there is no child at that row
        // nothing changes, and the answer is still true.
        if (QStandardItem* child = pItem->child(hScreenCtrl->GetScreenCtrlData().uCtrlNo)) child->setText(text);
        return true;
    }
    auto* pCtrlItem = new CScreenCtrlItem(hScreenCtrl);
    pCtrlItem->setText(text);
    // The server's count less one is the place of its last controller, limited to the rows there
    // are. If the server counts 4 and the row has 3 children, the new item goes to position 3, the
    // end; a count of 6 would also give 3, and a count of 0 gives 0.
    const int at = std::clamp(pServer->GetScreenCtrlCount() - 1, 0, pItem->rowCount());
    pItem->insertRow(at, pCtrlItem);
    return true;
}

// False is returned for an empty handle alone. An unlisted server or a child row out of range
// changes nothing and still gives true.
bool TvwallGroupModelEx::RemoveScreenCtrlRow(const HDecoder& hScreenServer, int childRow)
{
    if (hScreenServer.Empty()) return false;
    const int row = FindRow(hScreenServer);
    if (QStandardItem* pItem = row >= 0 ? item(row, 0) : nullptr) {
        if (childRow >= 0 && childRow < pItem->rowCount()) pItem->removeRow(childRow);
    }
    return true;
}

// Gives the child row that shows this output, or -1 when the row or the output is not found.
// Children of another item class are passed over, so a screen server's row gives -1.
int TvwallGroupModelEx::GetOutputsOfRow(int row, const Korvane::CHandle<Korvane::CDecOutput>& hOutput) const
{
    if (row < 0) return -1;
    QStandardItem* pItem = item(row, 0);
    if (!pItem) return -1;
    for (int i = 0; i < pItem->rowCount(); ++i) {
        auto* pOutput = dynamic_cast<CDecoderOutputItem*>(pItem->child(i));
        if (pOutput && pOutput->GetDecOutput() == hOutput) return i;
    }
    return -1;
}

void TvwallGroupModelEx::GetOutputRowsOfType(int row, std::vector<int>& rows, int type) const
{
    if (row < 0 || row >= int(m_vecDecoders.size())) return;
    QStandardItem* pItem = item(row, 0);
    if (!pItem) return;
    for (int i = 0; i < pItem->rowCount(); ++i) {
        const QVariant kind = pItem->child(i)->data(ItemRoles::KindRole);
        // The validity test matters for type 0: an item without a kind would also convert to 0 and
        // be counted as a match. Matches are added to what the caller's vector already holds.
        if (kind.isValid() && kind.toInt() == type) rows.push_back(i);
    }
}

bool TvwallGroupModelEx::GetItemType(const QModelIndex& index, int& type) const
{
    QStandardItem* pItem = index.isValid() ? itemFromIndex(index) : nullptr;
    if (!pItem) return false;
    // An item without a kind gives type 0 and true; false means there is no item at that index.
    type = pItem->data(ItemRoles::KindRole).toInt();
    return true;
}

bool TvwallGroupModelEx::GetItemText(const QModelIndex& index, QString& text) const
{
    QStandardItem* pItem = index.isValid() ? itemFromIndex(index) : nullptr;
    if (!pItem) return false;
    text = pItem->text();
    return true;
}

void TvwallGroupModelEx::SetItemText(const QModelIndex& index, const QString& text)
{
    if (QStandardItem* pItem = index.isValid() ? itemFromIndex(index) : nullptr) pItem->setText(text);
}

HDecoder TvwallGroupModelEx::GetDecoderAt(int row) const
{
    if (row < 0 || row >= int(m_vecDecoders.size())) return HDecoder();
    return m_vecDecoders[size_t(row)].hDecoder;
}

Korvane::CHandle<Korvane::CDecOutput> TvwallGroupModelEx::GetDecOutputAt(const QModelIndex& index) const
{
    // An invalid index and an item of another class both end as a null pointer here, and so as an
    // empty handle.
    auto* pItem = dynamic_cast<CDecoderOutputItem*>(index.isValid() ? itemFromIndex(index) : nullptr);
    return pItem ? pItem->GetDecOutput() : Korvane::CHandle<Korvane::CDecOutput>();
}

QModelIndex TvwallGroupModelEx::IndexOfDecoder(const HDecoder& hDecoder) const
{
    const int row = FindRow(hDecoder);
    return row >= 0 ? index(row, 0) : QModelIndex();
}

// Rebuilds the children from what the device reports now instead of comparing old and new. The
// top-level row stays, so its position in list and tree holds, but indexes and item pointers to
// its children are no longer valid afterwards.
void TvwallGroupModelEx::RefreshDecoderRow(const HDecoder& hDecoder)
{
    const int row = FindRow(hDecoder);
    CDecoderItem* pItem = row >= 0 ? DecoderItemAt(row) : nullptr;
    if (!pItem || hDecoder.Empty()) return;
    if (pItem->rowCount() > 0) pItem->removeRows(0, pItem->rowCount());
    const QString name = DeviceName(hDecoder);
    pItem->setText(name);
    pItem->setToolTip(CPlainText::ToolTip(name));
    // The kind stored when the device was listed decides, not a fresh query, so a row keeps the
    // sort of children it started with.
    if (m_vecDecoders[size_t(row)].bScreenServer) {
        AddScreenCtrlItems(pItem, hDecoder, true);
        return;
    }
    std::vector<Korvane::CHandle<Korvane::CDecOutput>> outputs;
    hDecoder->GetAllOutputs(outputs);
    AddOutputItems(outputs, index(row, 0));
}

// Removes the stream tree's group of each controller shown below this row. The controllers are
// read from the child items, so this must run while the row still has them. The caller passes a
// stream model that is not null.
void TvwallGroupModelEx::RemoveScreenGroups(int row, CTvwallStreamModelEx* pStreamModel)
{
    QStandardItem* pItem = item(row, 0);
    for (int i = 0; pItem && i < pItem->rowCount(); ++i) {
        auto* pCtrl = dynamic_cast<CScreenCtrlItem*>(pItem->child(i));
        if (!pCtrl || pCtrl->GetScreenCtrl().Empty()) continue;
        _tag_struct_Item group;
        group.iKind = _tag_struct_Item::enumScreenGroup;
        group.hScreenCtrl = pCtrl->GetScreenCtrl();
        pStreamModel->RemoveGroup(group);
    }
}

void TvwallGroupModelEx::RebuildDeviceRows(const HDecoder& hDecoder)
{
    if (!hDecoder.Empty()) RefreshDecoderRow(hDecoder);
}

// Takes the children away but keeps the row and its list entry, so a later login can fill the same
// row again. The answer is true even when the device is not listed.
bool TvwallGroupModelEx::ClearDecoderRow(const HDecoder& hDecoder)
{
    const int row = FindRow(hDecoder);
    if (QStandardItem* pItem = row >= 0 ? item(row, 0) : nullptr) {
        if (pItem->rowCount() > 0) pItem->removeRows(0, pItem->rowCount());
    }
    return true;
}

void TvwallGroupModelEx::RemoveDecoderRow(const HDecoder& hDecoder)
{
    const int row = FindRow(hDecoder);
    if (row < 0) return;
    // The row goes with all its children, whatever the device counts now.
    removeRow(row);
    // The key comes from the listed handle, so it must be read before the entry is erased.
    RemoveObservable(m_vecDecoders[size_t(row)].hDecoder.GetLinkKey());
    // Update may be walking the list on another thread, so the erase needs the lock. It is taken
    // this late because removing the row makes views and other listeners run, and those should not
    // run under it.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecDecoders.erase(m_vecDecoders.begin() + row);
}

// Collects the pending event of every listed device, as the notification does not say which one it
// comes from. A type of 0 counts as no event.
void TvwallGroupModelEx::Update()
{
    // Handles and event types are copied out so that the lock is released before anything is
    // handled. RemoveDecoderRow takes the same mutex, which is not recursive, so handling a
    // removal under the lock would deadlock.
    std::vector<std::pair<HDecoder, int>> events;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const tagListedDecoder& entry : m_vecDecoders) {
            if (entry.hDecoder.Empty()) continue;
            const int event = entry.hDecoder->GetNotifyType();
            if (event != 0) events.emplace_back(entry.hDecoder, event);
        }
    }
    if (events.empty()) return;
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application object there is no event loop to rely on, so the events are handled
    // at once on the calling thread.
    if (!app || QThread::currentThread() == thread()) {
        HandleEvents(events);
        return;
    }
    // A notification of another thread is handled on the model's thread.
    QMetaObject::invokeMethod(
        this, [this, events] { HandleQueuedEvents(events); }, Qt::QueuedConnection);
}

// Passes the events on one at a time, each in its own try block: if the first of three throws, it
// is logged and the other two still run. Nothing derived from std::exception gets out into Qt's
// event loop this way. The direct path in Update has no such guard, and an exception there reaches
// the notifier.
void TvwallGroupModelEx::HandleQueuedEvents(const std::vector<std::pair<HDecoder, int>>& events)
{
    for (const auto& event : events) {
        try {
            HandleEvents({event});
        } catch (const std::exception& e) {
            qCWarning(lcTvwall, "[Vistrel][TvwallGroupModelEx]decoder event %d failed: %s", event.second, e.what());
        }
    }
}

void TvwallGroupModelEx::HandleEvents(const std::vector<std::pair<HDecoder, int>>& events)
{
    auto* pStreamModel =
        dynamic_cast<CTvwallStreamModelEx*>(ModelManager::GetInstance()->GetModel(ModelManager::enumStreamTree));
    for (const auto& event : events) {
        const HDecoder& hDecoder = event.first;
        // The row is looked up again for each event, because a queued event can arrive after its
        // device has been removed, and an earlier event in the same list may have shifted the
        // rows.
        const int row = FindRow(hDecoder);
        if (row < 0) continue;
        const bool screenServer = m_vecDecoders[size_t(row)].bScreenServer;
        _tag_struct_Item group;
        group.iKind = _tag_struct_Item::enumDecoderGroup;
        group.hDecoder = hDecoder;
        switch (event.second) {
            case Korvane::CObservableDecoder::enumEventLogin:
                if (!screenServer) emit RefreshDecoderSiganl(hDecoder, 0);
                break;
            case Korvane::CObservableDecoder::enumEventLogout:
                if (screenServer) break;
                // Without a stream model, which is null when the registry has none, the device's
                // own rows are still updated.
                if (pStreamModel) pStreamModel->ClearDecoderGroup(hDecoder);
                ClearDecoderRow(hDecoder);
                // The wall keeps the decoder's monitors and their rows: its next login finds them bound.
                break;
            case Korvane::CObservableDecoder::enumEventRemoved:
                if (pStreamModel && !screenServer) pStreamModel->RemoveGroup(group);
                // The groups of a server's controllers would outlive them in the stream tree.
                if (pStreamModel && screenServer) RemoveScreenGroups(row, pStreamModel);
                // The order matters: the stream groups go first, as RemoveScreenGroups reads the
                // children of the row, then the signal, whose slot may need the list entry for the
                // key, and the row and its entry last.
                if (!screenServer) emit DeleteDecoderSiganl(hDecoder);
                RemoveDecoderRow(hDecoder);
                break;
            case Korvane::CObservableDecoder::enumEventChanged:
                if (screenServer) break;
                // The stream tree's group is renamed first; the signal then leads to
                // OnModifyDecoderSlot, which rebuilds the row and informs the wall.
                if (pStreamModel) pStreamModel->ModifyGroup(group);
                emit ModifyDecoderSiganl(hDecoder);
                break;
            default:
                break;
        }
    }
}

void TvwallGroupModelEx::OnModifyDecoderSlot(const HDecoder& hDecoder)
{
    if (hDecoder.Empty()) return;
    // The row shows the new outputs before the control center reacts to the change.
    RefreshDecoderRow(hDecoder);
    CTvwallCtrlCenter::GetInstance()->OnDecoderModified(hDecoder, false);
}

void TvwallGroupModelEx::OnDeletDecoderSlot(const HDecoder& hDecoder)
{
    // The key as listed: a removed decoder's handle may be empty by the time a queued event arrives.
    int key = -1;
    if (!hDecoder.Empty()) {
        key = hDecoder->GetDecoderID();
    } else {
        const int row = FindRow(hDecoder);
        // The key stored by AppendDevice stands in for the device's own answer. It stays -1 when
        // the device is no longer listed, and then the control center is not told.
        if (row >= 0) key = m_vecDecoders[size_t(row)].iKey;
    }
    if (key >= 0) CTvwallCtrlCenter::GetInstance()->OnDecoderDeleted(key);
}

void TvwallGroupModelEx::OnRefreshDecoderSlot(const HDecoder& hDecoder, int iRefreshType)
{
    if (hDecoder.Empty()) return;
    // The decoder's big screens come back onto the wall first.
    TvwallFactory::GetInstance()->OnDecoderRefresh(hDecoder->GetDecoderID(), iRefreshType);
    // The children are rebuilt last, from the outputs the decoder reports once the wall's part is
    // done.
    RefreshDecoderRow(hDecoder);
}
