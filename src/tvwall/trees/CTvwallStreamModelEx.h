// The group and stream tree of the TV-wall page: the host's stream groups with their
// streams, the matrices with their signals and big screens, the decoders with their big
// screens and the screen controllers of the screens shown (one group each) with their
// signals. Entry k of the group list describes top-level row k. It follows the host's stream
// objects (on line, off line, also from other threads) and every matrix's logins, logouts,
// removals and changes.
#pragma once

#include "devices/CDecoder.h"
#include "devices/CMatrixDev.h"
#include "devices/CScreenCtrl.h"
#include "foundation/patterns/CHandle.h"
#include "foundation/patterns/CObserver.h"
#include "tvwall/trees/_tag_struct_Item.h"

#include <vistrel/HostRecords.h>

#include <QStandardItemModel>

#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

class CItemGroup;
class CItemStream;
class HostStreamObject;

class CTvwallStreamModelEx : public QStandardItemModel, public Korvane::CObserver {
    Q_OBJECT

public:
    explicit CTvwallStreamModelEx(QObject* parent = nullptr);
    ~CTvwallStreamModelEx() override;

    void Update() override;

    // Groups: a row at the end (false for kind 0; true also when no row could be made).
    bool AddGroup(const _tag_struct_Item& group);
    bool RemoveGroup(const _tag_struct_Item& group);
    // Sets the group row's text again from its source.
    bool ModifyGroup(const _tag_struct_Item& group);

    // Renames the stream at that position from the host's record.
    bool AddStream(int iGroupID, int iStreamPos);
    // Inserts the host's stream at that position, on line.
    bool AddStreamToGroup(int iGroupID, int iStreamPos);
    // Removes the first item of the stream from the group.
    bool RemoveStream(int iGroupID, int iStreamID);

    // The playing mark on the on-line streams at those groups and positions.
    bool SetStreamPlaying(std::vector<unsigned int> vechGroup, std::vector<int> vecStreamIndex);
    // Every on-line stream back to the plain on-line picture.
    bool ClearPlayingState();
    bool OnAlarmStream(int iStreamID, Korvane::tagStreamData* pStream);
    // Each stream group (in row order) that holds the stream, with the stream's first position in it.
    void FindStreamInGroups(int iStreamID, std::vector<unsigned int>& vecGroups, std::vector<int>& vecPositions) const;
    // The item's kind code (role 33).
    bool GetItemType(const QModelIndex& index, int* pType) const;

    // Matrix signals and big screens, decoder big screens.
    QStandardItem* AddMatrixSignal(int iSignalIndex, const QModelIndex& matrixGroup);
    QStandardItem* AddMatrixBigScreen(int iBigScreenID, const QModelIndex& matrixGroup, const char* pszName);
    QStandardItem* AddDecoderBigScreen(int iBigScreenID, const QModelIndex& decoderGroup, const char* pszName);
    bool RemoveMatrixBigScreen(const Korvane::CHandle<CMatrixDev>& hMatrix, int iBigScreenID);
    bool RemoveDecoderBigScreen(const HDecoder& hDecoder, int iBigScreenID);
    bool ClearMatrixGroup(const Korvane::CHandle<CMatrixDev>& hMatrix);
    bool ClearDecoderGroup(const HDecoder& hDecoder);

    // Rows of the group list, -1 when not found.
    int FindStreamGroupRow(int iGroupID) const;
    int FindMatrixGroupRow(const Korvane::CHandle<CMatrixDev>& hMatrix) const;
    int FindDecoderGroupRow(const HDecoder& hDecoder) const;
    int FindScreenGroupRow(const Korvane::CHandle<Korvane::CScreenCtrl>& hScreenCtrl) const;
    // The stream's position within the group, -1 when not found.
    int FindStreamRow(int iGroupID, int iStreamID) const;

    // By row: the stream group's id (else -1) and the handles of the other kinds (else empty).
    int GetGroupIDAt(int row) const;
    Korvane::CHandle<CMatrixDev> GetMatrixAt(int row) const;
    HDecoder GetDecoderAt(int row) const;
    Korvane::CHandle<Korvane::CScreenCtrl> GetScreenCtrlAt(int row) const;
    int GetGroupCount() const;
    QModelIndex GetStreamIndex(int iGroupID, int iStreamPos) const;
    // The host's record of the stream at that position of a listed group.
    bool GetStreamData(int iGroupID, int iStreamPos, Korvane::tagStreamData* pStream) const;

signals:
    void RefreshMatrixSiganl(int iMatrixLsh, int iRefreshType);
    void SetStreamOnlineSiganl(unsigned int vechGroup, int vecStreamIndex, bool bOnline);

public slots:
    void SetStreamOnline(unsigned int vechGroup, int vecStreamIndex, bool bOnline);
    // After the matrix's login: its big screens back onto the wall, its other big screens and its signals
    // into the tree.
    void OnRefreshMatrixSlot(int iMatrixLsh, int iRefreshType);

private:
    // A host stream object the model observes, with the stream it stands for and the groups holding it.
    struct tagStreamWatch {
        int iStreamID;
        int iGroupID;
        // Further groups that show the same object, rarely any.
        std::vector<int> vecMoreGroups;
    };
    // One entry of the watch list, 16 bytes a stream; the rare further groups are kept aside.
    struct tagWatchEntry {
        const HostStreamObject* pObject;
        int iStreamID;
        int iGroupID;
    };
    struct tagMatrixWatch {
        Korvane::CHandle<CMatrixDev> hMatrix;
        int iMatrixLsh;
    };

    // The host's stream groups with their streams, at start-up.
    void FillStreamGroups();
    CItemGroup* MakeStreamGroup(int iGroupID);
    QStandardItem* AddStreamGroup(int iGroupID, int row);
    // A matrix without signals is followed all the same.
    QStandardItem* AddMatrixGroup(const Korvane::CHandle<CMatrixDev>& hMatrix, int row);
    // The group of a matrix after its login, among the other matrices' groups in the manager's order.
    void AddLoggedInMatrixGroup(const Korvane::CHandle<CMatrixDev>& hMatrix);
    QStandardItem* AddDecoderGroup(const HDecoder& hDecoder, int row);
    QStandardItem* AddScreenGroup(const Korvane::CHandle<Korvane::CScreenCtrl>& hScreenCtrl, int row);
    CItemStream* AddStreamItem(int iStreamID, int iStreamIndex, int iPos, const QModelIndex& groupIndex, bool bOnline);
    CItemStream* AddStreamItem(int iStreamID, int iStreamIndex, int iPos, CItemGroup* pGroup, bool bOnline,
                               bool bWatch);
    int FindGroupRow(const _tag_struct_Item& group) const;
    void AppendGroupEntry(const _tag_struct_Item& group);
    void RemoveGroupRow(int row);
    void ClearGroupChildren(int row);
    // The host's object of the stream, when it is one that tells its events.
    static HostStreamObject* StreamObjectOf(int iStreamID);
    void WatchStream(int iStreamID, int iGroupID);
    // Under the lock: the streams watched since the last call join the sorted list.
    void FoldStreamWatches();
    // Under the lock: the entry of the object in the sorted list, or where it would stand.
    std::vector<tagWatchEntry>::iterator WatchEntryOf(const HostStreamObject* pObject);
    void WatchMatrix(const Korvane::CHandle<CMatrixDev>& hMatrix);
    void UnwatchMatrix(const Korvane::CHandle<CMatrixDev>& hMatrix);

    // On the GUI thread: what the stream and matrix events do.
    void HandleStreamEvent(const tagStreamWatch& watch, bool bOnline);
    void HandleMatrixEvent(const Korvane::CHandle<CMatrixDev>& hMatrix, int iMatrixLsh, int iEvent);

    std::vector<_tag_struct_Item> m_vecGroups;
    // The first entry of each stream group id, kept for the lookups of stream events.
    mutable std::unordered_map<int, int> m_mapStreamGroupRows;
    mutable bool m_bStreamGroupRowsValid = false;
    Korvane::CHandle<Korvane::CScreenCtrl> m_hLastScreenCtrl;

    // Read by notifications of any thread; changed on the GUI thread under the lock.
    mutable std::mutex m_mutex;
    // Sorted by object; the entries watched since, in their order, until the next look-up.
    std::vector<tagWatchEntry> m_vecStreams;
    std::vector<tagWatchEntry> m_vecNewStreams;
    std::unordered_map<const HostStreamObject*, std::vector<int>> m_mapMoreGroups;
    std::vector<tagMatrixWatch> m_vecMatrices;
};
