// Feeds arbitrary bytes to the reader of a matrix's ability block.
#include "devices/CMatrixAbility.h"

#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace {

void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The comma expression installs the handler and yields true, so the static's initialisation
    // runs it once, on the first input.
    static const bool s_quiet = (qInstallMessageHandler(Quiet), true);
    (void)s_quiet;

    CMatrixAbility ability;
    ability.Assign(data, size);
    int sum = ability.GetScreenCount() + ability.GetValue17() + ability.GetValue20() + ability.GetReserveResources();
    // Remembers the slots already asked, so several boards in one slot cost a single lookup.
    bool bAsked[256] = {};
    for (const tagMatrixBoardAbility& board : ability.GetPresentBoards()) {
        sum += board.byChanNum + board.byStartChan;
        if (!bAsked[board.bySlot]) {
            bAsked[board.bySlot] = true;
            sum += ability.GetSlotFirstOutputNo(board.bySlot);
        }
    }
    // Both ends of the byte range and the first value outside each.
    for (int slot : {-1, 0, 255, 256})
        sum += ability.GetSlotFirstOutputNo(slot);
    tagMatrixBoardAbility record;
    // Runs from one below the first index to one past the last, so the bounds check of GetBoard is
    // exercised too.
    for (int i = -1; i <= CMatrixAbility::MAX_BOARDS; ++i)
        sum += ability.GetBoard(i, record) ? record.bPresent : 0;
    // The volatile write keeps the optimiser from dropping the reads that feed the sum.
    static volatile int s_sink;
    s_sink = sum;
    return 0;
}
