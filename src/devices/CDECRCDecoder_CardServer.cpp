/*
 * Sorts the outputs and decode channels of a card server into an HD and an SD pool and answers
 * resource requests from the matching pool. Login fills the four lists from the card ability;
 * RefreshRcFrmDevice logs in first and then reads the outputs the decoder record allows;
 * GetOutputRc refreshes before it searches for free channels. The lists therefore hold device
 * numbers only after a login that could read the ability.
 */
#include "devices/CDECRCDecoder_CardServer.h"

#include "devices/CDecoder.h"
#include "devices/DECRCError.h"

#include <algorithm>
#include <cstring>

namespace {

const int kHDCard = 2;

}  // namespace

CDECRCDecoder_CardServer::CDECRCDecoder_CardServer()
{
    std::memset(m_byCardAbility, 0, sizeof(m_byCardAbility));
}

CDECRCDecoder_CardServer::CDECRCDecoder_CardServer(const Korvane::tagDecoderData& data) : DECRCCDecoder(data)
{
    std::memset(m_byCardAbility, 0, sizeof(m_byCardAbility));
}

uint8_t CDECRCDecoder_CardServer::GetDecoderType() const
{
    return 201;
}

bool CDECRCDecoder_CardServer::Login()
{
    if (IsLogin()) return true;
    HDecoder hDecoder;
    if (!AttachDecoderLogin(hDecoder)) return false;

    // A new login may meet other cards, so what an earlier one collected is dropped before
    // anything is appended.
    m_vecHDOutputs.clear();
    m_vecSDOutputs.clear();
    m_vecHDDecChans.clear();
    m_vecSDDecChans.clear();
    std::memset(m_byCardAbility, 0, sizeof(m_byCardAbility));
    const uint32_t size = sizeof(m_byCardAbility);
    // The first four bytes of the block carry its own size.
    std::memcpy(m_byCardAbility, &size, sizeof(size));
    if (!BRONTEL_GetDeviceAbility(m_iUserID, BRONTEL_ABILITY_CARD_SERVER, nullptr, 0,
                                  reinterpret_cast<char*>(m_byCardAbility), sizeof(m_byCardAbility))) {
        // The login itself holds, so the result is true, but with four empty lists and a channel
        // count of 0.
        SetDecChanInfo(0, 0);
        return true;
    }
    tagDecRcCardAbility ability;
    DECRCReadCardAbility(m_byCardAbility, sizeof(m_byCardAbility), ability);
    int total = 0;
    for (const tagDecRcCardInfo& card : ability.vecCards) {
        // Counted before the type check, so channels of cards with a type above 2 are in the total
        // although they enter neither pool.
        total += card.byDecChanNum;
        if (card.byType > kHDCard) continue;
        std::vector<int>& outputs = card.byType == kHDCard ? m_vecHDOutputs : m_vecSDOutputs;
        std::vector<int>& channels = card.byType == kHDCard ? m_vecHDDecChans : m_vecSDDecChans;
        // Card numbers are relative to the base channel: start 4, base 1 and 2 outputs give 5 and
        // 6.
        for (int k = 0; k < card.byOutputNum; ++k)
            outputs.push_back(card.byStartOutput + ability.byBaseChan + k);
        for (int k = 0; k < card.byDecChanNum; ++k)
            channels.push_back(card.byStartDecChan + ability.byBaseChan + k);
    }
    // The count is stored in one byte; a total of 300 is passed as 255 instead of wrapping to 44.
    SetDecChanInfo(ability.byBaseChan, static_cast<uint8_t>(std::min(total, 255)));
    return true;
}

bool CDECRCDecoder_CardServer::RefreshRcFrmDevice()
{
    if (!Login()) {
        DECRCSetLastError(DECRC_ERROR_LOGIN_DECODER);
        return false;
    }
    const Korvane::tagDecoderData& data = m_struDecRcDecoderData.struDecoder;
    std::vector<int> outputs;
    // A negative count in the record becomes 0, and the min below keeps the end iterator inside
    // the list when the record names more outputs than the cards have.
    const size_t hdCount = static_cast<size_t>(std::max(data.uVGAOutputNum, 0));
    const size_t sdCount = static_cast<size_t>(std::max(data.uBNCOutputNum, 0));
    outputs.insert(outputs.end(), m_vecHDOutputs.begin(),
                   m_vecHDOutputs.begin() + static_cast<std::ptrdiff_t>(std::min(hdCount, m_vecHDOutputs.size())));
    outputs.insert(outputs.end(), m_vecSDOutputs.begin(),
                   m_vecSDOutputs.begin() + static_cast<std::ptrdiff_t>(std::min(sdCount, m_vecSDOutputs.size())));
    return RefreshOutputs(outputs, "CDECRCDecoder_CardServer");
}

bool CDECRCDecoder_CardServer::GetOutputRc(int outputNo, int needed, std::vector<tagDecRcInfo>& out,
                                           tagDecJoinStatus& blocking)
{
    DECRCSetLastError(DECRC_ERROR_NONE);
    out.clear();
    if (!RefreshRcFrmDevice()) return false;
    // A number found in neither output list is treated as an SD output.
    const bool bHD = std::find(m_vecHDOutputs.begin(), m_vecHDOutputs.end(), outputNo) != m_vecHDOutputs.end();
    return GetFreeRc(bHD ? m_vecHDDecChans : m_vecSDDecChans, outputNo, needed, out, blocking);
}
