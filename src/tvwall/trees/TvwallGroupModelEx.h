// The decoder tree of the TV-wall page: one top-level row per device of the device layer
// (decoders, decoder boards and screen servers, in the manager's order), the outputs under
// a decoder and the screen controllers under a screen server. It follows the decoders'
// logins, logouts, removals and changes, and passes them on to the decoder's group in the
// group and stream tree and to the control centre.
#pragma once

#include "devices/CDecOutput.h"
#include "devices/CDecoder.h"
#include "devices/CScreenCtrl.h"
#include "foundation/patterns/CHandle.h"
#include "foundation/patterns/CObserver.h"

#include <QIcon>
#include <QStandardItemModel>

#include <mutex>
#include <utility>
#include <vector>

class CDecoderItem;
class CTvwallStreamModelEx;

class TvwallGroupModelEx : public QStandardItemModel, public Korvane::CObserver {
    Q_OBJECT

public:
    explicit TvwallGroupModelEx(QObject* parent = nullptr);
    ~TvwallGroupModelEx() override;

    void Update() override;
    // Adds the row of a device not yet listed, at the end; nothing for an empty or listed one.
    virtual bool AddDecoder(const HDecoder& hDecoder);

    // Inserts the controller's row under the listed screen server (update: renames the row
    // of the controller's number instead); false for an empty or unlisted server.
    bool AddScreenCtrl(const HDecoder& hScreenServer, const Korvane::CHandle<Korvane::CScreenCtrl>& hScreenCtrl,
                       bool update);
    // Removes that child row of the server's row; false only for an empty handle.
    bool RemoveScreenCtrlRow(const HDecoder& hScreenServer, int childRow);
    // The child row under the device row that holds the output, -1 when none.
    int GetOutputsOfRow(int row, const Korvane::CHandle<Korvane::CDecOutput>& hOutput) const;
    // Appends the child rows of the device row whose kind is type.
    void GetOutputRowsOfType(int row, std::vector<int>& rows, int type) const;
    // The item's kind (role 33); false for an invalid index.
    bool GetItemType(const QModelIndex& index, int& type) const;
    bool GetItemText(const QModelIndex& index, QString& text) const;
    void SetItemText(const QModelIndex& index, const QString& text);

    // The device of a top-level row; empty outside the list.
    HDecoder GetDecoderAt(int row) const;
    // The output of an output row; empty for any other index.
    Korvane::CHandle<Korvane::CDecOutput> GetDecOutputAt(const QModelIndex& index) const;
    // The top-level index of the device, invalid when it is not listed.
    QModelIndex IndexOfDecoder(const HDecoder& hDecoder) const;
    int GetDecoderCount() const;

signals:
    void RefreshDecoderSiganl(HDecoder hDecoder, int iRefreshType);
    void ModifyDecoderSiganl(HDecoder hDecoder);
    void DeleteDecoderSiganl(HDecoder hDecoder);

public slots:
    void OnModifyDecoderSlot(const HDecoder& hDecoder);
    void OnDeletDecoderSlot(const HDecoder& hDecoder);
    // Brings the decoder's big screens back onto the wall and builds its rows again after its login.
    void OnRefreshDecoderSlot(const HDecoder& hDecoder, int iRefreshType);
    // Builds the rows under a listed device again from the device layer, and nothing else.
    void RebuildDeviceRows(const HDecoder& hDecoder);

private:
    struct tagListedDecoder {
        HDecoder hDecoder;
        int iKey;
        bool bScreenServer;
    };

    static bool IsScreenServer(const HDecoder& hDecoder);
    static QString DeviceName(const HDecoder& hDecoder);

    void AppendDevice(const HDecoder& hDecoder, bool withToolTips);
    void CreateDecoderRow(const HDecoder& hDecoder, int row);
    // The rows of the outputs (empty handles skipped), appended under the device row.
    void AddOutputItems(const std::vector<Korvane::CHandle<Korvane::CDecOutput>>& outputs,
                        const QModelIndex& groupIndex);
    void AddScreenCtrlItems(CDecoderItem* pItem, const HDecoder& hScreenServer, bool withToolTips);
    void RefreshDecoderRow(const HDecoder& hDecoder);
    void RemoveDecoderRow(const HDecoder& hDecoder);
    bool ClearDecoderRow(const HDecoder& hDecoder);
    // Takes the groups of the controllers of the server's row out of the stream tree.
    void RemoveScreenGroups(int row, CTvwallStreamModelEx* pStreamModel);
    int FindRow(const HDecoder& hDecoder) const;
    CDecoderItem* DecoderItemAt(int row) const;
    // What the decoder events do, on the GUI thread.
    void HandleEvents(const std::vector<std::pair<HDecoder, int>>& events);
    // The same for events queued from another thread: nobody waits for them, so one that fails is
    // logged and the others are still handled.
    void HandleQueuedEvents(const std::vector<std::pair<HDecoder, int>>& events);

    // Row k is entry k. Changed on the GUI thread only, under the lock, which notifications
    // of other threads take to read it.
    std::vector<tagListedDecoder> m_vecDecoders;
    mutable std::mutex m_mutex;
    QIcon m_iconGroup;
    QIcon m_iconCamera;
};
