// The device table of the device management page: one top-level row per stand-alone decoder or screen
// server, the controllers of a screen server as its child rows. It observes its devices and follows their
// logins, changes and removal.
#pragma once

#include "devices/CDecoder.h"
#include "foundation/patterns/CObserver.h"

#include <QStandardItemModel>

#include <vector>

class DecodeDevModel : public QStandardItemModel, public Korvane::CObserver {
    Q_OBJECT

public:
    enum { enumColumnName, enumColumnIP, enumColumnSerial, enumColumnCount };
    // Roles of a device row's first cell; the IP cells carry a numeric sort key under enumRoleIPSortKey.
    enum {
        enumRoleLoginFlip = Qt::UserRole,
        enumRoleDeviceID = Qt::UserRole + 1,
        enumRoleDeviceKind = Qt::UserRole + 2,
        enumRoleIPSortKey = 234
    };

    explicit DecodeDevModel(QObject* parent = nullptr);
    ~DecodeDevModel() override;

    // False, with nothing changed, when the handle is listed already or empty.
    bool AddDecoder(const HDecoder& decoder);
    // A device row (parent invalid) deletes the device with its stored rows; a controller row (parent its
    // server's row) removes that controller from the server. Source-model coordinates.
    bool RemoveRow(int row, QModelIndex parent);
    // The device of a source index; a controller row gives its screen server.
    HDecoder GetDecoder(const QModelIndex& index);
    HDecoder GetDecoderOfRow(int row);
    bool RefreshRow(const HDecoder& decoder);

    void Update() override;

    // The numeric sort key of an address text: dotted IPv4 addresses in their order, everything else after
    // them by its text.
    static QString IPSortKey(const QString& text);

private:
    void BuildRow(int row, const HDecoder& decoder, bool identifierForServer);
    void AppendControllers(QStandardItem* parent, const HDecoder& decoder);
    void SetAddressCell(int row, const Korvane::tagDecoderData& data);
    // Unregisters from the links of devices removed during a notification.
    void FlushDeferred();

    std::vector<HDecoder> m_vsHDecoders;
    // Removed during a notification: kept until they are unregistered outside it.
    std::vector<HDecoder> m_vsDeferred;
};
