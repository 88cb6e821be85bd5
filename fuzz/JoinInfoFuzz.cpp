// Feeds arbitrary bytes to the readers of the decode-resource blocks: an output's display configuration,
// a matrix's sub-decoder join information and a card server's card ability, and to the channel records
// that take their joins from them.
#include "devices/DECRCBlockReader.h"
#include "devices/DECRCCDecoderRc.h"
#include "devices/DECRCCMatrix.h"

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

int SumStates(const DECRCCDecoderRc& rc)
{
    int sum = 0;
    for (const tagDecJoinStatus& s : rc.GetRcData().m_vecDecJoinStatus)
        sum += s.byDecChan + s.byState + s.bySlotNo + s.byDispChan + s.bySubWnd;
    return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool s_quiet = (qInstallMessageHandler(Quiet), true);
    (void)s_quiet;
    int sum = 0;

    // Display configuration of one output.
    BRONTEL_OUTPUT_DISPLAY_CFG cfg;
    sum += DECRCReadDisplayCfg(data, size, cfg) ? 1 : 0;
    const int startChan = size > 0 ? data[0] : 1;
    const int chanNum = size > 1 ? data[1] % 40 : 16;
    const int slot = size > 2 ? static_cast<int8_t>(data[2]) : -1;
    DECRCCDecoderRc decoder;
    decoder.Init(1, slot, startChan, chanNum);
    const int outputNo = size > 3 ? data[3] : 1;
    decoder.MarkJoins(outputNo, cfg);
    sum += SumStates(decoder) + DECRCWindowCount(cfg);
    for (int w = -1; w <= DECRC_DISPLAY_WINDOWS + 1; ++w)
        DECRCClearWindow(cfg, w);
    decoder.MarkJoins(outputNo, cfg);
    decoder.ClearOutputJoins(slot, outputNo);
    DECRCClearAllWindows(cfg);
    sum += SumStates(decoder) + static_cast<int>(cfg.dwWindowCount);

    // Join information of a matrix, applied to boards in the slots its first entries name.
    BRONTEL_SUBDEC_JOIN_INFO info;
    sum += DECRCReadJoinInfo(data, size, info) ? 1 : 0;
    std::vector<DECRCCDecoderRc> boards(8);
    DECRCCMatrix matrix;
    for (size_t b = 0; b < boards.size(); ++b) {
        boards[b].Init(static_cast<int>(b) + 10, info.struEntries[b].bySlot, 1, static_cast<int>(b % 7));
        matrix.GetMatrixDecoderRc()->AddDecoderRc(&boards[b]);
    }
    matrix.ApplyJoinInfo(info);
    for (const DECRCCDecoderRc& board : boards)
        sum += SumStates(board) + (board.IsTrunk() ? 1 : 0) + (board.IsBigScreen() ? 1 : 0);
    matrix.GetMatrixDecoderRc()->ClearOutputJoins(info.struEntries[0].bySlot,
                                                  info.struEntries[0].struJoins[0].byOutputNo);
    sum += matrix.GetMatrixDecoderRc()->GetTotalChanNum();
    for (DECRCCDecoderRc& board : boards)
        matrix.GetMatrixDecoderRc()->RemoveDecoderRc(&board);

    // Card ability of a card server.
    tagDecRcCardAbility cards;
    sum += DECRCReadCardAbility(data, size, cards) ? 1 : 0;
    for (const tagDecRcCardInfo& card : cards.vecCards)
        sum += card.byType + card.byDecChanNum + card.byOutputNum + card.byStartDecChan + card.byStartOutput;

    static volatile int s_sink;
    s_sink = sum;
    return 0;
}
