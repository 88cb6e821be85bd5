/*
 * Keeps a fixed-size copy of a device's ability block and decodes bytes and board records from it
 * on demand. Assign fills the copy and notes how many bytes are real; decoding goes through Byte,
 * which answers 0 past that mark, so a short block reads as zeros. Nothing here locks, so callers
 * on several threads must serialise access.
 */
#include "devices/CMatrixAbility.h"
#include "devices/LogCategory.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>

CMatrixAbility::CMatrixAbility() : m_vecBlock(ABILITY_SIZE, 0), m_uValidSize(0), m_bAssigned(false) {}

bool CMatrixAbility::Assign(const void* pData, size_t uSize)
{
    // Cleared first, so that a shorter block leaves no bytes of an earlier one. Even a null or
    // malformed block ends IsEmpty.
    Clear();
    if (!pData) uSize = 0;
    m_uValidSize = std::min<size_t>(uSize, ABILITY_SIZE);
    if (m_uValidSize > 0) std::memcpy(m_vecBlock.data(), pData, m_uValidSize);
    m_bAssigned = true;

    uint32_t uSizeWord = 0;
    // The size word is little-endian: bytes 18 64 00 00 (hex) give 25624. With fewer than four
    // bytes it stays 0 and the length check below fails.
    if (m_uValidSize >= sizeof(uSizeWord)) {
        for (size_t i = 0; i < sizeof(uSizeWord); ++i)
            uSizeWord |= static_cast<uint32_t>(m_vecBlock[i]) << (8 * i);
    }
    if (uSize == ABILITY_SIZE && uSizeWord <= ABILITY_SIZE) return true;
    qCWarning(lcDevices, "[Vistrel][MatrixAbility]malformed ability block: %zu bytes, size word %u, %d expected", uSize,
              static_cast<unsigned>(uSizeWord), static_cast<int>(ABILITY_SIZE));
    return false;
}

void CMatrixAbility::Clear()
{
    std::fill(m_vecBlock.begin(), m_vecBlock.end(), 0);
    m_uValidSize = 0;
    m_bAssigned = false;
}

uint8_t CMatrixAbility::Byte(size_t uOffset) const
{
    return uOffset < m_uValidSize ? m_vecBlock[uOffset] : 0;
}

bool CMatrixAbility::GetBoard(int iIndex, tagMatrixBoardAbility& struBoard) const
{
    if (iIndex < 0 || iIndex >= MAX_BOARDS) return false;
    std::memset(&struBoard, 0, sizeof(struBoard));
    struBoard.iIndex = iIndex;
    const size_t uAt = BOARD_RECORDS + static_cast<size_t>(iIndex) * BOARD_RECORD_SIZE;
    // A 400-byte block holds record 0 (bytes 24 to 231) but not record 1 (232 to 439), which stays
    // zeroed apart from its index and still returns true.
    if (uAt + BOARD_RECORD_SIZE > m_uValidSize) return true;
    struBoard.bPresent = Byte(uAt + BOARD_PRESENT) == 1;
    struBoard.byChanNum = Byte(uAt + BOARD_CHAN_NUM);
    struBoard.byStartChan = Byte(uAt + BOARD_START_CHAN);
    struBoard.bySlot = Byte(uAt + BOARD_SLOT);
    struBoard.bVGA = Byte(uAt + BOARD_VGA) != 0;
    struBoard.bBNC = Byte(uAt + BOARD_BNC) != 0;
    struBoard.bHDMI = Byte(uAt + BOARD_HDMI) != 0;
    struBoard.bDVI = Byte(uAt + BOARD_DVI) != 0;
    return true;
}

std::vector<tagMatrixBoardAbility> CMatrixAbility::GetPresentBoards() const
{
    std::vector<tagMatrixBoardAbility> vecBoards;
    tagMatrixBoardAbility struBoard;
    for (int i = 0; i < MAX_BOARDS; ++i)
        if (GetBoard(i, struBoard) && struBoard.bPresent) vecBoards.push_back(struBoard);
    return vecBoards;
}

int CMatrixAbility::GetSlotFirstOutputNo(int iSlot) const
{
    tagMatrixBoardAbility struBoard;
    for (int i = 0; i < MAX_BOARDS; ++i) {
        if (!GetBoard(i, struBoard) || !struBoard.bPresent || struBoard.bySlot != iSlot) continue;
        // BNC is asked before VGA, so a board with both gives 9. The first present board in the
        // slot decides, even when it has no output kind set.
        if (struBoard.bBNC) return FIRST_BNC_OUTPUT;
        if (struBoard.bVGA) return FIRST_VGA_OUTPUT;
        if (struBoard.bHDMI) return FIRST_HDMI_OUTPUT;
        if (struBoard.bDVI) return FIRST_DVI_OUTPUT;
        return 0;
    }
    return 0;
}
