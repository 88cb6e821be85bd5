/*
 * Turns raw device blocks into structures and edits the window part of a display configuration in
 * memory. The readers fill their output even when they return false, so a caller must check the
 * result to tell a complete block from a shortened or zero-filled one.
 */
#include "devices/DECRCBlockReader.h"

#include <algorithm>
#include <cstring>

namespace {

// Copies raw bytes over the whole object, so T must be a plain structure whose layout matches the
// block.
template <typename T>
bool CopyBlock(const void* pData, size_t uSize, T& block)
{
    std::memset(static_cast<void*>(&block), 0, sizeof(block));
    if (pData && uSize > 0) std::memcpy(static_cast<void*>(&block), pData, std::min(uSize, sizeof(block)));
    return pData && uSize == sizeof(block);
}

}  // namespace

bool DECRCReadDisplayCfg(const void* pData, size_t uSize, BRONTEL_OUTPUT_DISPLAY_CFG& struCfg)
{
    return CopyBlock(pData, uSize, struCfg);
}

int DECRCWindowCount(const BRONTEL_OUTPUT_DISPLAY_CFG& struCfg)
{
    // The limit is applied before the cast; a huge unsigned count could otherwise turn negative.
    return static_cast<int>(std::min<uint32_t>(struCfg.dwWindowCount, DECRC_DISPLAY_WINDOWS));
}

void DECRCClearWindow(BRONTEL_OUTPUT_DISPLAY_CFG& struCfg, int iSubWnd)
{
    if (iSubWnd < 1 || iSubWnd > DECRC_DISPLAY_WINDOWS) return;
    // Window numbers start at 1 and the arrays at 0, so window 16 is entry 15.
    struCfg.byJoinedChannel[iSubWnd - 1] = 0;
    struCfg.byWindowSlot[iSubWnd - 1] = 0;
}

void DECRCClearAllWindows(BRONTEL_OUTPUT_DISPLAY_CFG& struCfg)
{
    struCfg.dwWindowCount = 0;
    std::memset(struCfg.byJoinedChannel, 0, DECRC_DISPLAY_WINDOWS);
    std::memset(struCfg.byWindowSlot, 0, DECRC_DISPLAY_WINDOWS);
    std::memset(struCfg.byWindowResolution, 0, DECRC_DISPLAY_WINDOWS);
}

bool DECRCReadJoinInfo(const void* pData, size_t uSize, BRONTEL_SUBDEC_JOIN_INFO& struInfo)
{
    return CopyBlock(pData, uSize, struInfo);
}

bool DECRCReadCardAbility(const void* pData, size_t uSize, tagDecRcCardAbility& struAbility)
{
    struAbility.byBaseChan = 0;
    struAbility.vecCards.clear();
    uint8_t block[DECRC_CARD_ABILITY_SIZE] = {};
    if (pData && uSize > 0) std::memcpy(block, pData, std::min<size_t>(uSize, sizeof(block)));
    const int claimed = block[4];
    const int count = std::min<int>(claimed, DECRC_MAX_CARDS);
    struAbility.byBaseChan = block[5];
    // Room for entries is (1032 - 8) / 160, so 6 cards. A claim of 9 yields 6 cards and a false
    // result.
    for (int i = 0; i < count; ++i) {
        const uint8_t* pEntry = block + DECRC_CARD_ENTRIES + i * DECRC_CARD_ENTRY_SIZE;
        tagDecRcCardInfo card;
        card.byType = pEntry[0];
        card.byDecChanNum = pEntry[1];
        card.byOutputNum = pEntry[2];
        card.byStartDecChan = pEntry[3];
        card.byStartOutput = pEntry[4];
        struAbility.vecCards.push_back(card);
    }
    return pData && uSize == sizeof(block) && claimed <= DECRC_MAX_CARDS;
}
