// The discovery stand-in: the simulator's devices announced on a thread of the library, raw reports, the
// network change and the password restore, and a stop that waits for the callback.
#include <BrontelControl.h>
#include <BrontelDiscoveryControl.h>
#include <Tirox.h>
#include <TiroxControl.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Received {
    std::mutex mutex;
    std::vector<TIROX_DEVICE_REPORT> reports;
    std::vector<std::thread::id> threads;
};

// Points to the running test's m_received; SetUp sets it and TearDown clears it.
Received* g_pReceived = nullptr;

// Runs on the library's thread. The report is copied, so the test can read it after the callback
// has returned. The global pointer is not checked for null here, so discovery must not run with
// Collect outside a test.
void Collect(const TIROX_DEVICE_REPORT* report, void*)
{
    std::lock_guard<std::mutex> lock(g_pReceived->mutex);
    g_pReceived->reports.push_back(*report);
    g_pReceived->threads.push_back(std::this_thread::get_id());
}

// The type 28 chosen here comes back in the low byte of the reported type code.
BrontelDecoderDesc Decoder(const std::string& address, const std::string& serial)
{
    BrontelDecoderDesc desc;
    desc.address = address;
    desc.user = "admin";
    desc.password = "Tirox-Pass1";
    desc.serial = serial;
    desc.deviceType = 28;
    return desc;
}

class TiroxSimulatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        BrontelControl_Reset();
        TiroxControl_Reset();
        g_pReceived = &m_received;
    }
    // The order matters: the pointer that Collect uses is cleared after both libraries have been
    // reset.
    void TearDown() override
    {
        TiroxControl_Reset();
        BrontelControl_Reset();
        g_pReceived = nullptr;
    }
    // Returns a copy made under the lock, so a test can walk through it while further reports
    // arrive.
    std::vector<TIROX_DEVICE_REPORT> Reports()
    {
        std::lock_guard<std::mutex> lock(m_received.mutex);
        return m_received.reports;
    }
    // Returns the first device with this serial. If there is none, the test is marked as failed
    // but goes on with an empty description.
    static TiroxDeviceDesc Find(const std::string& serial)
    {
        for (const TiroxDeviceDesc& device : TiroxControl_Devices())
            if (device.serial == serial) return device;
        ADD_FAILURE() << serial;
        return TiroxDeviceDesc();
    }

    Received m_received;
};

TEST_F(TiroxSimulatorTest, InquiryAnnouncesEveryOnlineDeviceOnTheLibrarysThread)
{
    ASSERT_TRUE(BrontelControl_AddDecoder(Decoder("192.168.1.20", "SN-A")));
    ASSERT_TRUE(BrontelControl_AddDecoder(Decoder("192.168.1.21", "SN-B")));
    BrontelDecoderDesc offline = Decoder("192.168.1.22", "SN-C");
    offline.online = false;
    ASSERT_TRUE(BrontelControl_AddDecoder(offline));
    BrontelScreenServerDesc server;
    server.address = "192.168.1.30";
    server.password = "x";
    server.serial = "SRV";
    ASSERT_TRUE(BrontelControl_AddScreenServer(server));

    // An inquiry before the start is refused, and so is a second start while discovery runs.
    EXPECT_EQ(TIROX_SendInquiry(), 0);
    ASSERT_EQ(TIROX_Start_V20(&Collect, nullptr), 1);
    EXPECT_EQ(TIROX_Start_V20(&Collect, nullptr), 0);
    ASSERT_EQ(TIROX_SendInquiry(), 1);
    // Reports arrive on another thread, so the list is complete only once the library has gone
    // idle.
    ASSERT_TRUE(TiroxControl_WaitIdle());

    const std::vector<TIROX_DEVICE_REPORT> reports = Reports();
    // Two online decoders and the screen server; the offline decoder SN-C is not announced.
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_STREQ(reports[0].szSerial, "SN-A");
    EXPECT_STREQ(reports[0].szIPv4, "192.168.1.20");
    EXPECT_EQ(reports[0].dwPort, 8000u);
    // The high byte marks the kind of device and the low byte holds the device type: 0x4900 with
    // 28 gives 0x491C. The screen server has 0x9E in the high byte.
    EXPECT_EQ(reports[0].dwTypeCode, 0x4900u | 28u);
    EXPECT_EQ(reports[0].dwResult, static_cast<uint32_t>(TIROX_ONLINE));
    EXPECT_STREQ(reports[0].szMask, "255.255.255.0");
    // Six pairs of hex digits and five separators make 17 characters.
    EXPECT_EQ(std::strlen(reports[0].szMacAddr), 17u);
    EXPECT_STREQ(reports[1].szSerial, "SN-B");
    EXPECT_NE(std::string(reports[0].szMacAddr), std::string(reports[1].szMacAddr));
    EXPECT_STREQ(reports[2].szSerial, "SRV");
    EXPECT_EQ(reports[2].dwTypeCode & 0xFF00u, 0x9E00u);
    for (std::thread::id id : m_received.threads)
        EXPECT_NE(id, std::this_thread::get_id());

    // A second inquiry announces them again.
    ASSERT_EQ(TIROX_SendInquiry(), 1);
    ASSERT_TRUE(TiroxControl_WaitIdle());
    // Inquiries add up: three reports from the first and three from the second.
    EXPECT_EQ(Reports().size(), 6u);
    EXPECT_EQ(TIROX_Stop(), 1);
    EXPECT_FALSE(TiroxControl_IsRunning());
}

TEST_F(TiroxSimulatorTest, StopWaitsForTheRunningCallbackAndNoneFollows)
{
    // The callback is passed as a plain function pointer, which a lambda can become only without
    // captures. The state it shares with the test is therefore static, and is set back by hand in
    // case the test runs more than once in a process.
    static std::mutex s_gate;
    static std::condition_variable s_cv;
    static bool s_entered = false;
    static int s_calls = 0;
    s_entered = false;
    s_calls = 0;
    auto blocking = [](const TIROX_DEVICE_REPORT*, void*) {
        {
            // This lock ends with its block, before the second one is taken; a std::mutex locked
            // twice by the same thread would hang.
            std::unique_lock<std::mutex> lock(s_gate);
            s_entered = true;
            ++s_calls;
        }
        s_cv.notify_all();
        // Waits here until the test lets go of the gate.
        std::lock_guard<std::mutex> hold(s_gate);
    };
    ASSERT_EQ(TIROX_Start_V20(blocking, nullptr), 1);
    TiroxDeviceDesc device;
    device.serial = "ONLY";
    device.macAddr = "00:11:22:33:44:55";
    device.ipAddr = "10.0.0.9";

    // The gate is taken before the device is added, so the callback cannot get past its first lock
    // yet. The wait below opens the gate to let it in and holds it again once s_entered is true.
    std::unique_lock<std::mutex> gate(s_gate);
    TiroxControl_AddDevice(device);
    s_cv.wait(gate, [] { return s_entered; });
    ASSERT_TRUE(TiroxControl_InjectReport(TiroxControl_MakeReport(device, TIROX_UPDATE)));
    // A network change never waits for the callback, which waits for the gate this thread holds.
    device.password = "";
    EXPECT_EQ(TIROX_SendUpdateIp("00:11:22:33:44:55", "10.0.0.10", "255.255.0.0", "", "8001"), 1);

    // The stop runs on its own thread because this one holds the gate: waiting here for a callback
    // that needs the gate would never end.
    std::thread stopper([] { TIROX_Stop(); });
    gate.unlock();
    stopper.join();
    EXPECT_FALSE(TiroxControl_IsRunning());
    const int calls = s_calls;
    // At least the report of the added device came through; how many of the later ones did before
    // the stop is left open.
    EXPECT_GE(calls, 1);
    // After the stop a report is refused, and the count taken above must not move.
    EXPECT_FALSE(TiroxControl_InjectReport(TiroxControl_MakeReport(device, TIROX_ONLINE)));
    EXPECT_EQ(s_calls, calls);
    // The address change was accepted while the callback was held up, and it outlasts the stop.
    EXPECT_EQ(Find("ONLY").ipAddr, "10.0.0.10");
}

TEST_F(TiroxSimulatorTest, ConcurrentStopsBothWaitForTheRunningCallback)
{
    static std::mutex s_gate;
    static std::condition_variable s_cv;
    static bool s_entered = false;
    // True from the callback's entry until its last step, so a stop that returns too early would
    // find it still set.
    static bool s_inCallback = false;
    s_entered = false;
    s_inCallback = false;
    auto blocking = [](const TIROX_DEVICE_REPORT*, void*) {
        {
            std::lock_guard<std::mutex> lock(s_gate);
            s_entered = true;
            s_inCallback = true;
        }
        s_cv.notify_all();
        std::lock_guard<std::mutex> hold(s_gate);
        s_inCallback = false;
    };
    ASSERT_EQ(TIROX_Start_V20(blocking, nullptr), 1);
    TiroxDeviceDesc device;
    device.serial = "ONE";
    device.macAddr = "00:11:22:33:44:66";

    std::unique_lock<std::mutex> gate(s_gate);
    TiroxControl_AddDevice(device);
    s_cv.wait(gate, [] { return s_entered; });
    // Two threads stop at once while the callback waits for the gate; neither may return before it ends.
    bool returnedDuringCallback[2] = {false, false};
    auto stop = [&returnedDuringCallback](int which) {
        // Both calls report success, although one of them may find the stop already under way.
        EXPECT_EQ(TIROX_Stop(), 1);
        std::lock_guard<std::mutex> lock(s_gate);
        returnedDuringCallback[which] = s_inCallback;
    };
    std::thread first(stop, 0);
    std::thread second(stop, 1);
    // The gate stays closed until both stops have been counted; otherwise the callback could end
    // before the second one began, and the test would prove nothing.
    while (TiroxControl_CallCount("TIROX_Stop") < 2)
        std::this_thread::yield();
    gate.unlock();
    first.join();
    second.join();
    EXPECT_FALSE(returnedDuringCallback[0]);
    EXPECT_FALSE(returnedDuringCallback[1]);
    EXPECT_FALSE(TiroxControl_IsRunning());
    // Discovery starts again after both.
    ASSERT_EQ(TIROX_Start_V20(&Collect, nullptr), 1);
    EXPECT_EQ(TIROX_Stop(), 1);
}

TEST_F(TiroxSimulatorTest, InjectedReportsArriveAsTheyAreInOrder)
{
    ASSERT_EQ(TIROX_Start_V20(&Collect, nullptr), 1);
    TIROX_DEVICE_REPORT raw;
    std::memset(&raw, 'x', sizeof(raw));  // no text terminated anywhere
    // An arbitrary result code, to show that the report is passed on unchecked; the memcmp below
    // covers the whole struct.
    raw.dwResult = 9;
    ASSERT_TRUE(TiroxControl_InjectReport(raw));
    TiroxDeviceDesc device;
    device.serial = "S2";
    ASSERT_TRUE(TiroxControl_InjectReport(TiroxControl_MakeReport(device, TIROX_DEC)));
    ASSERT_TRUE(TiroxControl_WaitIdle());
    const std::vector<TIROX_DEVICE_REPORT> reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(std::memcmp(&reports[0], &raw, sizeof(raw)), 0);
    EXPECT_EQ(reports[1].dwResult, static_cast<uint32_t>(TIROX_DEC));
}

TEST_F(TiroxSimulatorTest, NetworkChangeMovesTheSimulatedDeviceOnlyWithItsMacAndPassword)
{
    ASSERT_TRUE(BrontelControl_AddDecoder(Decoder("192.168.1.20", "SN-A")));
    // The decoder description names no MAC, so the test takes the one that the simulator gave the
    // device.
    const std::string mac = Find("SN-A").macAddr;
    ASSERT_EQ(TIROX_Start_V20(&Collect, nullptr), 1);

    // Each row has one thing wrong: an unknown MAC, a wrong password, port 0, or a port that is
    // not a number. The pointers into mac hold because mac outlives the table.
    struct Case {
        const char* mac;
        const char* password;
        const char* port;
        int result;
    } cases[] = {
        {"00:00:00:00:00:01", "Tirox-Pass1", "8001", 0},  // no such device
        {mac.c_str(), "wrong", "8001", 0},
        {mac.c_str(), "Tirox-Pass1", "0", 0},
        {mac.c_str(), "Tirox-Pass1", "abc", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TIROX_SendUpdateIp(c.mac, "192.168.1.50", "255.255.0.0", c.password, c.port), c.result) << c.port;
    // Four refused changes have left the device where it was.
    EXPECT_TRUE(BrontelControl_HasDevice("192.168.1.20", 8000));

    ASSERT_EQ(TIROX_SendUpdateIp(mac.c_str(), "192.168.1.50", "255.255.0.0", "Tirox-Pass1", "8001"), 1);
    EXPECT_FALSE(BrontelControl_HasDevice("192.168.1.20", 8000));
    EXPECT_TRUE(BrontelControl_HasDevice("192.168.1.50", 8001));
    BRONTEL_DEVICE_INFO info;
    // The login proves that the simulated device itself moved, and not just the discovery list.
    EXPECT_GE(BRONTEL_Login_V30("192.168.1.50", 8001, "admin", "Tirox-Pass1", &info), 0);
    const TiroxDeviceDesc moved = Find("SN-A");
    EXPECT_EQ(moved.macAddr, mac);
    EXPECT_EQ(moved.mask, "255.255.0.0");
    EXPECT_EQ(moved.port, 8001u);

    // The change is announced; the journal keeps no password.
    ASSERT_TRUE(TiroxControl_WaitIdle());
    const std::vector<TIROX_DEVICE_REPORT> reports = Reports();
    // A single report: the refused changes were not announced.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].dwResult, static_cast<uint32_t>(TIROX_UPDATE));
    EXPECT_STREQ(reports[0].szIPv4, "192.168.1.50");
    const std::vector<TiroxCall> journal = TiroxControl_Journal();
    // Four refused changes and the accepted one. Starting discovery leaves no entry in this
    // journal.
    ASSERT_EQ(journal.size(), 5u);
    EXPECT_EQ(journal.back().result, 1);
    for (const TiroxCall& call : journal) {
        EXPECT_EQ(call.function, "TIROX_SendUpdateIp");
        for (const std::string* text : {&call.macAddr, &call.ipAddr, &call.mask, &call.port})
            EXPECT_EQ(text->find("Tirox-Pass1"), std::string::npos);
    }
}

// With an empty serial there is nothing but the MAC to recognise the device by, so the MAC must
// not be derived anew when the address changes.
TEST_F(TiroxSimulatorTest, ADeviceWithoutASerialKeepsItsMacAcrossNetworkChanges)
{
    ASSERT_TRUE(BrontelControl_AddDecoder(Decoder("192.168.1.20", "")));
    ASSERT_EQ(TiroxControl_Devices().size(), 1u);
    const std::string mac = TiroxControl_Devices().front().macAddr;
    // Discovery has not been started in this test; a network change works without it.
    ASSERT_EQ(TIROX_SendUpdateIp(mac.c_str(), "192.168.1.50", "255.255.0.0", "Tirox-Pass1", "8001"), 1);
    ASSERT_EQ(TiroxControl_Devices().size(), 1u);
    TiroxDeviceDesc moved = TiroxControl_Devices().front();
    EXPECT_EQ(moved.macAddr, mac);
    EXPECT_EQ(moved.ipAddr, "192.168.1.50");
    EXPECT_EQ(moved.mask, "255.255.0.0");
    // A second change reaches it by the same MAC.
    ASSERT_EQ(TIROX_SendUpdateIp(mac.c_str(), "192.168.1.51", "255.255.255.0", "Tirox-Pass1", "8002"), 1);
    EXPECT_TRUE(BrontelControl_HasDevice("192.168.1.51", 8002));
    // The description is a copy, so it has to be fetched again to show the second change.
    moved = TiroxControl_Devices().front();
    EXPECT_EQ(moved.macAddr, mac);
    EXPECT_EQ(moved.mask, "255.255.255.0");
}

TEST_F(TiroxSimulatorTest, PasswordRestoreNeedsTheStatedResetCode)
{
    ASSERT_TRUE(BrontelControl_AddDecoder(Decoder("192.168.1.20", "SN-A")));
    const std::string mac = Find("SN-A").macAddr;
    // Before a reset code has been set for the device, no code is accepted.
    EXPECT_EQ(TIROX_SendSetUserPasswd(mac.c_str(), "192.168.1.20", "255.255.255.0", "anything", "8000"), 0);
    TiroxControl_SetResetCode(mac, "RESET-42", "Restored-9");
    // The code has to match exactly: one wrong digit or an empty text is refused.
    EXPECT_EQ(TIROX_SendSetUserPasswd(mac.c_str(), "192.168.1.20", "255.255.255.0", "RESET-41", "8000"), 0);
    EXPECT_EQ(TIROX_SendSetUserPasswd(mac.c_str(), "192.168.1.20", "255.255.255.0", "", "8000"), 0);
    EXPECT_EQ(TIROX_SendSetUserPasswd(mac.c_str(), "192.168.1.20", "255.255.255.0", "RESET-42", "8000"), 1);
    BRONTEL_DEVICE_INFO info;
    // The restore replaces the password: the old one fails and the one set along with the code
    // works.
    EXPECT_LT(BRONTEL_Login_V30("192.168.1.20", 8000, "admin", "Tirox-Pass1", &info), 0);
    EXPECT_GE(BRONTEL_Login_V30("192.168.1.20", 8000, "admin", "Restored-9", &info), 0);
    // Refused attempts count as calls too: three refused and one accepted.
    EXPECT_EQ(TiroxControl_CallCount("TIROX_SendSetUserPasswd"), 4);
}

}  // namespace
