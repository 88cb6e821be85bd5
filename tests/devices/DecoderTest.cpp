// Decoders against simulated devices: logins by address, host name and IP server, the
// outputs and decode channels built from the abilities, their rows, the events, logout,
// the alarm channel, and the login-data modifiers.
#include "DeviceTestSupport.h"
#include "TestErrors.h"

#include "data/BigScreenInfoDataProcess.h"
#include "data/DecoderDataProcess.h"
#include "data/DecoderOutputDataProcess.h"
#include "devices/CBigScreenMgr_Decoder.h"
#include "devices/CDecoder.h"
#include "devices/CDecoderMgr.h"
#include "foundation/CError.h"
#include "foundation/Functional.h"
#include "foundation/LogService.h"

#include <BrontelControl.h>
#include <CBrontelBlockBuilder.h>
#include <VektControl.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaType>
#include <QTranslator>
#include <QVariant>

#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

using namespace Korvane;
using Builder = CBrontelBlockBuilder;

namespace {

// The device description and the login record below both default to these texts, so a plain Record
// logs in to a plain StandardDesc device. A test that wants a refusal or a second device overrides
// one side. After a login kSerial is also what the decoder holds in szIdentifier.
const char* const kAddress = "10.20.0.7";
const char* const kPassword = "wall-Pass1";
const char* const kSerial = "DS-7000-SERIAL-0001";

// Many literals further down come from these counts: 2 VGA and 4 BNC give the 6 outputs of
// kStandardOutputs, and 8 channels starting at 1 give channels 1 to 8. Changing a number here
// means changing those expectations too. Tests that model a changed device take this description,
// edit one count and add it again under the same address and serial.
BrontelDecoderDesc StandardDesc(const std::string& address = kAddress)
{
    BrontelDecoderDesc desc;
    desc.address = address;
    desc.port = 8000;
    desc.user = "admin";
    desc.password = kPassword;
    desc.serial = kSerial;
    desc.name = "wall-east";
    desc.deviceType = 28;
    desc.decodeChannels = 8;
    desc.firstChannel = 1;
    desc.vga.count = 2;
    desc.bnc.count = 4;
    desc.joinableBigScreens = 2;
    desc.firstBigScreen = 1;
    return desc;
}

// The record carries no serial, so the first successful login meets a serial the decoder did not
// have and rebuilds the outputs. Login type 0 uses szAddress as an address and 1 treats it as a
// host name. For type 2 the caller must also fill szIPServerAddr and szIDForLoginIPServer, which
// are not set here.
tagDecoderData Record(const std::string& name, const std::string& address = kAddress, int loginType = 0)
{
    tagDecoderData record;
    CopyToField(record.szName, name);
    CopyToField(record.szAddress, address);
    CopyToField(record.szUserName, "admin");
    CopyToField(record.szUserPwd, kPassword);
    record.wPort = 8000;
    record.uLoginType = loginType;
    return record;
}

// Reduces an output to the three values the tests compare, so that the list in memory and the rows
// in the database can both be checked against one expected list.
struct OutputRow {
    std::string name;
    int number;
    int type;
    bool operator==(const OutputRow& other) const
    {
        return name == other.name && number == other.number && type == other.type;
    }
};

// GoogleTest finds this operator through the row's namespace and prints a mismatch as, for
// example, BNC01/9/0 instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const OutputRow& row)
{
    return out << row.name << "/" << row.number << "/" << row.type;
}

// Reads the rows through the data process and not through a decoder, so a mismatch between memory
// and database shows up. The order is the one the query returns, and the comparisons against
// expected lists depend on it.
std::vector<OutputRow> StoredOutputs(int decoderLsh)
{
    std::vector<tagDecoderOutputData> rows;
    DecoderOutputDataProcess::GetOutputsOfDecoder(rows, decoderLsh);
    std::vector<OutputRow> result;
    for (const auto& row : rows)
        result.push_back({row.szName, row.uOutputNo, row.uOutputType});
    return result;
}

// The in-memory counterpart of StoredOutputs. It needs no login: a decoder that is logged out or
// was just built from its row can be listed as well.
std::vector<OutputRow> OutputsOf(const CDecoder& decoder)
{
    std::vector<CHandle<CDecOutput>> outputs;
    decoder.GetAllOutputs(outputs);
    std::vector<OutputRow> result;
    for (const auto& output : outputs)
        result.push_back(
            {output->GetOutputData().szName, output->GetOutputData().uOutputNo, output->GetOutputData().uOutputType});
    return result;
}

// VGA numbers start at 1 and BNC numbers at 9, so BNC02 has number 10. Type 1 is VGA and type 0 is
// BNC. The position matters too: tests index the handles in this order, with 2 for BNC01, 3 for
// BNC02 and 5 for BNC04.
const std::vector<OutputRow> kStandardOutputs = {{"VGA01", 1, 1},  {"VGA02", 2, 1},  {"BNC01", 9, 0},
                                                 {"BNC02", 10, 0}, {"BNC03", 11, 0}, {"BNC04", 12, 0}};

// The column name is pasted into the SQL text as it is, so pass a literal column of TInfo_Decoder.
// Text columns go through DecoderText instead.
long long DecoderColumn(int lsh, const char* column)
{
    return TestDatabases::QueryResourceSysInt(std::string("SELECT ") + column +
                                              " FROM TInfo_Decoder WHERE LSH = " + std::to_string(lsh) + ";");
}

std::string DecoderText(int lsh, const char* column)
{
    return TestDatabases::QueryResourceSysText(std::string("SELECT ") + column +
                                               " FROM TInfo_Decoder WHERE LSH = " + std::to_string(lsh) + ";");
}

}  // namespace

class DecoderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body, but TearDown still runs, which is why TearDown
        // copes with a recorder that was never created.
        ASSERT_TRUE(m_db.IsValid());
        BrontelControl_Reset();
        VektControl_ClearHosts();
        // This setting belongs to the process and not to the fixture, so TearDown puts it back to
        // 0. The host list is emptied on both sides for the same reason: a name added by one test
        // must not resolve in the next.
        VektControl_SetHostsOnly(1);
        m_decoderWrites.reset(new RowWriteCounter("TInfo_Decoder"));
        m_outputWrites.reset(new RowWriteCounter("TInfo_DecoderOutput"));
    }

    void TearDown() override
    {
        // The recorder watches a decoder, so it goes before UnInit lets the decoders go. UnInit in
        // turn comes before the reset of the simulator, so that decoders still logged in end their
        // logins while the simulated devices exist.
        m_events.reset();
        CDecoderMgr::GetInstance()->UnInit();
        BrontelControl_Reset();
        VektControl_ClearHosts();
        VektControl_SetHostsOnly(0);
    }

    void AddDevice(const BrontelDecoderDesc& desc)
    {
        std::string error;
        // A fatal assertion leaves this helper and not the calling test. The test goes on without
        // its device and then fails at the login.
        ASSERT_TRUE(BrontelControl_AddDecoder(desc, &error)) << error;
    }

    // A stored decoder in the manager, with a recorder of its events.
    HDecoder AddDecoder(tagDecoderData record)
    {
        // The record was taken by value, so a key written into it while it is stored does not
        // reach the caller. Use GetDecoderID on the handle instead.
        HDecoder decoder = CDecoderMgr::GetInstance()->AddDecoder(record, true);
        EXPECT_FALSE(decoder.Empty());
        // There is one recorder per fixture, so a second AddDecoder moves it: Events() then speaks
        // of the decoder added last. Tests with two decoders add the one they want to watch last,
        // or go to the manager directly.
        if (!decoder.Empty()) m_events.reset(new EventRecorder<CDecoder>(decoder.GetPtr()));
        // Storing the new decoder writes a row itself. Starting the counts after it means that a
        // test counts the writes of its own steps.
        m_decoderWrites->Reset();
        m_outputWrites->Reset();
        return decoder;
    }

    // Needs a recorder, so call it after an AddDecoder that gave a decoder and before m_events is
    // reset.
    const std::vector<int>& Events() const { return m_events->Events(); }

    // Members are destroyed in reverse order, so the recorder and the row counters go before the
    // database they were created for. Keep the database first when adding members.
    TestDatabases m_db;
    std::unique_ptr<RowWriteCounter> m_decoderWrites;
    std::unique_ptr<RowWriteCounter> m_outputWrites;
    std::unique_ptr<EventRecorder<CDecoder>> m_events;
};

// Follows one login to each place its result has to reach: the state of the decoder, its output
// and channel objects, the output rows and the columns of the decoder's own row.
TEST_F(DecoderTest, LoginByAddressBuildsOutputsAndChannelsFromTheAbility)
{
    AddDevice(StandardDesc());
    HDecoder decoder = AddDecoder(Record("east"));
    const int key = decoder->GetDecoderID();
    // A new decoder counts as waiting for its login before any attempt was made. The flag falls
    // with the login, and also with some failures, which the table in
    // FailedLoginsGiveTheirResultErrorAndEvents lists.
    EXPECT_TRUE(decoder->IsLoginPending());

    ASSERT_TRUE(decoder->Login());
    EXPECT_TRUE(decoder->IsLogin());
    EXPECT_FALSE(decoder->IsLoginPending());
    EXPECT_EQ(decoder->GetLoginAddress(), kAddress);
    // A new serial rebuilds the outputs (event 8), then the login is told (event 1).
    EXPECT_EQ(Events(), (std::vector<int>{8, 1}));
    EXPECT_EQ(decoder->GetErrorValue(), 0u);

    // Memory and rows are compared with the same list, since a rebuild has to change both or
    // neither.
    EXPECT_EQ(OutputsOf(*decoder.GetPtr()), kStandardOutputs);
    EXPECT_EQ(StoredOutputs(key), kStandardOutputs);
    std::vector<CHandle<CDecOutput>> outputs;
    decoder->GetAllOutputs(outputs);
    for (const auto& output : outputs) {
        EXPECT_TRUE(output->IsOnline());
        EXPECT_EQ(output->GetOutputData().uDecoderLsh, key);
        EXPECT_EQ(output->GetDivideTypes(),
                  (std::vector<CDecOutput::DivideType>{
                      tagDecoderOutputData::enumDivide1, tagDecoderOutputData::enumDivide4,
                      tagDecoderOutputData::enumDivide9, tagDecoderOutputData::enumDivide16}));
    }
    // VGA outputs offer the VGA formats, BNC outputs none.
    const auto vgaFormats = Builder::DefaultFormats(Builder::kTypeVga);
    // Index 0 is VGA01 and index 2 is BNC01. The size check is fatal because the lines after it
    // read element 0.
    ASSERT_EQ(outputs[0]->GetDispAbility().size(), vgaFormats.size());
    EXPECT_EQ(outputs[0]->GetDispAbility()[0].uFirstSelector, 1u);
    EXPECT_EQ(outputs[0]->GetDispAbility()[0].uSecondSelector, 1u);
    EXPECT_EQ(outputs[0]->GetDispAbility()[0].uDispFormat, vgaFormats[0]);
    EXPECT_TRUE(outputs[2]->GetDispAbility().empty());

    std::vector<CHandle<CDecChannel>> channels;
    decoder->GetAllDecChannels(channels);
    ASSERT_EQ(channels.size(), 8u);
    for (size_t i = 0; i < channels.size(); ++i) {
        // Channel numbers count from firstChannel, so index 0 is channel 1 and index 7 is channel
        // 8.
        EXPECT_EQ(channels[i]->GetChannelNo(), i + 1);
        EXPECT_TRUE(channels[i]->IsEnabled());
    }
    EXPECT_EQ(decoder->GetStartDecChanNo(), 1u);

    const tagDecoderData data = decoder->GetDecoderData();
    EXPECT_STREQ(data.szIdentifier, kSerial);
    EXPECT_EQ(data.wSubSysType, 28);
    EXPECT_EQ(data.uVGAOutputNum, 2);
    EXPECT_EQ(data.uBNCOutputNum, 4);
    // The two flags come back with the values of joinableBigScreens (2) and firstBigScreen (1) in
    // the description.
    EXPECT_EQ(data.uAbilityFlag1, 2);
    EXPECT_EQ(data.uAbilityFlag2, 1);
    EXPECT_EQ(decoder->GetDecoderKind(), 5);
    EXPECT_EQ(DecoderColumn(key, "BNCOutputNum"), 4);
    EXPECT_EQ(DecoderColumn(key, "VGAOutputNum"), 2);
    EXPECT_EQ(DecoderColumn(key, "SubSysType"), 28);
    EXPECT_EQ(DecoderText(key, "Identifier"), kSerial);
    // One insert for each output, 2 VGA and 4 BNC. The counter was reset after the decoder's own
    // row was added.
    EXPECT_EQ(m_outputWrites->Inserts(), 6);

    // A second login while logged in changes nothing.
    m_events->Clear();
    EXPECT_TRUE(decoder->Login());
    EXPECT_TRUE(Events().empty());
    // The count stays at 1, so the second Login returned true without going to the device again.
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_Login_V30"), 1);
}

namespace {

// Reads the decoder back during every notification, on the notifying thread.
class CallingBackObserver : public CObserver {
public:
    explicit CallingBackObserver(CDecoder* pDecoder) : m_pDecoder(pDecoder) { AddObservable(pDecoder); }
    ~CallingBackObserver() override { RemoveAllObservables(); }

    void Update() override
    {
        // Event 8 of the rebuild arrives before event 1 and is skipped. The calls below enter the
        // decoder while its Login is still on the stack, so Login must not notify while holding
        // anything these getters need.
        if (m_pDecoder->GetNotifyType() != 1) return;
        m_iOutputs = m_pDecoder->GetDecOutputCount();
        m_bLoggedIn = m_pDecoder->IsLogin();
        m_strName = m_pDecoder->GetDecoderData().szName;
    }

    CDecoder* m_pDecoder;
    // Starts at -1 so that an observer that was never told can be distinguished from one that saw
    // a decoder with no outputs.
    int m_iOutputs = -1;
    bool m_bLoggedIn = false;
    std::string m_strName;
};

}  // namespace

TEST_F(DecoderTest, ObserversMayCallBackDuringTheLoginEvent)
{
    AddDevice(StandardDesc());
    HDecoder decoder = AddDecoder(Record("east"));
    CallingBackObserver observer(decoder.GetPtr());
    ASSERT_TRUE(decoder->Login());
    EXPECT_EQ(observer.m_iOutputs, 6);
    EXPECT_TRUE(observer.m_bLoggedIn);
    EXPECT_EQ(observer.m_strName, "east");
}

TEST_F(DecoderTest, LoginByHostNameUsesTheFirstAddress)
{
    AddDevice(StandardDesc("10.20.0.8"));
    VektControl_AddHost("decoder.wall.test", "10.20.0.8");
    VektControl_AddHost("decoder.wall.test", "10.20.0.99");
    HDecoder decoder = AddDecoder(Record("east", "decoder.wall.test", 1));
    ASSERT_TRUE(decoder->Login());
    EXPECT_EQ(decoder->GetLoginAddress(), "10.20.0.8");
    EXPECT_EQ(OutputsOf(*decoder.GetPtr()), kStandardOutputs);
    // Guards the call to back(), which is undefined on an empty vector.
    ASSERT_FALSE(Events().empty());
    EXPECT_EQ(Events().back(), 1);
    // The stored address stays the host name.
    EXPECT_STREQ(decoder->GetDecoderData().szAddress, "decoder.wall.test");
    EXPECT_EQ(DecoderText(decoder->GetDecoderID(), "Address"), "decoder.wall.test");
}

TEST_F(DecoderTest, LoginThroughTheIpServerBySerialThenByName)
{
    AddDevice(StandardDesc("10.20.0.9"));
    // The same device is entered twice, once under a serial without a name and once under a name
    // without a serial. That way each case can match through one kind of lookup only.
    BrontelControl_AddIpServerEntry("10.30.0.1", "SER-9", "", "10.20.0.9");
    BrontelControl_AddIpServerEntry("10.30.0.1", "", "lobby", "10.20.0.9");

    struct Case {
        const char* id;
        // The serial is tried first, so SER-9 resolves with one call. The text lobby matches no
        // serial and needs a second call, this time by name.
        int resolveCalls;
    };
    for (const Case& c : {Case{"SER-9", 1}, Case{"lobby", 2}}) {
        BrontelControl_ClearJournal();
        // The address stays empty for login type 2. Both rounds store a decoder with an empty
        // address and port 8000, and the second must still be accepted beside the first.
        tagDecoderData record = Record(std::string("by-") + c.id, "", 2);
        CopyToField(record.szIPServerAddr, "10.30.0.1");
        CopyToField(record.szIDForLoginIPServer, c.id);
        HDecoder decoder = AddDecoder(record);
        ASSERT_TRUE(decoder->Login()) << c.id;
        const auto resolves = BrontelControl_Journal("BRONTEL_GetDVRIPByResolveSvr");
        ASSERT_EQ(static_cast<int>(resolves.size()), c.resolveCalls) << c.id;
        EXPECT_EQ(resolves.front().channel, 7071);
        EXPECT_EQ(decoder->GetLoginAddress(), "10.20.0.9");
        ASSERT_FALSE(BrontelControl_Journal("BRONTEL_Login_V30").empty()) << c.id;
        // The login went to the resolved address together with the port of the record, not to the
        // IP server.
        EXPECT_EQ(BrontelControl_Journal("BRONTEL_Login_V30").back().device, "10.20.0.9:8000");
        // The resolved address is not stored, also when the row is rewritten later.
        EXPECT_TRUE(decoder->SetupAlarmChan(true, true));
        EXPECT_STREQ(decoder->GetDecoderData().szAddress, "");
        EXPECT_EQ(DecoderText(decoder->GetDecoderID(), "Address"), "");
        EXPECT_EQ(DecoderColumn(decoder->GetDecoderID(), "GuardState"), 1);
        // Both rounds log in to the same device, so the first login is ended before the next
        // begins. The resolved address lasts as long as the login and is empty afterwards.
        decoder->Logout();
        EXPECT_EQ(decoder->GetLoginAddress(), "");
    }
}

// The table holds one row per way to fail. Errors the SDK reports are built with 1 as the second
// argument of MakeErrorValue, errors the decoder finds itself with 0. Event 7 is not sent in two
// of the cases, the refused device type and the unresolvable host name, and only the host name
// leaves the login pending.
TEST_F(DecoderTest, FailedLoginsGiveTheirResultErrorAndEvents)
{
    AddDevice(StandardDesc());
    BrontelDecoderDesc other = StandardDesc("10.20.0.60");
    // This device accepts the login and is then turned down for its type. The expected one SDK
    // login and zero open logins together mean that the decoder must log out again.
    other.deviceType = 60;
    AddDevice(other);
    // The answer begins with the address of a device that exists but is not an address as a whole.
    // Cutting it off at the semicolon would log in, whereas the case expects a resolve error and
    // no SDK login.
    BrontelControl_AddIpServerEntry("10.30.0.1", "SER-ODD", "", "10.20.0.7; reboot");

    struct Case {
        const char* what;
        // Changes a record that would otherwise log in, so each case differs from a working one in
        // just what it sets here.
        std::function<void(tagDecoderData&)> setup;
        uint64_t error;
        std::vector<int> events;
        bool pendingAfter;
        int sdkLogins;        // logins that reached the device
        int openLoginsAfter;  // logins still open on the devices
    };
    const std::vector<Case> cases = {
        {"wrong password",
         [](tagDecoderData& r) { CopyToField(r.szUserPwd, "wrong"); },
         MakeErrorValue(2, 1, BRONTEL_ERR_PASSWORD),
         {7},
         false,
         1,
         0},
        {"no such device",
         [](tagDecoderData& r) { CopyToField(r.szAddress, "10.20.0.200"); },
         MakeErrorValue(2, 1, BRONTEL_ERR_CONNECT),
         {7},
         false,
         1,
         0},
        {"refused device type",
         [](tagDecoderData& r) { CopyToField(r.szAddress, "10.20.0.60"); },
         MakeErrorValue(2, 0, DECODER_ERROR_NOT_DECODER),
         {},
         false,
         1,
         0},
        {"unresolvable host name",
         [](tagDecoderData& r) {
             CopyToField(r.szAddress, "nowhere.wall.test");
             r.uLoginType = 1;
         },
         MakeErrorValue(2, 0, DECODER_ERROR_RESOLVE),
         {},
         true,
         0,
         0},
        {"unknown at the IP server",
         [](tagDecoderData& r) {
             r.uLoginType = 2;
             CopyToField(r.szIPServerAddr, "10.30.0.1");
             CopyToField(r.szIDForLoginIPServer, "SER-NONE");
         },
         MakeErrorValue(2, 1, BRONTEL_ERR_RESOLVE),
         {7},
         false,
         0,
         0},
        {"IP server answers no address",
         [](tagDecoderData& r) {
             r.uLoginType = 2;
             CopyToField(r.szIPServerAddr, "10.30.0.1");
             CopyToField(r.szIDForLoginIPServer, "SER-ODD");
         },
         MakeErrorValue(2, 0, DECODER_ERROR_RESOLVE),
         {7},
         false,
         0,
         0},
    };
    int index = 0;
    for (const Case& c : cases) {
        // The manager refuses a second decoder of the same name, so the counter keeps the names
        // apart: failing-1, failing-2 and so on.
        tagDecoderData record = Record("failing-" + std::to_string(++index));
        c.setup(record);
        HDecoder decoder = AddDecoder(record);
        // The call counter runs on through the loop, so the logins of one case are the difference
        // to this value.
        const int loginsBefore = BrontelControl_CallCount("BRONTEL_Login_V30");
        EXPECT_FALSE(decoder->Login()) << c.what;
        EXPECT_FALSE(decoder->IsLogin()) << c.what;
        EXPECT_EQ(decoder->GetUserID(), -1) << c.what;
        EXPECT_EQ(decoder->GetErrorValue(), c.error) << c.what << std::hex << " " << decoder->GetErrorValue();
        EXPECT_EQ(Events(), c.events) << c.what;
        EXPECT_EQ(decoder->IsLoginPending(), c.pendingAfter) << c.what;
        EXPECT_EQ(BrontelControl_CallCount("BRONTEL_Login_V30") - loginsBefore, c.sdkLogins) << c.what;
        EXPECT_EQ(BrontelControl_LoginCount("10.20.0.60", 8000) + BrontelControl_LoginCount(kAddress, 8000),
                  c.openLoginsAfter)
            << c.what;
        EXPECT_EQ(decoder->GetDecOutputCount(), 0) << c.what;
        // A failed login may not leave a trace in the tables, neither in the decoder's row nor as
        // output rows.
        EXPECT_EQ(m_decoderWrites->All() + m_outputWrites->All(), 0) << c.what;
        // The recorder is dropped before its decoder is removed. The removal is needed because
        // later cases use the same address and port again, and the manager would refuse them as
        // duplicates.
        m_events.reset();
        CDecoderMgr::GetInstance()->RemoveDecoder(decoder->GetDecoderID(), true);
    }
}

namespace {

// The lines the log service sends to the debugger output.
class LogCapture {
public:
    LogCapture()
    {
        // The sink is in place before the output is switched on, so the first line already has
        // somewhere to go.
        VektControl_SetDebugSink(&LogCapture::Sink, this);
        EnableLogOutput(LOG_OUTPUT_DEBUGGER, nullptr, 0, 0);
    }
    // The simulator holds a raw pointer to this object, so it must be withdrawn before the object
    // goes.
    ~LogCapture() { VektControl_SetDebugSink(nullptr, nullptr); }

    // Every line queued so far, once written.
    std::string Finish()
    {
        // Switching the output off comes before the lock. The sink takes the same mutex, so lines
        // written while the output drains would otherwise wait for a lock that is held right here.
        // Lines logged after this call are not captured.
        DisableLogOutput(LOG_OUTPUT_DEBUGGER);
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_strText;
    }

private:
    // A plain function pointer cannot carry an object, so the instance travels in the user
    // pointer. The mutex lets the text arrive on a different thread from the one that calls
    // Finish.
    static void Sink(const char* text, void* user)
    {
        auto* self = static_cast<LogCapture*>(user);
        std::lock_guard<std::mutex> lock(self->m_mutex);
        self->m_strText += text;
    }

    std::mutex m_mutex;
    std::string m_strText;
};

}  // namespace

TEST_F(DecoderTest, LoginsAreLoggedWithoutThePassword)
{
    AddDevice(StandardDesc());
    // Declared outside the block because the checks read it after the capture is gone.
    std::string text;
    {
        LogCapture capture;
        tagDecoderData wrong = Record("east");
        // A text that occurs nowhere else in the test, so finding it in the log could only mean
        // that the password was written there.
        CopyToField(wrong.szUserPwd, "Secret-Guess-77");
        HDecoder failing = AddDecoder(wrong);
        EXPECT_FALSE(failing->Login());
        m_events.reset();
        // The next decoder has the same name and address, and the manager takes it only once this
        // one is gone.
        CDecoderMgr::GetInstance()->RemoveDecoder(failing->GetDecoderID(), true);
        HDecoder decoder = AddDecoder(Record("east"));
        EXPECT_TRUE(decoder->Login());
        text = capture.Finish();
    }
    EXPECT_NE(text.find("[CDecoder]Login decoder failed, decoder name: 'east', error code: 1, error message: '"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("[CDecoder]Login decoder successful, decoder name: 'east'"), std::string::npos) << text;
    // Covers both outcomes: the wrong password of the failed login and the right one of the
    // successful login.
    EXPECT_EQ(text.find("Secret-Guess-77"), std::string::npos);
    EXPECT_EQ(text.find(kPassword), std::string::npos);
}

namespace {

// Runs an action at the decoder's login event.
class OnLogin : public Korvane::CObserver {
public:
    OnLogin(CDecoder* pDecoder, std::function<void()> action) : m_pDecoder(pDecoder), m_action(std::move(action))
    {
        AddObservable(pDecoder);
    }
    ~OnLogin() override { RemoveAllObservables(); }

    void Update() override
    {
        if (m_pDecoder->GetNotifyType() != CDecoder::enumEventLogin || !m_action) return;
        // The action is moved out and the member cleared before the call, so it runs once even if
        // the action itself causes another login event. The explicit nullptr is needed because a
        // moved-from std::function is left in an unspecified state.
        std::function<void()> action = std::move(m_action);
        m_action = nullptr;
        action();
    }

private:
    CDecoder* m_pDecoder;
    std::function<void()> m_action;
};

}  // namespace

TEST_F(DecoderTest, TheSuccessfulLoginIsLoggedUnderTheNameItWasMadeWith)
{
    // The log line comes after the login event, whose observers may change the decoder meanwhile.
    AddDevice(StandardDesc());
    HDecoder decoder = AddDecoder(Record("east"));
    // The rename happens inside Login, between the login event and the log line. It passes false
    // for saving, so it changes the name in memory without storing it.
    OnLogin observer(decoder.GetPtr(), [&] {
        EXPECT_TRUE(decoder->ModifyDecoderInfo("renamed", kAddress, 8000, "admin", kPassword, false));
    });
    LogCapture log;
    EXPECT_TRUE(decoder->Login());
    const std::string text = log.Finish();
    // Login has to remember the name it began with. Reading it from the record when the line is
    // written would give renamed instead of east.
    EXPECT_NE(text.find("[CDecoder]Login decoder successful, decoder name: 'east'"), std::string::npos) << text;
    EXPECT_STREQ(decoder->GetDecoderData().szName, "renamed");
}

TEST_F(DecoderTest, AnUnknownLoginTypeIsAUsageError)
{
    // The tests use login types 0, 1 and 2 for address, host name and IP server. A record with
    // type 5 can still be stored, and the mistake surfaces at Login.
    HDecoder decoder = AddDecoder(Record("odd", kAddress, 5));
    // Told in the session's language.
    const struct {
        const char* qm;  // null: no translation installed
        const char* message;
    } sessions[] = {
        {nullptr, "Unknown login type"}, {"vistrel_en.qm", "Unknown login type"}, {"vistrel_zh.qm", "未知的登录类型"}};
    for (const auto& session : sessions) {
        SCOPED_TRACE(session.message);
        QTranslator translator;
        if (session.qm) {
            // The translation files must have been built into this directory, otherwise the load
            // fails and ends the test.
            const QString qm = QStringLiteral(VISTREL_BINARY_DIR "/bin/translations/") + QLatin1String(session.qm);
            ASSERT_TRUE(translator.load(qm)) << qm.toStdString();
            QCoreApplication::installTranslator(&translator);
        }
        try {
            decoder->Login();
            // Reached if Login returns at all. For an unknown type even false is wrong, since this
            // is a misuse by the caller and not a failed login.
            ADD_FAILURE() << "no exception";
        } catch (const CError& error) {
            EXPECT_EQ(error.GetCode(), ERROR_UNKNOWN_LOGIN_TYPE);
            // The subcode carries the login type that was refused.
            EXPECT_EQ(error.GetSubCode(), 5);
            EXPECT_EQ(error.GetMessage(), session.message);
        }
        // Takes the translator out before it is destroyed at the end of the round, so the next
        // language starts clean. In the first round nothing was installed and the call has nothing
        // to remove.
        QCoreApplication::removeTranslator(&translator);
        EXPECT_FALSE(decoder->IsLogin());
    }
}

// Type 255 alone does not decide whether the device is taken; the serial does. The two serials
// here differ in 64 against 46, and just the first one logs in.
TEST_F(DecoderTest, Type255WithTheSerialMarksBecomes701)
{
    BrontelDecoderDesc desc = StandardDesc();
    desc.deviceType = 255;
    desc.serial = "XYZ64ABCDEF";
    AddDevice(desc);
    HDecoder decoder = AddDecoder(Record("joined"));
    ASSERT_TRUE(decoder->Login());
    // The decoder keeps and stores 701 and not the 255 the device reported, so code that asks for
    // the type or kind later sees the converted value.
    EXPECT_EQ(decoder->GetDecoderData().wSubSysType, 701);
    EXPECT_EQ(decoder->GetDecoderKind(), 5);
    EXPECT_EQ(DecoderColumn(decoder->GetDecoderID(), "SubSysType"), 701);

    // Without the marks, 255 is refused.
    BrontelDecoderDesc plain = StandardDesc("10.20.0.10");
    plain.deviceType = 255;
    plain.serial = "XYZ46ABCDEF";
    AddDevice(plain);
    HDecoder refused = AddDecoder(Record("plain", "10.20.0.10"));
    EXPECT_FALSE(refused->Login());
    EXPECT_EQ(refused->GetErrorValue(), MakeErrorValue(2, 0, DECODER_ERROR_NOT_DECODER));
}

// A login that finds the same serial and the same counts must leave objects and rows alone.
// Handles held elsewhere then stay valid across a logout and a new login.
TEST_F(DecoderTest, ARefreshWithoutChangeWritesNoRowAndSendsNoEvent8)
{
    AddDevice(StandardDesc());
    HDecoder decoder = AddDecoder(Record("east"));
    ASSERT_TRUE(decoder->Login());
    std::vector<CHandle<CDecOutput>> before;
    decoder->GetAllOutputs(before);
    // Emptied on purpose: finding four division types again after the second login shows that they
    // were set anew and not simply left over.
    before[3]->SetDivideTypes({});
    decoder->Logout();

    m_events->Clear();
    m_decoderWrites->Reset();
    m_outputWrites->Reset();
    ASSERT_TRUE(decoder->Login());
    EXPECT_EQ(Events(), (std::vector<int>{1}));
    EXPECT_EQ(m_decoderWrites->All(), 0);
    EXPECT_EQ(m_outputWrites->All(), 0);
    std::vector<CHandle<CDecOutput>> after;
    decoder->GetAllOutputs(after);
    // Equal handles mean the same output objects, not just outputs with equal data.
    EXPECT_EQ(after, before);
    // The division types are renewed all the same; the channels come back.
    EXPECT_EQ(after[3]->GetDivideTypes().size(), 4u);
    EXPECT_EQ(decoder->GetDecChannelCount(), 8);
    for (const auto& output : after)
        EXPECT_TRUE(output->IsOnline());

    // A forced refresh rewrites the decoder's row and tells the observers; the outputs the device
    // still has keep their objects and rows.
    m_events->Clear();
    // The argument forces the rebuild although nothing differs. The result is event 8 and one
    // update of the decoder's row, with no write to the output rows.
    EXPECT_TRUE(decoder->RefreshAbility(true));
    EXPECT_EQ(Events(), (std::vector<int>{8}));
    EXPECT_EQ(m_outputWrites->All(), 0);
    EXPECT_EQ(m_decoderWrites->Updates(), 1);
    decoder->GetAllOutputs(after);
    EXPECT_EQ(after, before);
    EXPECT_FALSE(before[0].Empty());
}

namespace {

// What a handle's link tells: the output's event word, or -1 once the handle is empty.
class LinkRecorder : public CObserver {
public:
    // Registers with the link of the handle and not with the output. That is how it also hears the
    // moment when the handle is emptied, which the output itself could not report through the
    // handle.
    explicit LinkRecorder(const CHandle<CDecOutput>& hOutput) : m_hOutput(hOutput)
    {
        AddObservable(hOutput.GetLinkKey());
    }
    ~LinkRecorder() override { RemoveAllObservables(); }

    // The check for an empty handle comes first because following an empty handle throws a
    // CHandleException.
    void Update() override { m_vcEvents.push_back(m_hOutput.Empty() ? -1 : m_hOutput->GetNotifyType()); }

    const std::vector<int>& Events() const { return m_vcEvents; }

private:
    // Its own copy of the handle. Copies share the link, so it becomes empty together with the one
    // in the test.
    CHandle<CDecOutput> m_hOutput;
    std::vector<int> m_vcEvents;
};

// Fails on purpose, to show what happens to the other observers of the same handle.
class RefusingObserver : public CObserver {
public:
    explicit RefusingObserver(const CHandle<CDecOutput>& hOutput) { AddObservable(hOutput.GetLinkKey()); }
    ~RefusingObserver() override { RemoveAllObservables(); }

    void Update() override { throw std::runtime_error("refused"); }
};

}  // namespace

TEST_F(DecoderTest, OutputHandlesHearTheirOutputsUntilTheDecoderLetsThemGo)
{
    AddDevice(StandardDesc());
    HDecoder decoder = AddDecoder(Record("east"));
    ASSERT_TRUE(decoder->Login());
    std::vector<CHandle<CDecOutput>> outputs;
    decoder->GetAllOutputs(outputs);
    ASSERT_GE(outputs.size(), 2u);
    // Watches VGA01 through the whole test, so its list grows from step to step: 2 at the logout,
    // 1 when it is set on line, -1 when the handle is emptied.
    LinkRecorder first(outputs[0]);
    decoder->Logout();
    EXPECT_EQ(first.Events(), (std::vector<int>{2}));

    // One failing observer of a handle: the others hear the event all the same, then it is reported.
    {
        // The failing observer is registered before the recorder, so the recorder would be the one
        // to miss the event if the exception ended the round.
        RefusingObserver refusing(outputs[1]);
        LinkRecorder second(outputs[1]);
        // The exception surfaces from SetOnline as a CError that keeps the original text. The
        // output has still gone on line by then, as the recorded event 1 shows.
        const CError error = ErrorOf([&] { outputs[1]->SetOnline(); });
        EXPECT_EQ(error.GetCode(), ERROR_NOTIFY_FAILED);
        EXPECT_STREQ(error.what(), "refused");
        EXPECT_EQ(second.Events(), (std::vector<int>{1}));
    }

    // Let go on line: the handle is emptied first and hears nothing of the output's going off line.
    outputs[0]->SetOnline();
    CDecoderMgr::GetInstance()->UnInit();
    EXPECT_TRUE(outputs[0].Empty());
    // There is no further 2 after the -1 or before it: emptying the handle comes ahead of taking
    // the output off line.
    EXPECT_EQ(first.Events(), (std::vector<int>{2, 1, -1}));
}

namespace {

// Counts the notifications of the subjects it watches.
class CountingObserver : public CObserver {
public:
    // Deregisters in the destructor of the derived class, as the other observers here do, so no
    // notification can arrive for an object whose own part is already gone.
    ~CountingObserver() override { RemoveAllObservables(); }
    void Update() override { ++m_iCount; }
    int Count() const { return m_iCount; }

private:
    int m_iCount = 0;
};

// An observer of a handle that, on the first event it hears, registers another one with the output itself.
class RegisteringObserver : public CObserver {
public:
    RegisteringObserver(const CHandle<CDecOutput>& hOutput, CObserver& late) : m_hOutput(hOutput), m_late(late)
    {
        AddObservable(hOutput.GetLinkKey());
    }
    ~RegisteringObserver() override { RemoveAllObservables(); }
    void Update() override
    {
        // Registers on each event while the handle is valid, not just on the first. The test sends
        // two events and still expects a count of 1, so registering the same observer twice must
        // not make it hear an event twice.
        if (!m_hOutput.Empty()) m_late.AddObservable(m_hOutput.GetPtr());
    }

private:
    CHandle<CDecOutput> m_hOutput;
    // A reference, so the late observer must be declared before this one and outlive it.
    CObserver& m_late;
};

}  // namespace

// The handle hears the output as its first observer did: whoever registers with the output meanwhile
// hears the next event, not this one.
TEST_F(DecoderTest, AnObserverRegisteredWhileTheHandleIsToldHearsTheNextEvent)
{
    AddDevice(StandardDesc());
    HDecoder decoder = AddDecoder(Record("east"));
    ASSERT_TRUE(decoder->Login());
    std::vector<CHandle<CDecOutput>> outputs;
    decoder->GetAllOutputs(outputs);
    ASSERT_FALSE(outputs.empty());
    CountingObserver late;
    RegisteringObserver registering(outputs[0], late);
    // The first event registers the late observer while the event is still being passed on, and
    // its count must stay 0. The second event is the first one it may hear.
    outputs[0]->SetOffline();
    EXPECT_EQ(late.Count(), 0);
    outputs[0]->SetOnline();
    EXPECT_EQ(late.Count(), 1);
}

// A login whose new outputs cannot be stored has to leave memory and tables as they were. The test
// stops the rebuild halfway, checks both, lets the manager retry twice and finally loads the
// decoder from its rows again.
TEST_F(DecoderTest, ARebuildThatCannotBeStoredIsAFailedLoginAndChangesNothing)
{
    AddDevice(StandardDesc());
    HDecoder decoder = AddDecoder(Record("east"));
    ASSERT_TRUE(decoder->Login());
    const int key = decoder->GetDecoderID();
    std::vector<CHandle<CDecOutput>> before;
    decoder->GetAllOutputs(before);
    // Carries a position, a division and region rows through the failed and the repeated rebuild.
    // Deleting and recreating this output would lose them.
    const CHandle<CDecOutput> placed = before[2];  // BNC01
    const int placedKey = placed->GetOutputData().uLsh;
    placed->SetPosition(3, 10, 20);
    placed->SetDivideType(tagDecoderOutputData::enumDivide4);
    // Writes the region rows that are counted at the end, 16 for this one output.
    CDecoderMgr::GetInstance()->SetOutputRegion(placedKey, CDecoderMgr::ALL_REGIONS, "r", 1);
    TestDatabases::ExecResourceSys(
        "INSERT INTO TInfo_DecoderOutputWndDivide (WndDivideType, DecoderOutputLSH) "
        "VALUES (4, " +
        std::to_string(placedKey) + ");");
    decoder->Logout();

    // The device now has eight BNC outputs: four new rows, the third of which is refused.
    BrontelControl_Reset();
    BrontelDecoderDesc grown = StandardDesc();
    grown.bnc.count = 8;
    AddDevice(grown);
    // The trigger counts the inserts in a helper table and aborts when the count reaches 3. Two
    // new rows have then gone in, so rolling back is a real task and not a matter of nothing
    // having been written.
    TestDatabases::ExecResourceSys(
        "CREATE TABLE Inserted (N INTEGER); INSERT INTO Inserted VALUES (0);"
        "CREATE TRIGGER third BEFORE INSERT ON TInfo_DecoderOutput BEGIN "
        "UPDATE Inserted SET N = N + 1; "
        "SELECT RAISE(ABORT, 'third insert refused') WHERE (SELECT N FROM Inserted) = 3; END;");
    const std::string outputRows =
        "SELECT COUNT(*) FROM TInfo_DecoderOutput WHERE DecoderLSH = " + std::to_string(key) + ";";
    // Packs both coordinates into one number: the position 10, 20 reads as 10 * 100 + 20 = 1020.
    const std::string placedRow =
        "SELECT XPos * 100 + YPos FROM TInfo_DecoderOutput WHERE LSH = " + std::to_string(placedKey) + ";";
    const std::string placedRegions =
        "SELECT COUNT(*) FROM TInfo_DecoderOutputRegion WHERE DecoderOutputLSH = " + std::to_string(placedKey) + ";";
    const std::string placedDivision =
        "SELECT COUNT(*) FROM TInfo_DecoderOutputWndDivide WHERE DecoderOutputLSH = " + std::to_string(placedKey) + ";";

    m_events->Clear();
    EXPECT_FALSE(decoder->Login());
    // Only event 7: observers must not be told of a rebuild that was taken back.
    EXPECT_EQ(Events(), (std::vector<int>{7}));
    EXPECT_FALSE(decoder->IsLogin());
    EXPECT_EQ(decoder->GetErrorValue(), MakeErrorValue(2, 0, DECODER_ERROR_OUTPUTS_NOT_STORED));
    std::vector<CHandle<CDecOutput>> after;
    decoder->GetAllOutputs(after);
    // The same handles as before, so the objects were neither replaced nor emptied. The BNC count
    // stays 4 in the record and in the row, and there are still 6 output rows.
    EXPECT_EQ(after, before);
    EXPECT_EQ(OutputsOf(*decoder.GetPtr()), kStandardOutputs);
    EXPECT_EQ(decoder->GetDecoderData().uBNCOutputNum, 4);
    EXPECT_EQ(m_db.ReadResourceSysFileInt(outputRows), 6);
    EXPECT_EQ(
        m_db.ReadResourceSysFileInt("SELECT BNCOutputNum FROM TInfo_Decoder WHERE LSH = " + std::to_string(key) + ";"),
        4);

    // The manager's login pass tries again: refused while the trigger stays, done once it is gone.
    TestDatabases::ExecResourceSys("UPDATE Inserted SET N = 0;");
    m_events->Clear();
    CDecoderMgr::GetInstance()->LoginAllDecoders(true);
    EXPECT_EQ(Events(), (std::vector<int>{7}));
    EXPECT_EQ(m_db.ReadResourceSysFileInt(outputRows), 6);
    TestDatabases::ExecResourceSys("DROP TRIGGER third;");
    m_events->Clear();
    CDecoderMgr::GetInstance()->LoginAllDecoders(true);
    // The rebuild is told first and the login after it, the same order as at a first login.
    EXPECT_EQ(Events(), (std::vector<int>{8, 1}));
    ASSERT_TRUE(decoder->IsLogin());
    // The 2 VGA outputs and the 8 BNC outputs the device now has.
    EXPECT_EQ(decoder->GetDecOutputCount(), 10);
    CHandle<CDecOutput> found;
    ASSERT_TRUE(decoder->FindOutputByID(placedKey, found));
    EXPECT_EQ(found, placed);
    EXPECT_EQ(m_db.ReadResourceSysFileInt(outputRows), 10);
    // The output the device kept keeps its placement, regions and division.
    EXPECT_EQ(m_db.ReadResourceSysFileInt(placedRow), 1020);
    EXPECT_EQ(m_db.ReadResourceSysFileInt(placedRegions), 16);
    EXPECT_EQ(m_db.ReadResourceSysFileInt(placedDivision), 1);

    // At the next start the decoder comes back with all ten outputs.
    CDecoderMgr::GetInstance()->UnInit();
    std::vector<tagDecoderData> rows;
    DecoderDataProcess::GetAllDecoders(rows);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].uBNCOutputNum, 8);
    // Built directly from the row and without a login: the outputs, their keys and the position
    // come from the tables alone.
    CDecoder reloaded(rows[0]);
    EXPECT_EQ(reloaded.GetDecOutputCount(), 10);
    ASSERT_TRUE(reloaded.FindOutputByID(placedKey, found));
    EXPECT_EQ(found->GetOutputData().uXPos, 10);
}

// The opposite of a growing device: with the BNC count cut from 4 to 2, the objects, the output
// rows and the region rows of the last two outputs have to go, and the first four keep their
// objects.
TEST_F(DecoderTest, OutputsTheDeviceNoLongerHasGoWithTheirRows)
{
    AddDevice(StandardDesc());
    HDecoder decoder = AddDecoder(Record("east"));
    ASSERT_TRUE(decoder->Login());
    std::vector<CHandle<CDecOutput>> before;
    decoder->GetAllOutputs(before);
    // Read now, because the handle is empty after the second login and the key could no longer be
    // asked for.
    const int goneKey = before[5]->GetOutputData().uLsh;  // BNC04
    CDecoderMgr::GetInstance()->SetOutputRegion(goneKey, CDecoderMgr::ALL_REGIONS, "r", 1);
    decoder->Logout();

    BrontelControl_Reset();
    BrontelDecoderDesc shrunk = StandardDesc();
    shrunk.bnc.count = 2;
    AddDevice(shrunk);
    ASSERT_TRUE(decoder->Login());
    std::vector<CHandle<CDecOutput>> after;
    decoder->GetAllOutputs(after);
    // The first four are VGA01, VGA02, BNC01 and BNC02.
    EXPECT_EQ(after, (std::vector<CHandle<CDecOutput>>(before.begin(), before.begin() + 4)));
    EXPECT_TRUE(before[4].Empty());
    EXPECT_TRUE(before[5].Empty());
    EXPECT_EQ(m_db.ReadResourceSysFileInt("SELECT COUNT(*) FROM TInfo_DecoderOutput WHERE DecoderLSH = " +
                                          std::to_string(decoder->GetDecoderID()) + ";"),
              4);
    EXPECT_EQ(m_db.ReadResourceSysFileInt("SELECT COUNT(*) FROM TInfo_DecoderOutputRegion WHERE DecoderOutputLSH = " +
                                          std::to_string(goneKey) + ";"),
              0);
}

// An output is recognised by its number and keeps its name, so a new one cannot simply be named
// after its position. With the range starting at 8, number 8 comes first in the list but is called
// BNC05, because numbers 9 to 12 still hold BNC01 to BNC04.
TEST_F(DecoderTest, NewOutputsDoNotTakeTheNamesOfKeptOnes)
{
    // The device moves its BNC range by one and adds an output: the outputs it still has stay, with
    // their names.
    const struct {
        int firstNo;
        std::vector<OutputRow> bnc;
    } cases[] = {
        {10, {{"BNC02", 10, 0}, {"BNC03", 11, 0}, {"BNC04", 12, 0}, {"BNC05", 13, 0}, {"BNC06", 14, 0}}},
        {8, {{"BNC05", 8, 0}, {"BNC01", 9, 0}, {"BNC02", 10, 0}, {"BNC03", 11, 0}, {"BNC04", 12, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstNo);
        BrontelControl_Reset();
        AddDevice(StandardDesc());
        // The start number makes the decoder's name differ per round: east10, then east8.
        HDecoder decoder = AddDecoder(Record("east" + std::to_string(c.firstNo)));
        ASSERT_TRUE(decoder->Login());
        decoder->Logout();
        BrontelControl_Reset();
        BrontelDecoderDesc moved = StandardDesc();
        moved.bnc.count = 5;
        moved.bnc.firstNo = c.firstNo;
        AddDevice(moved);
        ASSERT_TRUE(decoder->Login());
        // The VGA range does not move, so the two VGA rows are taken over and the five BNC rows of
        // the case follow.
        std::vector<OutputRow> expected(kStandardOutputs.begin(), kStandardOutputs.begin() + 2);
        expected.insert(expected.end(), c.bnc.begin(), c.bnc.end());
        EXPECT_EQ(OutputsOf(*decoder.GetPtr()), expected);
        EXPECT_EQ(
            m_db.ReadResourceSysFileInt("SELECT COUNT(DISTINCT Name) FROM TInfo_DecoderOutput WHERE DecoderLSH = " +
                                        std::to_string(decoder->GetDecoderID()) + ";"),
            7);
        // Frees the address and port for the next round, whose decoder would otherwise be refused
        // as a duplicate.
        CDecoderMgr::GetInstance()->RemoveDecoder(decoder, true);
    }
}

// Type 20 takes its counts from the login itself and has no output rows. What is at stake here is
// the update of the decoder's own row, and its failure must fail the login as well.
TEST_F(DecoderTest, ALoginInfoTypeWhoseRowsCannotBeStoredFailsItsLogin)
{
    BrontelDecoderDesc desc = StandardDesc();
    desc.deviceType = 20;
    desc.decodeChannels = 16;
    AddDevice(desc);
    HDecoder decoder = AddDecoder(Record("plain"));
    TestDatabases::ExecResourceSys(
        "CREATE TRIGGER refuse BEFORE UPDATE ON TInfo_Decoder BEGIN SELECT RAISE(ABORT, 'no'); END;");
    EXPECT_FALSE(decoder->Login());
    EXPECT_EQ(Events(), (std::vector<int>{7}));
    // Counts, channels and serial stay as before the attempt. If the serial were kept in memory,
    // the next login could take the device for a known one and leave the row unwritten.
    EXPECT_EQ(decoder->GetDecoderData().uBNCOutputNum, 0);
    EXPECT_EQ(decoder->GetDecChannelCount(), 0);
    EXPECT_STREQ(decoder->GetDecoderData().szIdentifier, "");
    TestDatabases::ExecResourceSys("DROP TRIGGER refuse;");
    ASSERT_TRUE(decoder->Login());
    EXPECT_EQ(m_db.ReadResourceSysFileInt("SELECT BNCOutputNum FROM TInfo_Decoder WHERE LSH = " +
                                          std::to_string(decoder->GetDecoderID()) + ";"),
              16);
}

TEST_F(DecoderTest, ADecoderLoadedFromItsRowsLogsInWithoutRewriting)
{
    AddDevice(StandardDesc());
    int key = -1;
    {
        HDecoder first = AddDecoder(Record("east"));
        ASSERT_TRUE(first->Login());
        key = first->GetDecoderID();
        // Takes the decoder out of memory, which empties the handle. The key was therefore read
        // one line earlier.
        CDecoderMgr::GetInstance()->UnInit();
    }
    // As at the next start: the record and the outputs come from the database.
    std::vector<tagDecoderData> rows;
    DecoderDataProcess::GetAllDecoders(rows);
    ASSERT_EQ(rows.size(), 1u);
    CDecoder decoder(rows[0]);
    EXPECT_EQ(OutputsOf(decoder), kStandardOutputs);
    std::vector<CHandle<CDecOutput>> outputs;
    decoder.GetAllOutputs(outputs);
    EventRecorder<CDecOutput> outputEvents(outputs[0].GetPtr());
    // The online state and the division types are not part of the rows. A decoder fresh from the
    // database has its outputs, but off line and without division types until it logs in.
    EXPECT_FALSE(outputs[0]->IsOnline());
    EXPECT_TRUE(outputs[0]->GetDivideTypes().empty());

    // Declared after the decoder, so both recorders are destroyed before the objects they watch.
    EventRecorder<CDecoder> events(&decoder);
    m_decoderWrites->Reset();
    m_outputWrites->Reset();
    ASSERT_TRUE(decoder.Login());
    // The serial and the counts in the row match what the device reports, so there is no event 8
    // and no write.
    EXPECT_EQ(events.Events(), (std::vector<int>{1}));
    EXPECT_EQ(outputEvents.Events(), (std::vector<int>{1}));
    EXPECT_EQ(m_decoderWrites->All() + m_outputWrites->All(), 0);
    EXPECT_EQ(outputs[0]->GetDivideTypes().size(), 4u);
    EXPECT_EQ(decoder.GetDecoderID(), key);
}

TEST_F(DecoderTest, LogoutSendsEvents2And3AndKeepsTheOutputsOffline)
{
    AddDevice(StandardDesc());
    HDecoder decoder = AddDecoder(Record("east"));

    // Logging out without a login sends the same two events, so observers cannot conclude from
    // them that there was a login.
    decoder->Logout();
    EXPECT_EQ(Events(), (std::vector<int>{2, 3}));

    ASSERT_TRUE(decoder->Login());
    std::vector<CHandle<CDecOutput>> outputs;
    decoder->GetAllOutputs(outputs);
    std::vector<CHandle<CDecChannel>> channels;
    decoder->GetAllDecChannels(channels);
    EventRecorder<CDecOutput> outputEvents(outputs[0].GetPtr());
    m_events->Clear();
    decoder->Logout();
    EXPECT_EQ(Events(), (std::vector<int>{2, 3}));
    EXPECT_EQ(outputEvents.Events(), (std::vector<int>{2}));
    EXPECT_FALSE(decoder->IsLogin());
    EXPECT_EQ(BrontelControl_LoginCount(kAddress, 8000), 0);
    // Outputs outlive the login and just go off line. Channels belong to the login and are gone,
    // so handles to them are empty and throw when followed.
    EXPECT_EQ(decoder->GetDecOutputCount(), 6);
    EXPECT_FALSE(outputs[0]->IsOnline());
    EXPECT_EQ(decoder->GetDecChannelCount(), 0);
    EXPECT_TRUE(channels[0].Empty());
    EXPECT_THROW(channels[0]->GetChannelNo(), CHandleException);
}

// The first argument of SetupAlarmChan says whether the channel is to be open, the second whether
// that choice is stored as the guard state. The test goes through the combinations with and
// without a login.
TEST_F(DecoderTest, TheAlarmChannelOpensClosesAndStoresTheGuardState)
{
    AddDevice(StandardDesc());
    HDecoder decoder = AddDecoder(Record("east"));
    const int key = decoder->GetDecoderID();

    // Not logged in: the choice is stored, the channel does not open.
    EXPECT_FALSE(decoder->SetupAlarmChan(true, true));
    EXPECT_FALSE(decoder->HasAlarmChan());
    EXPECT_EQ(DecoderColumn(key, "GuardState"), 1);

    ASSERT_TRUE(decoder->Login());
    m_decoderWrites->Reset();
    EXPECT_TRUE(decoder->SetupAlarmChan(true, true));
    EXPECT_TRUE(decoder->HasAlarmChan());
    EXPECT_EQ(BrontelControl_AlarmChannelCount(kAddress, 8000), 1);
    EXPECT_EQ(m_decoderWrites->Updates(), 0);  // the guard state was 1 already
    EXPECT_TRUE(decoder->SetupAlarmChan(true, false));
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_SetupAlarmChan_V30"), 2);

    // The channel ends with the login; the stored guard choice stays.
    decoder->Logout();
    EXPECT_FALSE(decoder->HasAlarmChan());
    EXPECT_EQ(BrontelControl_AlarmChannelCount(kAddress, 8000), 0);
    EXPECT_EQ(DecoderColumn(key, "GuardState"), 1);

    // Closing is fulfilled when there is nothing to close, so it returns true without a login.
    // With false as the second argument the stored 1 remains, and the call with true after it
    // writes the 0.
    EXPECT_TRUE(decoder->SetupAlarmChan(false, false));
    EXPECT_FALSE(decoder->HasAlarmChan());
    EXPECT_EQ(BrontelControl_AlarmChannelCount(kAddress, 8000), 0);
    EXPECT_EQ(DecoderColumn(key, "GuardState"), 1);
    EXPECT_TRUE(decoder->SetupAlarmChan(false, true));
    EXPECT_EQ(DecoderColumn(key, "GuardState"), 0);
    EXPECT_EQ(decoder->GetDecoderData().uGuardState, 0);

    // A decoder that goes while its channel is open closes it.
    ASSERT_TRUE(decoder->Login());
    EXPECT_TRUE(decoder->SetupAlarmChan(true, false));
    CDecoderMgr::GetInstance()->RemoveDecoder(key, false);
    EXPECT_EQ(BrontelControl_AlarmChannelCount(kAddress, 8000), 0);
    EXPECT_EQ(BrontelControl_LoginCount(kAddress, 8000), 0);
}

// Output numbers run on across the boards from the base 1: four BNC outputs take 1 to 4, the two
// HD outputs 5 and 6. The six channels are added up in the same way, 4 and 2.
TEST_F(DecoderTest, ACardServerBuildsItsOutputsFromTheBoards)
{
    BrontelDecoderDesc desc = StandardDesc();
    desc.deviceType = 201;
    desc.boardBase = 1;
    BrontelBoardDesc bnc;
    bnc.kind = 0;
    bnc.channels = 4;
    bnc.outputs = 4;
    BrontelBoardDesc hd;
    hd.kind = 2;
    hd.channels = 2;
    hd.outputs = 2;
    // The two lists differ so that the check further down can tell which of them an output type
    // was given.
    hd.vgaFormats = {Builder::DisplayFormat(1024, 768, 60)};
    hd.hdmiFormats = {Builder::DisplayFormat(1920, 1080, 60)};
    hd.typeFlags = {2, 3};
    desc.boards = {bnc, hd};
    AddDevice(desc);
    HDecoder decoder = AddDecoder(Record("cards"));
    ASSERT_TRUE(decoder->Login());

    const std::vector<OutputRow> expected = {{"BNC01", 1, 0}, {"BNC02", 2, 0}, {"BNC03", 3, 0},
                                             {"BNC04", 4, 0}, {"HD01", 5, 4},  {"HD02", 6, 4}};
    EXPECT_EQ(OutputsOf(*decoder.GetPtr()), expected);
    EXPECT_EQ(StoredOutputs(decoder->GetDecoderID()), expected);
    EXPECT_EQ(decoder->GetDecChannelCount(), 6);
    EXPECT_EQ(decoder->GetDecoderKind(), 6);
    const tagDecoderData data = decoder->GetDecoderData();
    EXPECT_EQ(data.uBNCOutputNum, 4);
    // HD outputs have type 4 and are counted with the VGA outputs in the record.
    EXPECT_EQ(data.uVGAOutputNum, 2);
    EXPECT_EQ(data.uAbilityFlag1, 0);
    EXPECT_EQ(data.uAbilityFlag2, 0);

    const CHandle<CDecOutput> hdOutput = decoder->GetOutputAt(4);
    // The type flags are bit positions: 2 gives 1 << 2 = 4 and 3 gives 1 << 3 = 8.
    EXPECT_EQ(hdOutput->GetSwitchableTypes(), (std::vector<uint32_t>{4, 8}));
    std::vector<CDecOutput::DecOutputDispFormat> formats;
    // Asks for the formats under type 8, which are the HDMI ones and hold the single 1920 x 1080
    // entry.
    hdOutput->GetDispFormats(formats, 0, 8);
    ASSERT_EQ(formats.size(), 1u);
    EXPECT_EQ(static_cast<uint32_t>(formats[0]), Builder::DisplayFormat(1920, 1080, 60));
    EXPECT_EQ(hdOutput->GetDivideTypes().size(), 4u);
    EXPECT_TRUE(decoder->GetOutputAt(0)->GetSwitchableTypes().empty());
    EXPECT_TRUE(decoder->GetOutputAt(0)->GetDispAbility().empty());
    // With six outputs the last index is 5. An index past the end or below 0 gives an empty handle
    // and does not throw.
    EXPECT_TRUE(decoder->GetOutputAt(6).Empty());
    EXPECT_TRUE(decoder->GetOutputAt(-1).Empty());
}

TEST_F(DecoderTest, Types20And4TakeChannelsAndBncCountFromTheLogin)
{
    for (uint16_t type : {uint16_t(20), uint16_t(4)}) {
        BrontelDecoderDesc desc = StandardDesc("10.20.2." + std::to_string(type));
        desc.deviceType = type;
        // Differs from the 4 BNC outputs of the standard description, so a BNC count of 16 can
        // only follow the number of channels.
        desc.decodeChannels = 16;
        desc.firstChannel = 33;
        AddDevice(desc);
        HDecoder decoder = AddDecoder(Record("plain-" + std::to_string(type), desc.address));
        ASSERT_TRUE(decoder->Login()) << type;
        EXPECT_EQ(decoder->GetDecChannelCount(), 16);
        EXPECT_EQ(decoder->GetStartDecChanNo(), 33u);
        // The BNC count is a number in the record here; no output objects are built for it.
        EXPECT_EQ(decoder->GetDecOutputCount(), 0);
        EXPECT_EQ(decoder->GetDecoderData().uBNCOutputNum, 16);
        EXPECT_EQ(DecoderColumn(decoder->GetDecoderID(), "BNCOutputNum"), 16);
        EXPECT_EQ(BrontelControl_CallCount("BRONTEL_GetDeviceAbility"), 0);
    }
}

// The login itself succeeds and sends event 1 although the abilities could not be read. The
// decoder then has no outputs or channels and nothing was written, so a later refresh can make up
// for it.
TEST_F(DecoderTest, AFailedAbilityQueryChangesNothing)
{
    AddDevice(StandardDesc());
    HDecoder decoder = AddDecoder(Record("east"));
    BrontelControl_FailNext("BRONTEL_GetDeviceAbility", BRONTEL_ERR_TIMEOUT, 1);
    ASSERT_TRUE(decoder->Login());
    EXPECT_EQ(Events(), (std::vector<int>{1}));
    EXPECT_EQ(decoder->GetDecOutputCount(), 0);
    EXPECT_EQ(decoder->GetDecChannelCount(), 0);
    EXPECT_EQ(m_outputWrites->All(), 0);
    EXPECT_EQ(m_decoderWrites->All(), 0);
    // The next refresh finds the counts changed.
    decoder->RefreshAbility(false);
    EXPECT_EQ(OutputsOf(*decoder.GetPtr()), kStandardOutputs);
}

TEST_F(DecoderTest, ImpossibleCountsAreClampedToTheBlock)
{
    // A standard ability that claims 255 decode channels (entries) and 255 VGA outputs.
    AddDevice(StandardDesc());
    auto standard = BrontelControl_GetAbility(kAddress, 8000, BRONTEL_ABILITY_DECODER);
    ASSERT_EQ(standard.size(), static_cast<size_t>(BRONTEL_DECODER_ABILITY_SIZE));
    // Overwrites the channel count in a block that is otherwise valid, so the outputs must still
    // come out as the standard ones.
    Builder::PutU8(standard, Builder::kDecChannelCount, 255);
    ASSERT_TRUE(BrontelControl_SetAbility(kAddress, 8000, BRONTEL_ABILITY_DECODER, standard));
    HDecoder decoder = AddDecoder(Record("east"));
    ASSERT_TRUE(decoder->Login());
    EXPECT_EQ(decoder->GetDecChannelCount(), 255);
    EXPECT_EQ(OutputsOf(*decoder.GetPtr()), kStandardOutputs);

    // A board ability whose every byte is 0xFF except kinds that make BNC and HD boards.
    BrontelDecoderDesc cards = StandardDesc("10.20.0.77");
    cards.deviceType = 201;
    cards.boards = {BrontelBoardDesc()};
    AddDevice(cards);
    std::vector<uint8_t> boards(BRONTEL_BOARD_ABILITY_SIZE, 0xFF);
    // Alternates the kinds: boards 0, 2 and 4 become BNC, boards 1, 3 and 5 HD. The count bytes of
    // the boards keep their 0xFF.
    for (size_t b = 0; b < Builder::kMaxBoards; ++b)
        Builder::PutU8(boards, Builder::kBoardBlocks + b * Builder::kBoardBlockSize, b % 2 ? 2 : 0);
    Builder::PutU8(boards, Builder::kBoardBase, 0);
    ASSERT_TRUE(BrontelControl_SetAbility("10.20.0.77", 8000, BRONTEL_ABILITY_DECODER_BOARDS, boards));
    HDecoder cardServer = AddDecoder(Record("cards", "10.20.0.77"));
    ASSERT_TRUE(cardServer->Login());
    const tagDecoderData data = cardServer->GetDecoderData();
    // Three boards of each kind, and the 255 outputs a board claims are cut to 11. That makes 33
    // for each kind and 66 in total. The channels are not cut: 6 * 255 = 1530.
    EXPECT_EQ(data.uBNCOutputNum, 3 * 11);
    EXPECT_EQ(data.uVGAOutputNum, 3 * 11);
    EXPECT_EQ(cardServer->GetDecOutputCount(), 66);
    EXPECT_EQ(cardServer->GetDecChannelCount(), 6 * 255);
    // Index 65 is the last of the 66 outputs and lies on an HD board.
    EXPECT_EQ(cardServer->GetOutputAt(65)->GetSwitchableTypes().size(), 8u);
}

TEST_F(DecoderTest, ChangingAnOutputTypeMovesTheCounts)
{
    AddDevice(StandardDesc());
    HDecoder decoder = AddDecoder(Record("east"));
    ASSERT_TRUE(decoder->Login());
    const int key = decoder->GetDecoderID();
    m_decoderWrites->Reset();
    m_outputWrites->Reset();

    // Output 10 is already BNC and 99 does not exist. Both calls return false and write no row.
    EXPECT_FALSE(decoder->ChangeOutputType(10, 0));
    EXPECT_FALSE(decoder->ChangeOutputType(99, 2));
    EXPECT_EQ(m_decoderWrites->All() + m_outputWrites->All(), 0);

    EXPECT_TRUE(decoder->ChangeOutputType(10, 2));
    CHandle<CDecOutput> output;
    // The output keeps its place within the range of its type. Number 10 is one above the BNC
    // start 9, so as HDMI it becomes one above 25, which is 26. The name stays as it was.
    ASSERT_TRUE(decoder->FindOutputByNo(26, output));
    EXPECT_STREQ(output->GetOutputData().szName, "BNC02");
    // A failed search must leave the handle alone, since the lines further down go on using the
    // output found before.
    EXPECT_FALSE(decoder->FindOutputByNo(10, output));
    EXPECT_EQ(decoder->GetDecoderData().uBNCOutputNum, 3);
    EXPECT_EQ(decoder->GetDecoderData().uHDMIOutputNum, 1);
    EXPECT_EQ(DecoderColumn(key, "BNCOutputNum"), 3);
    EXPECT_EQ(DecoderColumn(key, "HDMIOutputNum"), 1);
    EXPECT_EQ(m_outputWrites->Updates(), 1);
    CHandle<CDecOutput> byId;
    ASSERT_TRUE(decoder->FindOutputByID(output->GetOutputData().uLsh, byId));
    EXPECT_EQ(byId, output);
}

// Changing a type touches two tables, the output's row and the counts in the decoder's row. The
// trigger refuses the second, so the first has to be taken back, in memory as well.
TEST_F(DecoderTest, AnOutputTypeWhoseDecoderRowFailsChangesNothing)
{
    AddDevice(StandardDesc());
    HDecoder decoder = AddDecoder(Record("east"));
    ASSERT_TRUE(decoder->Login());
    const int key = decoder->GetDecoderID();
    CHandle<CDecOutput> output;
    ASSERT_TRUE(decoder->FindOutputByNo(10, output));
    const int lsh = output->GetOutputData().uLsh;
    TestDatabases::ExecResourceSys(
        "CREATE TRIGGER refuse BEFORE UPDATE ON TInfo_Decoder BEGIN SELECT RAISE(ABORT, 'no'); END;");

    EXPECT_THROW(decoder->ChangeOutputType(10, 2), CError);
    EXPECT_EQ(output->GetOutputData().uOutputNo, 10);
    EXPECT_EQ(output->GetOutputData().uOutputType, CDecOutput::enumTypeBNC);
    EXPECT_EQ(decoder->GetDecoderData().uBNCOutputNum, 4);
    EXPECT_EQ(decoder->GetDecoderData().uHDMIOutputNum, 0);
    EXPECT_EQ(DecoderColumn(key, "BNCOutputNum"), 4);
    // Reads number and type in one query: 10 * 10 + 0 = 100 for output 10 as BNC.
    EXPECT_EQ(TestDatabases::QueryResourceSysInt("SELECT OutputNo * 10 + OutputType FROM TInfo_DecoderOutput "
                                                 "WHERE LSH = " +
                                                 std::to_string(lsh) + ";"),
              10 * 10 + CDecOutput::enumTypeBNC);

    // All or none: a body that stores and then fails leaves nothing behind.
    EXPECT_FALSE(decoder->StoreAllOrNone([&] {
        output->SetName("Renamed");
        decoder->ChangeOutputType(10, 2);
        return true;
    }));
    EXPECT_STREQ(output->GetOutputData().szName, "BNC02");
    EXPECT_EQ(TestDatabases::QueryResourceSysText(
                  "SELECT Name FROM TInfo_DecoderOutput WHERE LSH = " + std::to_string(lsh) + ";"),
              "BNC02");
}

TEST_F(DecoderTest, KindsAndTheirOutputPredicates)
{
    struct KindCase {
        uint16_t type;
        int bnc;
        int kind;
    };
    // Most types decide the kind alone. Types 27 and 29 also need the BNC count: 27 gives 2, 3 and
    // 4 for 1, 4 and 8 outputs, and 0 for a count such as 2 that fits none of them.
    const KindCase kinds[] = {{29, 1, 1},  {29, 4, 0},  {27, 1, 2},  {27, 4, 3},  {27, 8, 4},  {27, 2, 0}, {28, 0, 5},
                              {701, 3, 5}, {201, 0, 6}, {102, 0, 8}, {131, 0, 8}, {133, 0, 8}, {20, 1, 0}};
    for (const KindCase& c : kinds) {
        tagDecoderData record;
        record.wSubSysType = c.type;
        record.uBNCOutputNum = c.bnc;
        CDecoder decoder(record);
        EXPECT_EQ(decoder.GetDecoderKind(), c.kind) << c.type << "/" << c.bnc;
    }

    // A matrix decoder board with a BNC and an HDMI output.
    tagDecoderData board = Record("board");
    board.wSubSysType = 102;
    board.uBNCOutputNum = 1;
    board.uHDMIOutputNum = 1;
    // Storing the record fills in its key, which the output rows below need to belong to this
    // decoder.
    DecoderDataProcess::AddDecoder(board);
    for (int type : {0, 2}) {
        tagDecoderOutputData row;
        row.uDecoderLsh = board.uLsh;
        // These are the usual first numbers of the two ranges, 9 for BNC and 25 for HDMI.
        row.uOutputNo = type == 0 ? 9 : 25;
        row.uOutputType = type;
        DecoderOutputDataProcess::AddOutput(row);
    }
    CDecoder matrixBoard(board);
    EXPECT_TRUE(matrixBoard.IsBNCOutput(9));
    EXPECT_FALSE(matrixBoard.IsBNCOutput(25));
    // There is no output with number 1 on this board, so it is not BNC either. For the type 28
    // decoder further down the same question is answered with true, and so is its opposite.
    EXPECT_FALSE(matrixBoard.IsBNCOutput(1));
    EXPECT_TRUE(matrixBoard.IsNonBNCOutput(25));
    EXPECT_FALSE(matrixBoard.IsNonBNCOutput(9));
    EXPECT_TRUE(matrixBoard.IsHDMIOrDVIOutput(25));
    EXPECT_FALSE(matrixBoard.IsHDMIOrDVIOutput(9));
    EXPECT_FALSE(matrixBoard.AreAllOutputsBNC());
    m_decoderWrites->Reset();
    EXPECT_TRUE(matrixBoard.SetDecodingResolution(8));
    EXPECT_TRUE(matrixBoard.SetDecodingResolution(8));
    // Two calls with the same value and one update: setting the resolution it already has succeeds
    // without writing.
    EXPECT_EQ(m_decoderWrites->Updates(), 1);
    EXPECT_EQ(DecoderColumn(board.uLsh, "DecodingResolution"), 8);
    EXPECT_EQ(matrixBoard.GetDecodingResolutionIndex(), 3);

    tagDecoderData plain;
    plain.wSubSysType = 28;
    CDecoder other(plain);
    EXPECT_TRUE(other.IsBNCOutput(1));
    EXPECT_TRUE(other.IsNonBNCOutput(1));
    EXPECT_FALSE(other.IsHDMIOrDVIOutput(25));
    EXPECT_FALSE(other.AreAllOutputsBNC());
    EXPECT_FALSE(other.SetDecodingResolution(5));

    struct ResolutionCase {
        int value;
        int index;
    };
    // The index is a position for the values 1, 4, 5 and 8. A value outside them, such as 9, falls
    // back to index 0.
    for (const ResolutionCase& c : {ResolutionCase{1, 0}, ResolutionCase{4, 1}, ResolutionCase{5, 2},
                                    ResolutionCase{8, 3}, ResolutionCase{9, 0}}) {
        plain.uDecodingResolution = c.value;
        EXPECT_EQ(CDecoder(plain).GetDecodingResolutionIndex(), c.index) << c.value;
    }
}

TEST_F(DecoderTest, ModifiersRefuseEmptyTextsAndDuplicates)
{
    HDecoder first = AddDecoder(Record("first", "10.20.3.1"));
    // Added last, so the recorder watches this decoder and not the first.
    HDecoder second = AddDecoder(Record("second", "10.20.3.2"));
    const int key = second->GetDecoderID();

    struct Case {
        const char* what;
        std::string name;
        std::string address;
        unsigned short port;
        std::string password;
        bool result;
    };
    // The cases run one after the other on the same decoder, so an accepted one changes what the
    // next starts from. The last case brings back the name second and its own address, which the
    // checks after the loop rely on.
    const std::vector<Case> cases = {
        {"empty name", "", "10.20.3.9", 8000, "pw", false},
        {"empty password", "renamed", "10.20.3.9", 8000, "", false},
        {"name of another decoder", "first", "10.20.3.9", 8000, "pw", false},
        {"address and port of another decoder", "renamed", "10.20.3.1", 8000, "pw", false},
        {"same address on another port", "renamed", "10.20.3.1", 8001, "pw", true},
        {"own name and address", "second", "10.20.3.2", 8000, "pw", true},
    };
    for (const Case& c : cases) {
        m_events->Clear();
        m_decoderWrites->Reset();
        EXPECT_EQ(second->ModifyDecoderInfo(c.name, c.address, c.port, "operator", c.password, true), c.result)
            << c.what;
        // An accepted change is told with event 8 and written with one update. A refused one does
        // neither.
        EXPECT_EQ(Events(), c.result ? std::vector<int>{8} : std::vector<int>{}) << c.what;
        EXPECT_EQ(m_decoderWrites->Updates(), c.result ? 1 : 0) << c.what;
    }
    EXPECT_EQ(DecoderText(key, "Name"), "second");
    EXPECT_EQ(DecoderText(key, "UserName"), "operator");
    EXPECT_EQ(DecoderColumn(key, "LoginType"), 0);
    // The password is kept in memory for the login, not in the clear in the file.
    EXPECT_STREQ(second->GetDecoderData().szUserPwd, "pw");
    EXPECT_NE(DecoderText(key, "UserPwd"), "pw");

    // Without save only the memory changes.
    m_decoderWrites->Reset();
    EXPECT_TRUE(second->ModifyDecoderInfo("memory only", "10.20.3.2", 8000, "admin", "pw", false));
    EXPECT_EQ(m_decoderWrites->Updates(), 0);
    EXPECT_STREQ(second->GetDecoderData().szName, "memory only");

    // Unlike ModifyDecoderInfo, which left the login type at 0, this variant stores type 1 and so
    // has the address treated as a host name at the next login.
    EXPECT_TRUE(second->ModifyDecoderInfoEx("by name", "decoder.wall.test", 8000, "admin", "pw"));
    EXPECT_EQ(DecoderColumn(key, "LoginType"), 1);
    EXPECT_EQ(DecoderText(key, "Address"), "decoder.wall.test");
    EXPECT_TRUE(first->SetLoginInfo("x", "y", 1, "u", "p"));
}

TEST_F(DecoderTest, UpdateLoginInfoSwitchesToTheIpServer)
{
    AddDevice(StandardDesc());
    tagDecoderData otherRecord = Record("other", "10.20.4.1");
    CopyToField(otherRecord.szIdentifier, "SER-OTHER");
    HDecoder other = AddDecoder(otherRecord);
    HDecoder decoder = AddDecoder(Record("east"));
    // The login gives the decoder its outputs and the serial kSerial, without which there would be
    // nothing to keep or drop below.
    ASSERT_TRUE(decoder->Login());
    decoder->Logout();
    const int key = decoder->GetDecoderID();
    ASSERT_EQ(decoder->GetDecOutputCount(), 6);

    m_events->Clear();
    // Refused for the empty IP server address, the next call for the name of the other decoder.
    // Neither sends an event.
    EXPECT_FALSE(decoder->UpdateLoginInfo("east", 8000, "admin", "pw", "", "SER-1"));
    EXPECT_FALSE(decoder->UpdateLoginInfo("other", 8000, "admin", "pw", "10.30.0.1", "SER-1"));
    EXPECT_TRUE(Events().empty());

    // An empty device id is no duplicate of the other decoder's empty serial; the same
    // serial keeps the outputs.
    EXPECT_TRUE(decoder->UpdateLoginInfo("east", 8001, "admin", "pw", "10.30.0.1", ""));
    EXPECT_EQ(decoder->GetDecOutputCount(), 6);
    EXPECT_TRUE(decoder->UpdateLoginInfo("east", 8001, "admin", "pw", "10.30.0.1", kSerial));
    EXPECT_EQ(decoder->GetDecOutputCount(), 6);
    EXPECT_EQ(Events(), (std::vector<int>{8, 8}));

    // A serial that another decoder has is refused.
    EXPECT_FALSE(decoder->UpdateLoginInfo("east", 8001, "admin", "pw", "10.30.0.1", "SER-OTHER"));
    EXPECT_EQ(decoder->GetDecOutputCount(), 6);

    // A new device id drops outputs, rows and counts.
    EXPECT_TRUE(decoder->UpdateLoginInfo("east", 8001, "admin", "pw", "10.30.0.1", "SER-NEW"));
    EXPECT_EQ(decoder->GetDecOutputCount(), 0);
    EXPECT_TRUE(StoredOutputs(key).empty());
    EXPECT_EQ(DecoderColumn(key, "LoginType"), 2);
    EXPECT_EQ(DecoderColumn(key, "BNCOutputNum"), 0);
    EXPECT_EQ(DecoderColumn(key, "VGAOutputNum"), 0);
    EXPECT_EQ(DecoderText(key, "IDForLoginIPServer"), "SER-NEW");
    EXPECT_EQ(DecoderText(key, "IPServerAddr"), "10.30.0.1");
    EXPECT_EQ(DecoderColumn(key, "Port"), 8001);
}

TEST_F(DecoderTest, TheManagerFindsAddsAndRemoves)
{
    CDecoderMgr* manager = CDecoderMgr::GetInstance();
    HDecoder first = AddDecoder(Record("first", "10.20.5.1"));
    tagDecoderData sameName = Record("first", "10.20.5.2");
    EXPECT_TRUE(manager->AddDecoder(sameName, true).Empty());
    tagDecoderData sameAddress = Record("third", "10.20.5.1");
    EXPECT_TRUE(manager->AddDecoder(sameAddress, true).Empty());
    // A refused record is given no key, so the caller can see from it that nothing was stored.
    EXPECT_EQ(sameAddress.uLsh, -1);
    tagDecoderData otherPort = Record("fourth", "10.20.5.1");
    otherPort.wPort = 8001;
    // Goes to the manager directly, which leaves the recorder on the first decoder for the removal
    // below.
    HDecoder fourth = manager->AddDecoder(otherPort, true);
    ASSERT_FALSE(fourth.Empty());
    EXPECT_EQ(manager->GetDecoderCount(), 2);

    const int key = first->GetDecoderID();
    EXPECT_EQ(manager->FindDecoderByID(key), first);
    EXPECT_TRUE(manager->FindDecoderByID(-5).Empty());
    EXPECT_EQ(manager->FindIndexByID(fourth->GetDecoderID()), 1);

    // Removal: event 6, then every copy of the handle is empty.
    HDecoder copy = first;
    // An unknown key is ignored, as the unchanged count shows.
    manager->RemoveDecoder(-5, true);
    EXPECT_EQ(manager->GetDecoderCount(), 2);
    manager->RemoveDecoder(key, true);
    // The deletion logs the decoder out.
    EXPECT_EQ(Events(), (std::vector<int>{6, 2, 3}));
    EXPECT_TRUE(copy.Empty());
    EXPECT_TRUE(first.Empty());
    EXPECT_EQ(manager->GetDecoderCount(), 1);
    EXPECT_EQ(TestDatabases::QueryResourceSysInt(
                  "SELECT COUNT(*) FROM TInfo_Decoder WHERE LSH = " + std::to_string(key) + ";"),
              0);
}

// The name must already be registered when fromName is called, otherwise the type is invalid.
// Registering it once more gives the same id, so the order of callers does not matter.
TEST_F(DecoderTest, HandlesTravelAsTheHDecoderMetaType)
{
    HDecoder decoder = AddDecoder(Record("east"));
    const QMetaType type = QMetaType::fromName("HDecoder");
    ASSERT_TRUE(type.isValid());
    EXPECT_EQ(type.id(), qMetaTypeId<HDecoder>());
    EXPECT_EQ(RegisterHDecoderMetaType(), qMetaTypeId<HDecoder>());
    const QVariant value = QVariant::fromValue(decoder);
    EXPECT_EQ(value.value<HDecoder>(), decoder);
    EXPECT_EQ(value.metaType(), type);
}

TEST_F(DecoderTest, TheBigScreenListComesFromTheRows)
{
    tagDecoderData record = Record("joined");
    DecoderDataProcess::AddDecoder(record);
    // Stored out of order and with 0 as a valid number, so a search that took 0 for none would
    // lose one of them.
    for (int id : {2, 0}) {
        tagBigScreenInfo bigScreen;
        bigScreen.uDecLsh = record.uLsh;
        bigScreen.uBigScreenID = id;
        CopyToField(bigScreen.szBigScreenName, "screen " + std::to_string(id));
        BigScreenInfoDataProcess::AddBigScreen(bigScreen);
    }
    tagBigScreenInfo elsewhere;
    // Belongs to a matrix and not to this decoder, so it must be missing from the list and from a
    // search for number 5.
    elsewhere.uMatrixLsh = 3;
    elsewhere.uBigScreenID = 5;
    BigScreenInfoDataProcess::AddBigScreen(elsewhere);

    CDecoder decoder(record);
    CBigScreenMgr_Decoder* manager = decoder.GetBigScreenMgr();
    ASSERT_NE(manager, nullptr);
    std::vector<tagBigScreenInfo> stored;
    EXPECT_TRUE(manager->GetBigScreens(stored));
    ASSERT_EQ(stored.size(), 2u);
    tagBigScreenInfo found;
    EXPECT_TRUE(manager->GetBigScreen(2, found));
    EXPECT_STREQ(found.szBigScreenName, "screen 2");
    EXPECT_FALSE(manager->GetBigScreen(5, found));

    // The device list and the marking of stored big screens.
    tagDeviceBigScreenInfo joined;
    joined.uDecLsh = record.uLsh;
    joined.uScreenIndex = 2;
    manager->AddDeviceBigScreen(joined);
    joined.uScreenIndex = 3;
    manager->AddDeviceBigScreen(joined);
    // The same screen is added a second time and the list must still hold two entries.
    manager->AddDeviceBigScreen(joined);
    EXPECT_TRUE(manager->UpdateBigScreenState());
    std::vector<tagDeviceBigScreenInfo> device;
    manager->GetDeviceBigScreens(device);
    ASSERT_EQ(device.size(), 2u);
    // Screen 2 has a stored row for this decoder and is marked. Screen 3 is known from the device
    // list alone and is not.
    EXPECT_TRUE(device[0].bState);
    EXPECT_FALSE(device[1].bState);

    // Not of type 701 and not logged in: no refresh.
    EXPECT_FALSE(decoder.RefreshBigScreens());
}

TEST_F(DecoderTest, AnSdkLoginResultOfMinusTwoIsAFailedLoginLikeAnyOther)
{
    // The SDK promises only a negative result; -2 is no host-name failure of the decoder's own.
    AddDevice(StandardDesc());
    HDecoder decoder = AddDecoder(Record("east"));
    BrontelFailure rule;
    rule.function = "BRONTEL_Login_V30";
    rule.error = BRONTEL_ERR_TIMEOUT;
    // Other failing logins in this file end with a user id of -1, so a comparison with -1 alone
    // would take this result for a valid login.
    rule.failedResult = -2;
    BrontelControl_InjectFailure(rule);

    LogCapture log;
    EXPECT_FALSE(decoder->Login());
    const std::string text = log.Finish();
    // One call in the journal: the failure is not retried within the same Login.
    EXPECT_EQ(BrontelControl_Journal("BRONTEL_Login_V30").size(), 1u);
    EXPECT_EQ(Events(), std::vector<int>{7});
    EXPECT_FALSE(decoder->IsLoginPending());
    EXPECT_EQ(decoder->GetErrorValue(), MakeErrorValue(2, 1, BRONTEL_ERR_TIMEOUT));
    EXPECT_NE(text.find("Login decoder failed, decoder name: 'east', error code: 10"), std::string::npos) << text;

    // The next login goes through.
    m_events->Clear();
    EXPECT_TRUE(decoder->Login());
    ASSERT_FALSE(Events().empty());
    EXPECT_EQ(Events().back(), 1);
}

// Logging out ends the channel but not the wish to have it. The next login opens a new one by
// itself, unless the channel was closed by a call before.
TEST_F(DecoderTest, ALogoutForgetsTheAlarmChannelAndTheNextLoginOpensItAgain)
{
    AddDevice(StandardDesc());
    HDecoder decoder = AddDecoder(Record("east"));
    const int key = decoder->GetDecoderID();
    ASSERT_TRUE(decoder->Login());
    ASSERT_TRUE(decoder->SetupAlarmChan(true, true));
    ASSERT_FALSE(BrontelControl_Journal("BRONTEL_SetupAlarmChan_V30").empty());
    const int firstHandle = BrontelControl_Journal("BRONTEL_SetupAlarmChan_V30").back().channel;

    decoder->Logout();
    EXPECT_FALSE(decoder->HasAlarmChan());
    EXPECT_EQ(BrontelControl_AlarmChannelCount(kAddress, 8000), 0);
    EXPECT_EQ(decoder->GetDecoderData().uGuardState, 1);
    EXPECT_EQ(DecoderColumn(key, "GuardState"), 1);

    // Reopened on the new login, before its event 1.
    bool openAtEvent1 = false;
    struct Watch : CObserver {
        Watch(CDecoder* p, bool& seen) : m_p(p), m_seen(seen) { AddObservable(p); }
        ~Watch() override { RemoveAllObservables(); }
        void Update() override
        {
            if (m_p->GetNotifyType() == 1) m_seen = m_p->HasAlarmChan();
        }
        CDecoder* m_p;
        bool& m_seen;
    } watch(decoder.GetPtr(), openAtEvent1);
    ASSERT_TRUE(decoder->Login());
    EXPECT_TRUE(openAtEvent1);
    EXPECT_TRUE(decoder->HasAlarmChan());
    EXPECT_EQ(BrontelControl_AlarmChannelCount(kAddress, 8000), 1);
    ASSERT_FALSE(BrontelControl_Journal("BRONTEL_SetupAlarmChan_V30").empty());
    const BrontelCall reopened = BrontelControl_Journal("BRONTEL_SetupAlarmChan_V30").back();
    // The new channel must belong to the new login and have a handle of its own. Keeping the
    // handle from before the logout would point to a channel that has ended.
    EXPECT_EQ(reopened.loginId, decoder->GetUserID());
    EXPECT_NE(reopened.channel, firstHandle);

    // A channel closed on purpose stays closed across logins.
    EXPECT_TRUE(decoder->SetupAlarmChan(false, false));
    decoder->Logout();
    ASSERT_TRUE(decoder->Login());
    EXPECT_FALSE(decoder->HasAlarmChan());
}

TEST_F(DecoderTest, ThePatrolReopensTheAlarmChannelAfterALogout)
{
    AddDevice(StandardDesc());
    tagDecoderData record = Record("east");
    // The guard state comes with the record, without a call to SetupAlarmChan. The manager's login
    // pass must open the channel on the strength of it.
    record.uGuardState = 1;
    HDecoder decoder = AddDecoder(record);
    CDecoderMgr::GetInstance()->LoginAllDecoders(true);
    ASSERT_TRUE(decoder->HasAlarmChan());

    // The channel whose opening failed at the last login: the patrol opens it.
    BrontelControl_FailNext("BRONTEL_SetupAlarmChan_V30", BRONTEL_ERR_BUSY, 1);
    decoder->Logout();
    ASSERT_TRUE(decoder->Login());
    EXPECT_FALSE(decoder->HasAlarmChan());
    // The decoder is logged in already, so this pass has no login to make and must look after the
    // missing channel all the same.
    CDecoderMgr::GetInstance()->LoginAllDecoders(true);
    EXPECT_TRUE(decoder->HasAlarmChan());
    EXPECT_EQ(BrontelControl_AlarmChannelCount(kAddress, 8000), 1);
    ASSERT_FALSE(BrontelControl_Journal("BRONTEL_SetupAlarmChan_V30").empty());
    EXPECT_EQ(BrontelControl_Journal("BRONTEL_SetupAlarmChan_V30").back().loginId, decoder->GetUserID());
}

TEST_F(DecoderTest, AZeroFirstNumberOfAKindWithoutOutputsKeepsItsUsualStart)
{
    // The device leaves the first-number bytes of its HDMI and DVI blocks at 0.
    AddDevice(StandardDesc());
    std::vector<uint8_t> ability = BrontelControl_GetAbility(kAddress, 8000, 608);
    ASSERT_EQ(ability.size(), 1184u);
    // In this block the first byte is the number of outputs and the one after it the first number,
    // for HDMI at 276 and for DVI at 408. The lines at the end of the test write both for HDMI.
    ability[276 + 1] = 0;
    ability[408 + 1] = 0;
    ASSERT_TRUE(BrontelControl_SetAbility(kAddress, 8000, 608, ability));

    HDecoder decoder = AddDecoder(Record("east"));
    ASSERT_TRUE(decoder->Login());
    const tagDecoderData data = decoder->GetDecoderData();
    EXPECT_EQ(data.uVGAOutputStartNo, 1);
    EXPECT_EQ(data.uBNCOutputStartNo, 9);
    // The zeros are not taken over, because the device has no outputs of these kinds. With a start
    // of 0 the ranges would lie below the BNC numbers and could claim output 10 for themselves.
    EXPECT_EQ(data.uHDMIOutputStartNo, 25);
    EXPECT_EQ(data.uDVIOutputStartNo, 29);

    CHandle<CDecOutput> bnc;
    ASSERT_TRUE(decoder->FindOutputByNo(10, bnc));
    // Local numbers count from 0 within the range: 10 - 9 = 1. SplitOutputNo has to agree with the
    // output object on that.
    EXPECT_EQ(bnc->GetLocalOutputNo(), 1u);
    int range = -1;
    int local = -1;
    ASSERT_TRUE(SplitOutputNo(10, range, local, data));
    EXPECT_EQ(range, 1);
    EXPECT_EQ(local, 1);
    EXPECT_FALSE(IsNonBNCOutputNo(10, data));

    // A kind with outputs takes the device's number.
    ability[276] = 1;
    ability[276 + 1] = 27;
    ASSERT_TRUE(BrontelControl_SetAbility(kAddress, 8000, 608, ability));
    // The changed HDMI count is enough for an unforced refresh to rebuild. DVI still has no
    // outputs and stays at 29.
    decoder->RefreshAbility(false);
    EXPECT_EQ(decoder->GetDecoderData().uHDMIOutputStartNo, 27);
    EXPECT_EQ(decoder->GetDecoderData().uDVIOutputStartNo, 29);
}
