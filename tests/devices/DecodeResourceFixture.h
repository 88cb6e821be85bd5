// Shared by the decode-resource tests: fresh databases, an empty simulator, empty decoder, matrix and
// decode-resource managers for every test, simulated decoders and their display configurations.
#pragma once

#include "TestDatabases.h"

#include "devices/CDecoderMgr.h"
#include "devices/CMatrixManage.h"
#include "devices/DECRCCDecoder.h"
#include "devices/DECRCCDecoderFactory.h"
#include "devices/DECRCCDecoderMgr.h"
#include "devices/DECRCError.h"
#include "devices/IWallOutputUse.h"
#include "foundation/Functional.h"

#include <BrontelControl.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

namespace decrctest {

inline const char* Password()
{
    return "rc-Pass7";
}

inline BrontelDecoderDesc DecoderDesc(const std::string& address, uint16_t type, int channels, int vga, int bnc,
                                      int hdmi = 0)
{
    BrontelDecoderDesc desc;
    desc.address = address;
    desc.port = 8000;
    desc.user = "admin";
    desc.password = Password();
    desc.serial = "RC-" + address;
    desc.deviceType = type;
    desc.decodeChannels = channels;
    desc.firstChannel = 1;
    desc.vga.count = vga;
    desc.bnc.count = bnc;
    desc.hdmi.count = hdmi;
    return desc;
}

inline Korvane::tagDecoderData Record(const std::string& name, const std::string& address, uint16_t type)
{
    Korvane::tagDecoderData record;
    CopyToField(record.szName, name);
    CopyToField(record.szAddress, address);
    CopyToField(record.szUserName, "admin");
    CopyToField(record.szUserPwd, Password());
    record.wPort = 8000;
    record.wSubSysType = type;
    return record;
}

// The stored display configuration of an output.
inline BRONTEL_OUTPUT_DISPLAY_CFG Display(const std::string& address, int outputNo)
{
    BRONTEL_OUTPUT_DISPLAY_CFG cfg;
    std::memset(&cfg, 0, sizeof(cfg));
    const std::vector<uint8_t> block = BrontelControl_GetDisplayConfig(address, 8000, static_cast<unsigned>(outputNo));
    EXPECT_EQ(block.size(), sizeof(cfg)) << address << " output " << outputNo;
    if (block.size() == sizeof(cfg)) std::memcpy(&cfg, block.data(), sizeof(cfg));
    return cfg;
}

// Joins the channels to the output's windows 1, 2 ... (0: none); the window count becomes their number.
// The two further bytes of each joined window are set, so that clearing them shows.
inline void JoinWindows(const std::string& address, int outputNo, const std::vector<int>& channels, int slot = 7)
{
    BRONTEL_OUTPUT_DISPLAY_CFG cfg = Display(address, outputNo);
    cfg.dwWindowCount = static_cast<uint32_t>(channels.size());
    for (size_t w = 0; w < channels.size(); ++w) {
        cfg.byJoinedChannel[w] = static_cast<uint8_t>(channels[w]);
        cfg.byWindowSlot[w] = channels[w] ? static_cast<uint8_t>(slot) : 0;
        cfg.byWindowResolution[w] = channels[w] ? 5 : 0;
    }
    std::vector<uint8_t> block(sizeof(cfg));
    std::memcpy(block.data(), &cfg, sizeof(cfg));
    ASSERT_TRUE(BrontelControl_SetDisplayConfig(address, 8000, static_cast<unsigned>(outputNo), block));
}

// The channels of the output's first windows.
inline std::vector<int> JoinedChannels(const std::string& address, int outputNo, int windows = 4)
{
    const BRONTEL_OUTPUT_DISPLAY_CFG cfg = Display(address, outputNo);
    std::vector<int> channels;
    for (int w = 0; w < windows; ++w)
        channels.push_back(cfg.byJoinedChannel[w]);
    return channels;
}

// (slot, channel) of the channels handed out.
inline std::vector<std::pair<int, int>> Taken(const std::vector<tagDecRcInfo>& out)
{
    std::vector<std::pair<int, int>> taken;
    for (const tagDecRcInfo& info : out)
        taken.push_back({info.iSlotNo, info.iDecChan});
    return taken;
}

inline std::vector<int> Channels(const std::vector<tagDecRcInfo>& out)
{
    std::vector<int> channels;
    for (const tagDecRcInfo& info : out)
        channels.push_back(info.iDecChan);
    return channels;
}

// Output numbers of the calls of one SDK function, in order.
inline std::vector<int> CalledOutputs(const char* function)
{
    std::vector<int> outputs;
    for (const BrontelCall& call : BrontelControl_Journal(function))
        outputs.push_back(call.channel);
    return outputs;
}

// Records the resource callback's questions and answers from a table of refusals.
// The TV wall's answer, recorded: the refused windows are held. Installed while it lives.
struct CallBackLog : IWallOutputUse {
    std::vector<std::tuple<int, int, int>> asked;
    std::vector<std::tuple<int, int, int>> refused;

    CallBackLog() { IWallOutputUse::Port().Install(this); }
    ~CallBackLog() override { IWallOutputUse::Port().Remove(this); }
    CallBackLog(const CallBackLog&) = delete;
    CallBackLog& operator=(const CallBackLog&) = delete;

    bool IsWindowHeld(int key, int output, int window) override
    {
        asked.emplace_back(key, output, window);
        for (const auto& r : refused)
            if (r == std::make_tuple(key, output, window)) return true;
        return false;
    }
};

class DecodeResourceFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_databases.IsValid());
        BrontelControl_Reset();
        Reset();
    }
    void TearDown() override
    {
        Reset();
        BrontelControl_Reset();
    }

    static void Reset()
    {
        DECRCCDecoderMgr::GetInstance()->RemoveAll();
        IWallOutputUse::Port().Install(nullptr);
        Korvane::CDecoderMgr::GetInstance()->UnInit();
        CMatrixManage::GetInstance()->Clear();
        DECRCSetLastError(DECRC_ERROR_NONE);
    }

    static void AddDevice(const BrontelDecoderDesc& desc)
    {
        std::string error;
        ASSERT_TRUE(BrontelControl_AddDecoder(desc, &error)) << error;
    }

    // A stored decoder in the decoder manager.
    static HDecoder AddDecoder(Korvane::tagDecoderData record)
    {
        HDecoder decoder = Korvane::CDecoderMgr::GetInstance()->AddDecoder(record, true);
        EXPECT_FALSE(decoder.Empty());
        return decoder;
    }

    // The decoder's resource object, made anew from its current record.
    static DECRCCDecoder* CreateRc(const HDecoder& decoder)
    {
        if (decoder.Empty()) return nullptr;
        const Korvane::tagDecoderData data = decoder->GetDecoderData();
        DECRCCDecoderMgr::GetInstance()->RemoveDecoderByKey(data.uLsh);
        DECRCCDecoder* pRc = DECRCCDecoderFactory::GetInstance()->CreateDecoder(data);
        EXPECT_NE(pRc, nullptr);
        return pRc;
    }

    // A simulated decoder, its stored record, the decoder and its resource object.
    DECRCCDecoder* AddResourceDecoder(const BrontelDecoderDesc& desc, const std::string& name)
    {
        AddDevice(desc);
        m_hDecoder = AddDecoder(Record(name, desc.address, desc.deviceType));
        return CreateRc(m_hDecoder);
    }

    TestDatabases m_databases;
    HDecoder m_hDecoder;
};

}  // namespace decrctest
