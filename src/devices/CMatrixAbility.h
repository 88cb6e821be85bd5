// Reader of a matrix's device ability (number 560): screens, two values for the wall control,
// the board records and the reserve-resources flag.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One board record of the ability.
struct tagMatrixBoardAbility {
    int iIndex;           // record position, from 0
    bool bPresent;        // byte 0 is 1
    uint8_t byChanNum;    // byte 1: decode channels
    uint8_t byStartChan;  // byte 2: first decode channel
    uint8_t bySlot;       // byte 3
    bool bVGA;            // byte 8
    bool bBNC;            // byte 9
    bool bHDMI;           // byte 10
    bool bDVI;            // byte 11
};

class CMatrixAbility {
public:
    enum {
        ABILITY_SIZE = 25624,
        SCREEN_COUNT = 11,
        VALUE_17 = 17,
        VALUE_20 = 20,
        BOARD_RECORDS = 24,
        BOARD_RECORD_SIZE = 208,
        MAX_BOARDS = 120,
        BOARD_PRESENT = 0,
        BOARD_CHAN_NUM = 1,
        BOARD_START_CHAN = 2,
        BOARD_SLOT = 3,
        BOARD_VGA = 8,
        BOARD_BNC = 9,
        BOARD_HDMI = 10,
        BOARD_DVI = 11,
        RESERVE_RESOURCES = 24987,
    };

    // First output numbers of a board by the kind of its outputs.
    enum { FIRST_VGA_OUTPUT = 1, FIRST_BNC_OUTPUT = 9, FIRST_HDMI_OUTPUT = 25, FIRST_DVI_OUTPUT = 29 };

    // An empty ability: every value 0, no board.
    CMatrixAbility();

    // Keeps a copy of a block as the device returned it. A block of another length, or whose size
    // word claims more than it holds, is malformed: it is logged, only the bytes it holds are kept
    // (at most ABILITY_SIZE; the rest reads as 0) and the result is false.
    bool Assign(const void* pData, size_t uSize);
    void Clear();
    // Nothing has been assigned since construction or Clear.
    bool IsEmpty() const { return !m_bAssigned; }

    int GetScreenCount() const { return Byte(SCREEN_COUNT); }
    int GetValue17() const { return Byte(VALUE_17); }
    int GetValue20() const { return Byte(VALUE_20); }
    // 0: the wall control reserves free decode resources before it joins a big screen.
    int GetReserveResources() const { return Byte(RESERVE_RESOURCES); }

    // The record at a position (0 .. MAX_BOARDS - 1); false outside. A record that the block does
    // not hold whole reads as absent.
    bool GetBoard(int iIndex, tagMatrixBoardAbility& struBoard) const;
    // The present boards, in record order.
    std::vector<tagMatrixBoardAbility> GetPresentBoards() const;
    // First output number of the first present board in that slot: 9 with BNC outputs, else 1 with
    // VGA, 25 with HDMI, 29 with DVI, else 0; 0 when no present board has that slot.
    int GetSlotFirstOutputNo(int iSlot) const;

    // Bytes the last Assign kept.
    size_t GetValidSize() const { return m_uValidSize; }

private:
    uint8_t Byte(size_t uOffset) const;

    std::vector<uint8_t> m_vecBlock;  // always ABILITY_SIZE bytes
    size_t m_uValidSize;
    bool m_bAssigned;
};
