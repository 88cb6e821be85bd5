// The decoding state dialog: the work state of every decode channel of one decoder, read from the
// device on opening and on each "Refresh". It writes nothing.
#pragma once

#include "devices/CDecoder.h"
#include "foundation/patterns/CHandle.h"
#include "widgets/CBaseDialog.h"

#include <Brontel.h>

#include <memory>

class QStandardItemModel;
class QtDecodeStateItemModel;

namespace Ui {
class QDecodeStateClass;
}

class CDecodeState : public CBaseDialog {
    Q_OBJECT

public:
    // Decode-channel entries of the status record.
    enum { MAX_DECODECHANNUM = 32 };

    explicit CDecodeState(QWidget* parent = nullptr);
    ~CDecodeState() override;

    bool InitDialog();
    // Reads the status once; false (nothing shown) when that fails. A channel above 0 shows only that
    // channel, any other value every channel.
    bool SetDecoder(const Korvane::CHandle<Korvane::CDecoder>& hdecoder, int iChannel);

    // The texts of the entry's codes.
    static QString DecodeStateText(unsigned int uState);
    static QString DecodeTypeText(unsigned int uType);
    static QString PacketTypeText(unsigned int uType);

public slots:
    void OnRefreshState();

private:
    void SetRowData(int iRow, int iChannel, const QString& strState, const QString& strDecodeType,
                    const QString& strPacketType, const QString& strResolution, const QString& strCpuLoad);
    // Row iRow from the entry of decode channel iEntry (0-based) of the record.
    void SetRowFromEntry(int iRow, int iEntry, const BRONTEL_DECODER_STATUS& struStatus);

    std::unique_ptr<Ui::QDecodeStateClass> m_ui;
    Korvane::CHandle<Korvane::CDecoder> m_hDecoder;
    std::unique_ptr<QtDecodeStateItemModel> m_pOwnModel;
    QStandardItemModel* m_pModel;
    int m_iChannel;
};
