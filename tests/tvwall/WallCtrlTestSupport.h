// Shared by the tests of the wall's controllers: fresh databases, an empty simulator, the test host's
// catalogue as the wall's decode sources, logged-in simulated decoders in the manager, plain monitors
// bound to their outputs, and the display configurations the simulator keeps.
#pragma once

#include "WallTestRows.h"

#include "SampleCatalogue.h"

#include "data/DecoderDataProcess.h"
#include "devices/CDecoder.h"
#include "devices/CDecoderMgr.h"
#include "devices/CMatrixManage.h"
#include "foundation/Functional.h"
#include "tvwall/control/CBigScreenCtrl.h"
#include "tvwall/control/CTvwallCtrl.h"
#include "tvwall/control/IHostDecodeSources.h"
#include "tvwall/control/TvwallFactory.h"
#include "tvwall/monitorinfo/CMonitorInfoMgr.h"
#include "tvwall/monitorinfo/MonitorInfoData.h"

#include <BrontelControl.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace wallctrl {

// One password serves both sides: the decoder description gives it to the simulated device, and
// the stored record copies it from there, so the login matches.
inline const char* Password()
{
    return "wall-Ctrl5";
}

// The test host's catalogue, as the module's callbacks would reach it.
class CSampleDecodeSources : public IHostDecodeSources {
public:
    // The port holds a plain pointer to this object, so the destructor has to take it out again
    // before the object is gone.
    CSampleDecodeSources() { IHostDecodeSources::Port().Install(this); }
    ~CSampleDecodeSources() override { IHostDecodeSources::Port().Remove(this); }

    bool FindSMS(int iServerId, tagSMSData* pServer) override { return SampleCatalogue::FindSMS(iServerId, pServer); }
    bool GetChannelByStream(int iStreamId, DynamicDecodeInfo* pChannel) override
    {
        return SampleCatalogue::GetChannelByStream(iStreamId, pChannel);
    }
    bool FindDeviceAndChannel(int iChannelId, tagHostDeviceData* pDevice, DynamicDecodeInfo* pChannel) override
    {
        return SampleCatalogue::FindDeviceAndChannel(iChannelId, pDevice, pChannel);
    }
    bool GetSystemParamData(tagSystemParamData* pParams) override
    {
        // With the flag off the call fails before the catalogue is asked, and pParams is left
        // untouched.
        return m_bParams && SampleCatalogue::GetSystemParamData(pParams);
    }

    // A test clears this to play a host that has no system parameters to give.
    bool m_bParams = true;
};

// Counts the pauses of the big-screen controller instead of waiting.
struct CPauseLog {
    static std::vector<unsigned int>& Pauses()
    {
        // One list for the whole process, because the recorder is handed over as a plain function
        // without an object. The fixture empties it before each test.
        static std::vector<unsigned int> s_pauses;
        return s_pauses;
    }
    static void Record(unsigned int uMilliseconds) { Pauses().push_back(uMilliseconds); }
};

// A decoder of 8 decode channels from 1 and 4 VGA outputs (1 to 4).
inline BrontelDecoderDesc DecoderDesc(const std::string& address, uint16_t type = 28)
{
    BrontelDecoderDesc desc;
    desc.address = address;
    // The display helpers of the fixture use this same port number, so a description with another
    // port cannot be used with them.
    desc.port = 8000;
    desc.user = "admin";
    desc.password = Password();
    // Derived from the address, so decoders at different addresses also differ in serial number.
    desc.serial = "SN-" + address;
    desc.deviceType = type;
    desc.decodeChannels = 8;
    desc.firstChannel = 1;
    desc.vga.count = 4;
    return desc;
}

// Copies the raw memory, so the result stays valid after the source is gone. The pointer must
// cover at least size bytes.
inline std::vector<uint8_t> Bytes(const void* data, size_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    return std::vector<uint8_t>(bytes, bytes + size);
}

inline uint32_t U32(const std::vector<uint8_t>& block, size_t at)
{
    // The block builder does the reading, so tests decode a number in the byte order the blocks
    // are built with.
    return CBrontelBlockBuilder::U32(block, at);
}

inline uint16_t U16(const std::vector<uint8_t>& block, size_t at)
{
    return CBrontelBlockBuilder::U16(block, at);
}

inline std::string Text(const std::vector<uint8_t>& block, size_t at, size_t length)
{
    return CBrontelBlockBuilder::Text(block, at, length);
}

// True when bytes [from, to) are all zero.
inline bool Zero(const std::vector<uint8_t>& block, size_t from, size_t to)
{
    for (size_t i = from; i < to && i < block.size(); ++i)
        if (block[i] != 0) return false;
    // A block that ends early does not count as zero. With four zero bytes and the range 2 to 6,
    // the loop finds nothing wrong in bytes 2 and 3, but 6 <= 4 fails and the result is false.
    return to <= block.size();
}

inline std::vector<BrontelCall> Calls(const char* function)
{
    return BrontelControl_Journal(function);
}

// Extends the wall fixture with what the controllers need around them. A test usually adds a
// decoder, binds a plain monitor to one of its outputs, runs the controller and then compares the
// registry values with the simulator's display block.
class WallCtrlFixture : public WallTestRows::WallFixture {
protected:
    void SetUp() override
    {
        BrontelControl_Reset();
        WallFixture::SetUp();
        // The matrix manager is a singleton that outlives a test, so leftovers are dropped before
        // it loads from this test's databases.
        CMatrixManage::GetInstance()->Clear();
        CMatrixManage::GetInstance()->LoadAll();
        SampleCatalogue::Fill();
        // Must be in place before a test runs the big-screen controller, or its pauses would be
        // real waiting time.
        CBigScreenCtrl::SetPauseFunction(&CPauseLog::Record);
        CPauseLog::Pauses().clear();
        // Only the stored row is made here, with 4 by 4 cells. Its key is what PlainMonitor uses
        // to place monitors on the screen.
        m_iScreen = WallTestRows::AddScreen("Wall", 4, 4);
    }
    void TearDown() override
    {
        // The base goes first and the simulator last, so monitors and decoders are released while
        // their simulated devices still exist.
        WallFixture::TearDown();
        CMatrixManage::GetInstance()->Clear();
        // The pause function is static state and would otherwise stay set for later tests that do
        // not use this fixture.
        CBigScreenCtrl::SetPauseFunction(nullptr);
        SampleCatalogue::Clear();
        BrontelControl_Reset();
    }

    static Korvane::CTvwallCtrl* Ctrl() { return Korvane::CTvwallCtrl::GetInstance(); }

    // The device on the simulator and the decoder in the manager, stored, logged in when asked.
    static HDecoder AddDecoder(const BrontelDecoderDesc& desc, bool login = true, int matrixKey = -1, int slot = -1,
                               int decodingResolution = 1)
    {
        // The device has to exist on the simulator before the login further down can reach it.
        std::string error;
        EXPECT_TRUE(BrontelControl_AddDecoder(desc, &error)) << error;
        Korvane::tagDecoderData record;
        CopyToField(record.szName, "Dec-" + desc.address);
        CopyToField(record.szAddress, desc.address);
        CopyToField(record.szUserName, desc.user);
        CopyToField(record.szUserPwd, desc.password);
        record.wPort = desc.port;
        record.uLshMatrix = matrixKey;
        record.uSlotNum = slot;
        record.uDecodingResolution = decodingResolution;
        // Storing comes before the manager call because it fills in the record's key, which the
        // manager's decoder then carries.
        DecoderDataProcess::AddDecoder(record);
        HDecoder decoder = Korvane::CDecoderMgr::GetInstance()->AddDecoder(record, false);
        EXPECT_FALSE(decoder.Empty());
        // A failed expectation does not end the function, so the handle is checked again before it
        // is used.
        if (login && !decoder.Empty()) {
            EXPECT_TRUE(decoder->Login());
        }
        return decoder;
    }

    // A plain cell of the wall screen bound to the decoder's output, with that window selected.
    MONITORINFO_ID PlainMonitor(const HDecoder& decoder, int outputNo, int window, int row = 0, int column = 0)
    {
        tagMonitorCreateData data;
        data.iScreenLsh = m_iScreen;
        // One row by one column makes a single cell; row and column below say where on the wall it
        // sits.
        data.struRowColumn = tagRowColumn(1, 1);
        data.iRowIndex = row;
        data.iColumnIndex = column;
        const MONITORINFO_ID id = TvwallFactory::GetInstance()->CreateMonitor(data);
        EXPECT_TRUE(id.IsValid());
        auto info = CMonitorInfoMgr::GetInstance()->GetMonitorInfo(id);
        EXPECT_TRUE(info);
        // An empty decoder handle is a way to ask for an unbound cell. It comes back without the
        // cell count and the selected window set below.
        if (!info || decoder.Empty()) return id;
        Korvane::CHandle<Korvane::CDecOutput> output;
        EXPECT_TRUE(decoder->FindOutputByNo(outputNo, output));
        if (!output.Empty()) info->InitFromDecoderOutput(decoder->GetDecoderData(), output->GetOutputData());
        // Set after the binding so that these values have the last word over what the output data
        // brings. Sixteen cells leave room for window numbers 0 to 15.
        info->SetCellCount(16);
        info->SetParam4(window);
        return id;
    }

    // The display configuration of an output as the simulator keeps it.
    static std::vector<uint8_t> Display(const std::string& address, int outputNo)
    {
        return BrontelControl_GetDisplayConfig(address, 8000, static_cast<unsigned int>(outputNo));
    }
    // Joins the decode channel (and slot) into the window of the output on the device.
    static void JoinChannel(const std::string& address, int outputNo, int window, int channel, int slot = 0)
    {
        std::vector<uint8_t> block = Display(address, outputNo);
        // The offsets below are only valid in a full block, so a missing or short one stops here.
        // The assertion leaves just this helper; the calling test goes on.
        ASSERT_EQ(block.size(), sizeof(BRONTEL_OUTPUT_DISPLAY_CFG));
        // The whole block is read, two bytes are changed and it is written back, which keeps the
        // other settings. Window 2 changes the byte two places after the start of each array. The
        // channel must fit into one byte: 256 would be stored as 0.
        block[offsetof(BRONTEL_OUTPUT_DISPLAY_CFG, byJoinedChannel) + static_cast<size_t>(window)] =
            static_cast<uint8_t>(channel);
        block[offsetof(BRONTEL_OUTPUT_DISPLAY_CFG, byWindowSlot) + static_cast<size_t>(window)] =
            static_cast<uint8_t>(slot);
        ASSERT_TRUE(BrontelControl_SetDisplayConfig(address, 8000, static_cast<unsigned int>(outputNo), block));
    }

    static std::unique_ptr<MonitorInfo_Base> Info(const MONITORINFO_ID& id)
    {
        // Looked up anew on each call, and null when the key is not registered, which is why the
        // readers below test it.
        return CMonitorInfoMgr::GetInstance()->GetMonitorInfo(id);
    }
    static int Value1(const MONITORINFO_ID& id, int window)
    {
        // Stays -100 when there is no such monitor or the getter writes nothing, so neither case
        // passes for a stored value such as 0 or -1.
        int value = -100;
        if (auto info = Info(id)) info->GetSubWindowValue1(window, value);
        return value;
    }
    static int Value2(const MONITORINFO_ID& id, int window)
    {
        int value = -100;
        if (auto info = Info(id)) info->GetSubWindowValue2(window, value);
        return value;
    }
    static bool Flag1(const MONITORINFO_ID& id, int window)
    {
        // A missing monitor also reads as false, so an expected false does not prove that the
        // monitor exists.
        bool value = false;
        if (auto info = Info(id)) info->GetSubWindowFlag1(window, value);
        return value;
    }
    static bool Flag2(const MONITORINFO_ID& id, int window)
    {
        bool value = false;
        if (auto info = Info(id)) info->GetSubWindowFlag2(window, value);
        return value;
    }
    static std::vector<uint8_t> ExtData(const MONITORINFO_ID& id)
    {
        // Prefilled with a non-zero byte, so that data which was never written is not taken for
        // stored zeros.
        std::vector<uint8_t> data(MonitorInfoData::EXT_DATA_LEN, 0xEE);
        if (auto info = Info(id)) info->GetExtData(data.data(), data.size());
        return data;
    }
    static std::vector<uint8_t> LayoutData(const MONITORINFO_ID& id)
    {
        std::vector<uint8_t> data(MonitorInfoData::LAYOUT_DATA_LEN, 0xEE);
        if (auto info = Info(id)) info->GetLayoutData(data.data(), data.size());
        return data;
    }
    // The module-5 code stored by the wall controller, as (sub-code, code); (-1, -1) for none.
    static std::pair<int, int> StoredCode()
    {
        // The sub-code sits in the low 16 bits and the module number above it: 0x00050003 with
        // code 7 gives (3, 7). Only when both values are zero is there no code; a code without its
        // module fails the check below.
        const uint32_t module = Ctrl()->GetErrorModule();
        if (module == 0 && Ctrl()->GetErrorCode() == 0) return {-1, -1};
        EXPECT_EQ(module >> 16, 5u);
        return {static_cast<int>(module & 0xFFFF), static_cast<int>(Ctrl()->GetErrorCode())};
    }

    // As a member it is installed before SetUp runs and removed after TearDown, so the sources are
    // there for the whole test.
    CSampleDecodeSources m_sources;
    // Stays -1 until SetUp has stored the wall screen.
    int m_iScreen = -1;
};

}  // namespace wallctrl
