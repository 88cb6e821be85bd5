/*
 * Keeps a table of the decoding devices that belong to no matrix, with a screen server's
 * controllers as child rows under its name cell. A list of device handles runs beside the
 * top-level rows, and the model observes each listed device through its link key. The constructor
 * fills both, AddDecoder and RemoveRow change them on request, and Update applies what the devices
 * report. Handle, link and row have to come and go together; a device removed during a
 * notification keeps its link a little longer, in a deferred list that FlushDeferred empties.
 */
#include "management/DecodeDevModel.h"

#include "devices/CDecoderMgr.h"
#include "devices/CScreenCtrl.h"
#include "devices/CScreenServer.h"
#include "devices/DeviceTypeCodes.h"
#include "foundation/CError.h"
#include "widgets/PublicControlFunc.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <cstddef>

namespace {

// The macro just marks the texts for translation; the constructor looks them up at run time under
// the same "QObject" context, so the two have to match.
const char* const kHeaders[DecodeDevModel::enumColumnCount] = {
    QT_TRANSLATE_NOOP("QObject", "Nickname"),
    QT_TRANSLATE_NOOP("QObject", "IP"),
    QT_TRANSLATE_NOOP("QObject", "Serial No."),
};

const char* const kScreenServerText = "Screen Server";

// The array size is deduced from the field and bounds the read, so a field filled to its last byte
// without a terminator is not overrun. The temporary string supplies the terminator for the
// conversion.
template <size_t N>
QString DeviceText(const char (&field)[N])
{
    return PublicControlFunc::MultiByteToQString(std::string(field, strnlen(field, N)).c_str(), false);
}

template <size_t N>
QString PlainText(const char (&field)[N])
{
    return QString::fromLatin1(field, static_cast<int>(strnlen(field, N)));
}

QStandardItem* Cell(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

// The address text by login type; false for an unknown login type.
bool AddressText(const Korvane::tagDecoderData& data, QString& text)
{
    if (data.uLoginType == 0 || data.uLoginType == 1) {
        text = DeviceText(data.szAddress);
        return true;
    }
    if (data.uLoginType == 2) {
        text = DeviceText(data.szIPServerAddr);
        return true;
    }
    // The text is left untouched here: BuildRow then shows an empty address, while SetAddressCell
    // keeps the old one.
    return false;
}

}  // namespace

DecodeDevModel::DecodeDevModel(QObject* parent) : QStandardItemModel(parent)
{
    // The columns have to exist first, as header data for a missing column is refused.
    insertColumns(0, enumColumnCount);
    for (int column = 0; column < enumColumnCount; ++column) {
        setHeaderData(column, Qt::Horizontal, QCoreApplication::translate("QObject", kHeaders[column]));
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
    std::vector<HDecoder> devices;
    Korvane::CDecoderMgr::GetInstance()->GetDecodersWithoutMatrix(devices);
    for (const HDecoder& decoder : devices) {
        // A device with a matrix number of 1 or more is skipped even if the manager lists it. Rows
        // are numbered by accepted handles, so the third one accepted lands in row 2.
        if (decoder.Empty() || decoder->GetDecoderData().uLshMatrix >= 1) continue;
        AddObservable(decoder.GetLinkKey());
        m_vsHDecoders.push_back(decoder);
        BuildRow(static_cast<int>(m_vsHDecoders.size()) - 1, decoder, false);
    }
}

DecodeDevModel::~DecodeDevModel()
{
    // Every link is let go while its handle still keeps it.
    for (const HDecoder& decoder : m_vsHDecoders)
        RemoveObservable(decoder.GetLinkKey());
    FlushDeferred();
    RemoveAllObservables();
    m_vsHDecoders.clear();
}

QString DecodeDevModel::IPSortKey(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() == 4) {
        QString key;
        bool valid = true;
        for (const QString& part : parts) {
            bool ok = false;
            const int value = part.toInt(&ok);
            if (!ok || value < 0 || value > 255) {
                valid = false;
                break;
            }
            key += QString::asprintf("%03d", value);
        }
        if (valid) return QLatin1Char('0') + key;
    }
    return QLatin1Char('1') + text;
}

void DecodeDevModel::SetAddressCell(int row, const Korvane::tagDecoderData& data)
{
    QString address;
    if (!AddressText(data, address)) return;
    QStandardItem* cell = item(row, enumColumnIP);
    if (!cell) {
        setItem(row, enumColumnIP, Cell(address));
        cell = item(row, enumColumnIP);
    } else {
        cell->setData(address, Qt::DisplayRole);
    }
    cell->setData(IPSortKey(address), enumRoleIPSortKey);
}

void DecodeDevModel::AppendControllers(QStandardItem* parent, const HDecoder& decoder)
{
    auto* server = dynamic_cast<Korvane::CScreenServer*>(decoder.GetPtr());
    if (!server) return;
    std::vector<Korvane::CHandle<Korvane::CScreenCtrl>> controllers;
    server->GetAllScreenCtrls(controllers);
    for (const auto& controller : controllers) {
        if (controller.Empty()) continue;
        const Korvane::tagScreenCtrlData& data = controller->GetScreenCtrlData();
        const QString port = PlainText(data.szPortText);
        // Controllers share the device columns: the port text stands under the address and the
        // type text under the serial number.
        QList<QStandardItem*> cells{Cell(DeviceText(data.szName)), Cell(port), Cell(PlainText(data.szTypeText))};
        cells[1]->setData(IPSortKey(port), enumRoleIPSortKey);
        parent->appendRow(cells);
    }
}

void DecodeDevModel::BuildRow(int row, const HDecoder& decoder, bool identifierForServer)
{
    const Korvane::tagDecoderData data = decoder->GetDecoderData();
    QStandardItem* name = Cell(DeviceText(data.szName));
    setItem(row, enumColumnName, name);
    name->setData(static_cast<unsigned int>(data.uLsh), enumRoleDeviceID);
    // Kinds other than a screen server are stored as decoder. GetDecoderOfRow reduces a device's
    // kind the same way before comparing, so the two have to change together.
    name->setData(data.uDeviceKind == DeviceTypeCodes::kDeviceKindScreenServer
                      ? DeviceTypeCodes::kDeviceKindScreenServer
                      : DeviceTypeCodes::kDeviceKindDecoder,
                  enumRoleDeviceKind);
    QString serial = DeviceText(data.szIdentifier);
    if (data.uDeviceKind == DeviceTypeCodes::kDeviceKindScreenServer) {
        AppendControllers(name, decoder);
        if (!identifierForServer) serial = QString::fromLatin1(kScreenServerText);
    }
    QString address;
    if (!AddressText(data, address)) address.clear();
    QStandardItem* ip = Cell(address);
    ip->setData(IPSortKey(address), enumRoleIPSortKey);
    setItem(row, enumColumnIP, ip);
    setItem(row, enumColumnSerial, Cell(serial));
}

bool DecodeDevModel::AddDecoder(const HDecoder& decoder)
{
    // A link release still pending for the same device would otherwise run after the new link is
    // made and undo it.
    FlushDeferred();
    if (decoder.Empty()) return false;
    if (std::find(m_vsHDecoders.begin(), m_vsHDecoders.end(), decoder) != m_vsHDecoders.end()) return false;
    AddObservable(decoder.GetLinkKey());
    m_vsHDecoders.push_back(decoder);
    // A screen server added here shows its identifier; the constructor and RefreshRow show the
    // fixed label instead.
    BuildRow(rowCount(), decoder, true);
    return true;
}

bool DecodeDevModel::RemoveRow(int row, QModelIndex parent)
{
    FlushDeferred();
    if (!parent.isValid()) {
        if (row < 0 || static_cast<size_t>(row) >= m_vsHDecoders.size()) return false;
        HDecoder decoder = GetDecoderOfRow(row);
        if (decoder.Empty()) return false;
        RemoveObservable(decoder.GetLinkKey());
        auto it = std::find(m_vsHDecoders.begin(), m_vsHDecoders.end(), decoder);
        // Taken before the erase, so that a failed removal can put the handle back in its old
        // place. The table row is not touched until the manager has succeeded.
        const std::ptrdiff_t position = it - m_vsHDecoders.begin();
        if (it != m_vsHDecoders.end()) m_vsHDecoders.erase(it);
        // Out of the list and the observer first: the removal's event does not come back here.
        try {
            Korvane::CDecoderMgr::GetInstance()->RemoveDecoder(decoder, true);
        } catch (const Korvane::CError&) {
            // Its rows could not be deleted: the device stays, listed and followed as before.
            m_vsHDecoders.insert(m_vsHDecoders.begin() + std::min(position, std::ptrdiff_t(m_vsHDecoders.size())),
                                 decoder);
            AddObservable(decoder.GetLinkKey());
            return false;
        }
        return removeRow(row);
    }
    if (parent.model() != this || parent.parent().isValid()) return false;
    HDecoder server = GetDecoderOfRow(parent.row());
    if (server.Empty() || server->GetDeviceKind() != DeviceTypeCodes::kDeviceKindScreenServer) return false;
    if (!Korvane::CDecoderMgr::GetInstance()->ConfigScreenServer(server, row)) return false;
    // Child rows hang on the name cell, so a parent index from another column is first moved to
    // that column.
    QStandardItem* serverItem = itemFromIndex(parent.sibling(parent.row(), enumColumnName));
    return serverItem && row >= 0 && row < serverItem->rowCount() && (serverItem->removeRow(row), true);
}

HDecoder DecodeDevModel::GetDecoder(const QModelIndex& index)
{
    if (!index.isValid() || index.model() != this) return HDecoder();
    // A controller row leads to the screen server above it.
    const QModelIndex top = index.parent().isValid() ? index.parent() : index;
    return GetDecoderOfRow(top.row());
}

HDecoder DecodeDevModel::GetDecoderOfRow(int row)
{
    QStandardItem* cell = item(row, enumColumnName);
    if (!cell) return HDecoder();
    const unsigned int id = cell->data(enumRoleDeviceID).toUInt();
    const int kind = cell->data(enumRoleDeviceKind).toInt();
    // Matched by number and kind rather than by position, so a decoder and a screen server with
    // the same number are told apart.
    for (const HDecoder& decoder : m_vsHDecoders) {
        if (decoder.Empty()) continue;
        const int deviceKind = decoder->GetDeviceKind() == DeviceTypeCodes::kDeviceKindScreenServer
                                   ? DeviceTypeCodes::kDeviceKindScreenServer
                                   : DeviceTypeCodes::kDeviceKindDecoder;
        if (static_cast<unsigned int>(decoder->GetDecoderID()) == id && deviceKind == kind) return decoder;
    }
    return HDecoder();
}

bool DecodeDevModel::RefreshRow(const HDecoder& decoder)
{
    if (decoder.Empty()) return false;
    int row = -1;
    for (int r = 0; r < rowCount(); ++r) {
        if (GetDecoderOfRow(r) == decoder) {
            row = r;
            break;
        }
    }
    if (row < 0) return false;
    const Korvane::tagDecoderData data = decoder->GetDecoderData();
    setData(index(row, enumColumnName), DeviceText(data.szName), Qt::DisplayRole);
    QString serial = DeviceText(data.szIdentifier);
    if (data.uDeviceKind == DeviceTypeCodes::kDeviceKindScreenServer) {
        QStandardItem* name = item(row, enumColumnName);
        // The old controllers go first, or each refresh would list them again.
        while (name->rowCount() > 0)
            name->removeRow(0);
        AppendControllers(name, decoder);
        serial = QString::fromLatin1(kScreenServerText);
    }
    SetAddressCell(row, data);
    setData(index(row, enumColumnSerial), serial, Qt::DisplayRole);
    return true;
}

void DecodeDevModel::Update()
{
    size_t i = 0;
    while (i < m_vsHDecoders.size()) {
        // A copy, so the handle remains usable after its list entry is erased below.
        HDecoder decoder = m_vsHDecoders[i];
        if (decoder.Empty()) {
            ++i;
            continue;
        }
        // Handle i is taken to stand in row i, so list and rows have to keep the same order.
        const int row = static_cast<int>(i);
        switch (decoder->GetNotifyType()) {
            case Korvane::CObservableDecoder::enumEventLogin: {
                RefreshRow(decoder);
                const QModelIndex cell = index(row, enumColumnName);
                // The value itself means nothing; flipping it guarantees a change, and so a data
                // signal, on each login or logout.
                setData(cell, !cell.data(enumRoleLoginFlip).toBool(), enumRoleLoginFlip);
                decoder->RefreshBigScreens();
                break;
            }
            case Korvane::CObservableDecoder::enumEventLogout: {
                const QModelIndex cell = index(row, enumColumnName);
                setData(cell, !cell.data(enumRoleLoginFlip).toBool(), enumRoleLoginFlip);
                break;
            }
            case Korvane::CObservableDecoder::enumEventRemoved:
                // The row goes now; the link is let go after the notification.
                m_vsDeferred.push_back(decoder);
                m_vsHDecoders.erase(m_vsHDecoders.begin() + static_cast<std::ptrdiff_t>(i));
                removeRow(row);
                // Queued, so the link is released from the event loop after this pass has
                // returned; the call is dropped if the model is destroyed before then.
                QMetaObject::invokeMethod(
                    this, [this] { FlushDeferred(); }, Qt::QueuedConnection);
                // The index stays put because the next handle has moved into this place: with
                // entry 1 of three gone, the former entry 2 is now at 1.
                continue;
            case Korvane::CObservableDecoder::enumEventChanged:
                RefreshRow(decoder);
                break;
            default:
                break;
        }
        ++i;
    }
}

void DecodeDevModel::FlushDeferred()
{
    std::vector<HDecoder> deferred;
    // Swapping empties the member before any link is released, and the local list keeps the
    // handles alive until the loop is done.
    deferred.swap(m_vsDeferred);
    for (const HDecoder& decoder : deferred)
        RemoveObservable(decoder.GetLinkKey());
}
