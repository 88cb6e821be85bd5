// Decode resources of a card server (device type 201): the outputs and decode channels of its cards, by
// card type; an output of an HD card (type 2) takes channels of HD cards, any other output those of the
// BNC cards (types 0 and 1).
#pragma once

#include "devices/DECRCBlockReader.h"
#include "devices/DECRCCDecoder.h"

#include <vector>

class CDECRCDecoder_CardServer : public DECRCCDecoder {
public:
    CDECRCDecoder_CardServer();
    explicit CDECRCDecoder_CardServer(const Korvane::tagDecoderData& data);

    uint8_t GetDecoderType() const override;
    bool GetOutputRc(int outputNo, int needed, std::vector<tagDecRcInfo>& out, tagDecJoinStatus& blocking) override;
    // Takes the decoder's login, then reads the card ability (544); without it the decoder has no channels.
    bool Login() override;
    // Reads the outputs of the HD cards (as many as the record's VGA count), then those of the BNC cards (as
    // many as its BNC count).
    bool RefreshRcFrmDevice() override;

    const std::vector<int>& GetHDOutputs() const { return m_vecHDOutputs; }
    const std::vector<int>& GetSDOutputs() const { return m_vecSDOutputs; }
    const std::vector<int>& GetHDDecChans() const { return m_vecHDDecChans; }
    const std::vector<int>& GetSDDecChans() const { return m_vecSDDecChans; }

private:
    uint8_t m_byCardAbility[DECRC_CARD_ABILITY_SIZE];
    std::vector<int> m_vecHDOutputs;   // outputs of type-2 cards
    std::vector<int> m_vecSDOutputs;   // outputs of type-0 and type-1 cards
    std::vector<int> m_vecHDDecChans;  // decode channels of type-2 cards
    std::vector<int> m_vecSDDecChans;  // decode channels of type-0 and type-1 cards
};
