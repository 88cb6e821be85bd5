/*
 * Fills a table with the work state of a decoder's channels, one row per channel, by taking fixed
 * byte positions out of the status record the device returns. SetDecoder keeps the handle and the
 * channel choice, then hands over to OnRefreshState, which the OK button also runs. A refresh
 * fetches a new record, empties the model and passes the entries through SetRowFromEntry, where
 * codes become texts, to SetRowData, which creates the cells.
 */
#include "tvwall/dialogs/CDecodeState.h"

#include "ui_CDecodeState.h"

#include "foundation/Functional.h"
#include "tvwall/control/CTvwallCtrl.h"
#include "tvwall/dialogs/QtDecodeStateItemModel.h"
#include "widgets/CPlainText.h"
#include "widgets/CPushButton.h"
#include "widgets/PublicControlFunc.h"

#include <QStandardItem>
#include <QStandardItemModel>

#include <algorithm>
#include <cstring>

namespace {

// One channel entry of the status record: 52 bytes from byte 4 of the record.
const size_t kEntrySize = 52;
const size_t kStateAt = 0;
const size_t kDecodeTypeAt = 1;
const size_t kPacketTypeAt = 2;
const size_t kCpuLoadAt = 7;
const size_t kWidthAt = 20;
const size_t kHeightAt = 22;

// Joins two bytes with the low byte first, whatever the byte order of the host: 0x80, 0x07 gives
// 128 + 7 * 256 = 1920.
unsigned int U16At(const uint8_t* p)
{
    return static_cast<unsigned int>(p[0]) | (static_cast<unsigned int>(p[1]) << 8);
}

}  // namespace

CDecodeState::CDecodeState(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_ui(new Ui::QDecodeStateClass),
      m_pModel(nullptr),
      m_iChannel(-1)
{
    m_ui->setupUi(GetCentralFrame());
    m_pOwnModel.reset(new QtDecodeStateItemModel());
    m_ui->treeView->setModel(m_pOwnModel.get());
    // A second, non-owning pointer to the model in m_pOwnModel. The cast gives null if the view's
    // model is of another type, which is why later methods test it.
    m_pModel = qobject_cast<QStandardItemModel*>(m_ui->treeView->model());

    // OK refreshes instead of closing.
    disconnect(GetOkBtn(), &QPushButton::clicked, nullptr, nullptr);
    connect(GetOkBtn(), &QPushButton::clicked, this, &CDecodeState::OnRefreshState);
    SetOkBtnText(tr("Refresh"));
    InitDialog();
}

CDecodeState::~CDecodeState()
{
    // The view lets go of the model before the model goes.
    m_ui->treeView->setModel(nullptr);
    m_pModel = nullptr;
    m_hDecoder = Korvane::CHandle<Korvane::CDecoder>();
}

bool CDecodeState::InitDialog()
{
    m_ui->treeView->setColumnWidth(0, 120);
    for (int column = 1; column < QtDecodeStateItemModel::enumColumnCount; ++column)
        m_ui->treeView->setColumnWidth(column, 100);
    SetCloseBtnVisible(true);
    setFixedSize(680, 330);
    SetTitle(tr("Decoder Status"));
    return true;
}

bool CDecodeState::SetDecoder(const Korvane::CHandle<Korvane::CDecoder>& hdecoder, int iChannel)
{
    // Handle and channel are kept even when the read below fails, so a later Refresh click tries
    // the same decoder again. The record read here only decides the result; OnRefreshState fetches
    // its own for the rows.
    m_hDecoder = hdecoder;
    m_iChannel = iChannel;
    if (m_hDecoder.Empty()) return false;

    BRONTEL_DECODER_STATUS struStatus;
    std::memset(&struStatus, 0, sizeof(struStatus));
    if (!Korvane::CTvwallCtrl::GetInstance()->GetDecoderStatus(m_hDecoder, &struStatus)) return false;

    const Korvane::tagDecoderData data = m_hDecoder->GetDecoderData();
    const QString strName = PublicControlFunc::MultiByteToQString(FieldText(data.szName).c_str(), false);
    m_ui->m_plabelDecoderName->setText(strName);
    m_ui->m_plabelDecoderName->setToolTip(CPlainText::ToolTip(strName));
    OnRefreshState();
    return true;
}

void CDecodeState::OnRefreshState()
{
    if (m_hDecoder.Empty()) return;
    BRONTEL_DECODER_STATUS struStatus;
    std::memset(&struStatus, 0, sizeof(struStatus));
    if (!Korvane::CTvwallCtrl::GetInstance()->GetDecoderStatus(m_hDecoder, &struStatus)) return;
    if (!m_pModel) return;

    // The rows go only after a successful read, so a failed refresh leaves the previous ones on
    // screen. Counting down keeps the remaining row numbers valid.
    for (int row = m_pModel->rowCount() - 1; row >= 0; --row)
        m_pModel->removeRow(row);

    // The record holds MAX_DECODECHANNUM entries; nothing beyond them is read.
    const int iCount = std::min(m_hDecoder->GetDecChannelCount(), static_cast<int>(MAX_DECODECHANNUM));
    // Channels count from 1 and entries from 0: channel 3 shows entry 2 in row 0. Zero, a negative
    // number or a channel above iCount falls through to the full list.
    if (m_iChannel > 0 && m_iChannel <= iCount) {
        SetRowFromEntry(0, m_iChannel - 1, struStatus);
        return;
    }
    for (int i = 0; i < iCount; ++i)
        SetRowFromEntry(i, i, struStatus);
}

void CDecodeState::SetRowFromEntry(int iRow, int iEntry, const BRONTEL_DECODER_STATUS& struStatus)
{
    // For iEntry 2 the entry starts at 2 * 52 = 104 in byData, so its width is at bytes 124 and
    // 125. iEntry must stay below MAX_DECODECHANNUM, which the caller's iCount ensures.
    const uint8_t* pEntry = struStatus.byData + kEntrySize * static_cast<size_t>(iEntry);
    const QString strResolution =
        QStringLiteral("%1 X %2").arg(U16At(pEntry + kWidthAt)).arg(U16At(pEntry + kHeightAt));
    SetRowData(iRow, iEntry + 1, DecodeStateText(pEntry[kStateAt]), DecodeTypeText(pEntry[kDecodeTypeAt]),
               PacketTypeText(pEntry[kPacketTypeAt]), strResolution, QString::number(pEntry[kCpuLoadAt]));
}

void CDecodeState::SetRowData(int iRow, int iChannel, const QString& strState, const QString& strDecodeType,
                              const QString& strPacketType, const QString& strResolution, const QString& strCpuLoad)
{
    if (!m_pModel) return;
    // The order of the texts must match the column order of the model.
    const QString texts[QtDecodeStateItemModel::enumColumnCount] = {
        QString::number(iChannel), strState, strDecodeType, strPacketType, strResolution, strCpuLoad,
    };
    for (int column = 0; column < QtDecodeStateItemModel::enumColumnCount; ++column) {
        // setItem() takes ownership of the item and adds the row when it does not exist yet, so no
        // row is inserted beforehand.
        auto* pItem = new QStandardItem(texts[column]);
        pItem->setEditable(false);
        m_pModel->setItem(iRow, column, pItem);
    }
}

QString CDecodeState::DecodeStateText(unsigned int uState)
{
    switch (uState) {
        case 0:
            return tr("Unused");
        case 1:
            return tr("used");
        default:
            return tr("Unknow");
    }
}

QString CDecodeState::DecodeTypeText(unsigned int uType)
{
    switch (uType) {
        case 1:
            return tr("private 264");
        case 2:
            return tr("Standard H264");
        case 3:
            return tr("MPEG4");
        case 4:
            return tr("Original Stream");
        case 5:
            return tr("Picture");
        default:
            return tr("Unknown Type");
    }
}

// Code 0 and codes 2 to 6 have no text of their own and come out as "Unknown Type".
QString CDecodeState::PacketTypeText(unsigned int uType)
{
    switch (uType) {
        case 1:
            return tr("Private Type");
        case 7:
            return tr("TS");
        case 8:
            return tr("PS");
        case 9:
            return tr("RTP");
        case 10:
            return tr("Unpacketed");
        default:
            return tr("Unknown Type");
    }
}
