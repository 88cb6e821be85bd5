// Shared by the PTZ panel's tests: the decoder dialogs' fixture (simulator, logged-in decoder, the
// shared notice), a plain monitor whose windows 5 and 1 have decode channels joined and play, and the
// PTZ calls the simulator saw as (command, stop, speed).
#pragma once

#include "../DecoderDialogsTestSupport.h"

#include "tvwall/ptz/CPTZControlWnd.h"
#include "tvwall/ptz/CPTZMgr.h"
#include "tvwall/ptz/CTvwallPTZControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

namespace ptzpanel {

const char* const kDecoder = "198.51.100.71";

using Move = std::tuple<long long, unsigned int, unsigned int>;  // command, stop, speed

// The direction, lens and auto-turn commands sent with a speed.
inline std::vector<Move> Moves()
{
    std::vector<Move> moves;
    for (const BrontelCall& call : wallctrl::Calls("BRONTEL_PTZControlWithSpeed_Other"))
        moves.emplace_back(call.command, wallctrl::U32(call.in, 0), wallctrl::U32(call.in, 4));
    return moves;
}

class PTZPanelFixture : public decoderdialogs::DecoderDialogFixture {
protected:
    void SetUp() override
    {
        DecoderDialogFixture::SetUp();
        m_hDecoder = AddDecoder(wallctrl::DecoderDesc(kDecoder));
        ASSERT_TRUE(m_hDecoder->IsLogin());
        m_id = PlainMonitor(m_hDecoder, 2, 5);
        JoinChannel(kDecoder, 2, 5, 4);
        JoinChannel(kDecoder, 2, 1, 6);
        SetPlaying(m_id, 5, true);
        SetPlaying(m_id, 1, true);
        BrontelControl_ClearJournal();
    }
    void TearDown() override
    {
        CModalSeam::Clear();
        DecoderDialogFixture::TearDown();
    }

    static void SetPlaying(const MONITORINFO_ID& id, int window, bool playing)
    {
        if (auto info = Info(id)) info->SetSubWindowValue1(window, playing ? 1 : 0);
    }
    // A target on the monitor's selected window (or the given one).
    std::unique_ptr<Korvane::CTvwallPTZControl> Target(int window = 5)
    {
        auto info = Info(m_id);
        EXPECT_TRUE(info);
        if (info) info->SetParam4(window);
        auto target = std::make_unique<Korvane::CTvwallPTZControl>();
        EXPECT_TRUE(target->SetMonitor(m_id));
        return target;
    }

    HDecoder m_hDecoder;
    MONITORINFO_ID m_id;
};

}  // namespace ptzpanel
