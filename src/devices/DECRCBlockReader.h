// Readers and editors of the device blocks of the decode-resource layer: an output's display configuration
// (296 bytes), a matrix's sub-decoder join information (12532 bytes) and a card server's card ability
// (1032 bytes). They need no device; counts the blocks claim are clamped to what the blocks hold.
#pragma once

#include <Brontel.h>

#include <cstddef>
#include <cstdint>
#include <vector>

enum {
    DECRC_DISPLAY_WINDOWS = 16,  // windows of an output that the layer reads and releases
    DECRC_JOIN_ENTRIES = 120,
    DECRC_JOIN_RECORDS = 4,
    DECRC_CARD_ABILITY_SIZE = 1032,
    DECRC_CARD_ENTRIES = 8,
    DECRC_CARD_ENTRY_SIZE = 160,
    DECRC_MAX_CARDS = (DECRC_CARD_ABILITY_SIZE - DECRC_CARD_ENTRIES) / DECRC_CARD_ENTRY_SIZE,
};

// Copies the bytes the block holds (at most 296; the rest reads as 0). False when it is not 296 bytes.
bool DECRCReadDisplayCfg(const void* pData, size_t uSize, BRONTEL_OUTPUT_DISPLAY_CFG& struCfg);
// The window count, at most 16.
int DECRCWindowCount(const BRONTEL_OUTPUT_DISPLAY_CFG& struCfg);
// Clears the decode channel and the first further byte of window 1 .. 16; other numbers change nothing.
void DECRCClearWindow(BRONTEL_OUTPUT_DISPLAY_CFG& struCfg, int iSubWnd);
// Window count 0, the three per-window arrays cleared for all 16 windows.
void DECRCClearAllWindows(BRONTEL_OUTPUT_DISPLAY_CFG& struCfg);

// Copies the bytes the block holds (at most 12532; the rest reads as 0). False when it is not 12532 bytes.
bool DECRCReadJoinInfo(const void* pData, size_t uSize, BRONTEL_SUBDEC_JOIN_INFO& struInfo);

// One card of a card server.
struct tagDecRcCardInfo {
    uint8_t byType;  // 0 and 1 BNC cards, 2 HD cards
    uint8_t byDecChanNum;
    uint8_t byOutputNum;
    uint8_t byStartDecChan;  // relative to the base
    uint8_t byStartOutput;   // relative to the base
};

struct tagDecRcCardAbility {
    uint8_t byBaseChan;
    std::vector<tagDecRcCardInfo> vecCards;  // at most DECRC_MAX_CARDS
};

// The cards of the block; a card count beyond what the block holds is clamped. False when the block is not
// 1032 bytes or claims more cards than it holds.
bool DECRCReadCardAbility(const void* pData, size_t uSize, tagDecRcCardAbility& struAbility);
