// Logins, logouts, login ids, failure injection, IP-server resolution, alarm channels and last errors.
#include <gtest/gtest.h>

#include <BrontelControl.h>

#include <cstring>
#include <set>
#include <thread>

namespace {

const char* const kAddress = "10.1.0.5";
const char* const kPassword = "t3st-Pass";

// Each test starts with one decoder whose values are chosen to be recognisable in the raw device
// information. SetUp resets the store before it adds the decoder, so a test may also call it again
// by hand to get the device back after a reset.
class BrontelLoginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        BrontelControl_Reset();
        BrontelDecoderDesc desc;
        desc.address = kAddress;
        desc.port = 8000;
        desc.user = "admin";
        desc.password = kPassword;
        desc.serial = "XYZ64ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefg";  // 48 bytes, no terminator
        // The largest value that fits in one byte; the type is still read back below as a two-byte
        // field.
        desc.deviceType = 255;
        desc.decodeChannels = 12;
        desc.firstChannel = 3;
        std::string error;
        ASSERT_TRUE(BrontelControl_AddDecoder(desc, &error)) << error;
    }
    void TearDown() override { BrontelControl_Reset(); }

    // Returns the login id, or a negative value if the login is refused. It is static so that the
    // thread functions below can call it without capturing the fixture.
    static int Login(const char* password = kPassword, BRONTEL_DEVICE_INFO* info = nullptr)
    {
        return BRONTEL_Login_V30(kAddress, 8000, "admin", password, info);
    }
};

TEST_F(BrontelLoginTest, RightCredentialsFillTheDeviceInformation)
{
    BRONTEL_DEVICE_INFO info;
    std::memset(&info, 0, sizeof(info));
    const int id = Login(kPassword, &info);
    ASSERT_GE(id, 0);
    EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_NONE);
    // The serial fills all 48 bytes and has no terminator, so it is compared by length; a string
    // comparison would run on into the next field.
    EXPECT_EQ(std::memcmp(info.sSerial, "XYZ64ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefg", 48), 0);
    EXPECT_EQ(info.sSerial[3], '6');
    EXPECT_EQ(info.sSerial[4], '4');
    // Reads the structure as plain bytes to pin its layout: channel count at 52, first channel at
    // 53, and the type at 62 and 63 with the low byte first, here 255 | (0 << 8) = 255. Moving a
    // field breaks this test even where the named members still agree.
    const auto* bytes = reinterpret_cast<const uint8_t*>(&info);
    EXPECT_EQ(bytes[52], 12);
    EXPECT_EQ(bytes[53], 3);
    EXPECT_EQ(bytes[62] | (bytes[63] << 8), 255);
    EXPECT_TRUE(BrontelControl_IsLoggedIn(id));
    EXPECT_EQ(BrontelControl_LoginCount(kAddress, 8000), 1);
}

TEST_F(BrontelLoginTest, RefusedLoginsGiveStableErrors)
{
    // A wrong user and a wrong password give the same error, so a caller cannot tell which was
    // wrong. A wrong port counts as an unreachable device just like an unknown address, and null
    // arguments are refused as parameters.
    struct Case {
        const char* address;
        unsigned short port;
        const char* user;
        const char* password;
        unsigned int error;
    } cases[] = {
        {kAddress, 8000, "admin", "wrong", BRONTEL_ERR_PASSWORD},
        {kAddress, 8000, "guest", kPassword, BRONTEL_ERR_PASSWORD},
        {kAddress, 8001, "admin", kPassword, BRONTEL_ERR_CONNECT},
        {"10.1.0.6", 8000, "admin", kPassword, BRONTEL_ERR_CONNECT},
        {nullptr, 8000, "admin", kPassword, BRONTEL_ERR_PARAMETER},
        {kAddress, 8000, "admin", nullptr, BRONTEL_ERR_PARAMETER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.address ? c.address : "null") + " " + (c.user ? c.user : "null"));
        // Clears the error of the round before; otherwise two neighbouring cases with the same
        // code could pass without the call setting anything.
        BrontelControl_SetLastError(0);
        EXPECT_LT(BRONTEL_Login_V30(c.address, c.port, c.user, c.password, nullptr), 0);
        EXPECT_EQ(BRONTEL_GetLastError(), c.error);
        // Starts at a value that is no expected code, so the check fails if the call leaves it
        // untouched.
        int code = -1;
        EXPECT_STREQ(BRONTEL_GetErrorMsg(&code), BrontelControl_ErrorText(c.error));
        EXPECT_EQ(code, static_cast<int>(c.error));
    }
    EXPECT_EQ(BrontelControl_LoginCount(kAddress, 8000), 0);
}

// Going offline suspends a login but does not end it: calls with the old id fail with a connection
// error, and the same id works again once the device is back, without a new login.
TEST_F(BrontelLoginTest, OfflineDeviceRefusesLoginsAndCallsButKeepsThem)
{
    const int id = Login();
    ASSERT_GE(id, 0);
    ASSERT_TRUE(BrontelControl_SetDeviceOnline(kAddress, 8000, false));
    EXPECT_LT(Login(), 0);
    EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_CONNECT);
    char ability[BRONTEL_DECODER_ABILITY_SIZE] = {};
    EXPECT_FALSE(BRONTEL_GetDeviceAbility(id, BRONTEL_ABILITY_DECODER, nullptr, 0, ability, sizeof(ability)));
    EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_CONNECT);
    ASSERT_TRUE(BrontelControl_SetDeviceOnline(kAddress, 8000, true));
    EXPECT_TRUE(BRONTEL_GetDeviceAbility(id, BRONTEL_ABILITY_DECODER, nullptr, 0, ability, sizeof(ability)));
}

TEST_F(BrontelLoginTest, LoginIdsAreUniqueAndDieWithLogout)
{
    std::set<int> ids;
    for (int i = 0; i < 5; ++i) {
        const int id = Login();
        ASSERT_GE(id, 0);
        // insert reports false for an id that is already in the set, so a repeated id fails here.
        EXPECT_TRUE(ids.insert(id).second);
    }
    const int first = *ids.begin();
    EXPECT_TRUE(BRONTEL_Logout_V30(first));
    EXPECT_FALSE(BrontelControl_IsLoggedIn(first));
    // A second logout of the same id is an error, not a silent success.
    EXPECT_FALSE(BRONTEL_Logout_V30(first));
    EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_NOT_LOGGED_IN);

    char ability[BRONTEL_DECODER_ABILITY_SIZE] = {};
    EXPECT_FALSE(BRONTEL_GetDeviceAbility(first, BRONTEL_ABILITY_DECODER, nullptr, 0, ability, sizeof(ability)));
    EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_NOT_LOGGED_IN);
    unsigned int returned = 0;
    // A negative id, as a refused login returns it, is treated like an ended login. That error is
    // reported although the buffer was sized for another block.
    EXPECT_FALSE(BRONTEL_GetDVRConfig(-1, BRONTEL_GET_BIGSCREEN_CFG, 1, ability, sizeof(ability), &returned));
    EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_NOT_LOGGED_IN);

    // A fresh login never reuses an id, also after a reset.
    BrontelControl_Reset();
    // The reset removed the decoder as well, so it has to be added again before a login can
    // succeed.
    SetUp();
    const int again = Login();
    // The numbering goes on through a reset. If it restarted, an id kept from before could
    // suddenly stand for someone else's login.
    EXPECT_EQ(ids.count(again), 0u);
}

// Cleanup ends logins and alarm channels but keeps the call counts, which is why its own call can
// still be counted afterwards.
TEST_F(BrontelLoginTest, CleanupEndsEveryLoginAndAlarmChannel)
{
    const int id = Login();
    ASSERT_GE(BRONTEL_SetupAlarmChan_V30(id), 0);
    EXPECT_TRUE(BRONTEL_Cleanup());
    EXPECT_FALSE(BrontelControl_IsLoggedIn(id));
    EXPECT_EQ(BrontelControl_AlarmChannelCount(kAddress, 8000), 0);
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_Cleanup"), 1);
}

// The last argument is how many calls fail: 1, then 2, then -1 for no limit. The first two rules
// run out by themselves, shown by the login that succeeds after them, while the third lasts until
// the failures are cleared.
TEST_F(BrontelLoginTest, InjectedFailuresFireOnceForNCallsOrAlways)
{
    BrontelControl_FailNext("BRONTEL_Login_V30", BRONTEL_ERR_LOGIN_REFUSED, 1);
    EXPECT_LT(Login(), 0);
    EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_LOGIN_REFUSED);
    EXPECT_GE(Login(), 0);

    BrontelControl_FailNext("BRONTEL_Login_V30", BRONTEL_ERR_BUSY, 2);
    EXPECT_LT(Login(), 0);
    EXPECT_LT(Login(), 0);
    EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_BUSY);
    EXPECT_GE(Login(), 0);

    BrontelControl_FailNext("BRONTEL_Login_V30", BRONTEL_ERR_PASSWORD, -1);
    for (int i = 0; i < 4; ++i)
        EXPECT_LT(Login(), 0);
    BrontelControl_ClearFailures();
    EXPECT_GE(Login(), 0);
}

TEST_F(BrontelLoginTest, InjectedFailuresReturnTheRulesNegativeResult)
{
    // A rule may choose which negative value the failed call returns. A value of 5 would look like
    // a valid id or handle, so it is turned into -1.
    struct Case {
        int failedResult;
        int returned;
    } cases[] = {{-2, -2}, {-77, -77}, {5, -1}, {-1, -1}};
    // Taken before any rule exists, since the alarm calls in the loop need a valid login.
    const int id = Login();
    ASSERT_GE(id, 0);
    for (const Case& c : cases) {
        for (const char* function : {"BRONTEL_Login_V30", "BRONTEL_SetupAlarmChan_V30"}) {
            // The count is left at its default, so each rule is used up by the one call that
            // follows and does not reach into the next round.
            BrontelFailure rule;
            rule.function = function;
            rule.error = BRONTEL_ERR_TIMEOUT;
            rule.failedResult = c.failedResult;
            BrontelControl_InjectFailure(rule);
            const bool login = std::strcmp(function, "BRONTEL_Login_V30") == 0;
            const int result = login ? Login() : BRONTEL_SetupAlarmChan_V30(id);
            EXPECT_EQ(result, c.returned) << function << " " << c.failedResult;
            EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_TIMEOUT);
        }
    }
    // An injected failure stops the call before it does its work, so none of the failed setups
    // left a channel open.
    EXPECT_EQ(BrontelControl_AlarmChannelCount(kAddress, 8000), 0);
}

TEST_F(BrontelLoginTest, InjectedFailuresMatchDeviceCommandAndChannel)
{
    BrontelDecoderDesc other;
    other.address = "10.1.0.9";
    other.password = kPassword;
    other.deviceType = 28;
    // Two big screens, so that channel 2 exists and its read fails only because of the rule.
    other.joinableBigScreens = 2;
    ASSERT_TRUE(BrontelControl_AddDecoder(other));
    const int otherId = BRONTEL_Login_V30("10.1.0.9", 8000, "admin", kPassword, nullptr);
    ASSERT_GE(otherId, 0);

    // The rule names function, device, command and channel, and a call has to match them all. The
    // device is written as address and port. The first read below differs from the failing ones in
    // its channel alone and is answered.
    BrontelFailure rule;
    rule.function = "BRONTEL_GetDVRConfig";
    rule.device = "10.1.0.9:8000";
    rule.command = BRONTEL_GET_BIGSCREEN_CFG;
    rule.channel = 2;
    rule.error = BRONTEL_ERR_TIMEOUT;
    rule.count = -1;
    const int ruleId = BrontelControl_InjectFailure(rule);

    tagBRONTEL_BIGSCREENCFG big{};
    unsigned int returned = 0;
    EXPECT_TRUE(BRONTEL_GetDVRConfig(otherId, BRONTEL_GET_BIGSCREEN_CFG, 1, &big, sizeof(big), &returned));
    EXPECT_FALSE(BRONTEL_GetDVRConfig(otherId, BRONTEL_GET_BIGSCREEN_CFG, 2, &big, sizeof(big), &returned));
    EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_TIMEOUT);
    EXPECT_FALSE(BRONTEL_GetDVRConfig(otherId, BRONTEL_GET_BIGSCREEN_CFG, 2, &big, sizeof(big), &returned));
    // With a count of -1 the rule would go on failing; the id from the injection takes away just
    // this one.
    BrontelControl_RemoveFailure(ruleId);
    EXPECT_TRUE(BRONTEL_GetDVRConfig(otherId, BRONTEL_GET_BIGSCREEN_CFG, 2, &big, sizeof(big), &returned));
}

TEST_F(BrontelLoginTest, ASkippingRuleLetsItsFirstCallsThrough)
{
    BrontelDecoderDesc other;
    other.address = "10.1.0.9";
    other.password = kPassword;
    other.joinableBigScreens = 1;
    ASSERT_TRUE(BrontelControl_AddDecoder(other));
    const int id = BRONTEL_Login_V30("10.1.0.9", 8000, "admin", kPassword, nullptr);
    ASSERT_GE(id, 0);

    BrontelFailure rule;
    rule.function = "BRONTEL_GetDVRConfig";
    rule.error = BRONTEL_ERR_TIMEOUT;
    // The first two matching calls pass without using up the rule. The third fails, and as the
    // default count is 1, the fourth is answered again.
    rule.skip = 2;
    BrontelControl_InjectFailure(rule);
    tagBRONTEL_BIGSCREENCFG big{};
    unsigned int returned = 0;
    for (const bool answered : {true, true, false, true})
        EXPECT_EQ(BRONTEL_GetDVRConfig(id, BRONTEL_GET_BIGSCREEN_CFG, 1, &big, sizeof(big), &returned), answered);
}

// Covers the case where a device carries out a command but the answer is lost: the caller sees a
// timeout, yet the change is in place.
TEST_F(BrontelLoginTest, AppliedFailureDoesTheWorkAndReportsTheError)
{
    BrontelDecoderDesc other;
    other.address = "10.1.0.9";
    other.password = kPassword;
    other.deviceType = 701;
    other.joinableBigScreens = 1;
    ASSERT_TRUE(BrontelControl_AddDecoder(other));
    const int id = BRONTEL_Login_V30("10.1.0.9", 8000, "admin", kPassword, nullptr);

    BrontelFailure rule;
    rule.function = "BRONTEL_SetDVRConfig";
    rule.error = BRONTEL_ERR_TIMEOUT;
    rule.apply = true;
    BrontelControl_InjectFailure(rule);
    tagBRONTEL_BIGSCREENCFG big{};
    big.dwSize = sizeof(big);
    big.byUseFlag = 1;
    big.byRows = 2;
    EXPECT_FALSE(BRONTEL_SetDVRConfig(id, BRONTEL_SET_BIGSCREEN_CFG, 1, &big, sizeof(big)));
    EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_TIMEOUT);
    // Byte 5 of the stored block is byRows, and it holds the 2 from the write that was reported as
    // failed.
    EXPECT_EQ(BrontelControl_GetConfig("10.1.0.9", 8000, BRONTEL_GET_BIGSCREEN_CFG, 1)[5], 2);
}

TEST_F(BrontelLoginTest, IpServerResolvesBySerialThenByName)
{
    // One entry has only a serial and the other only a name, so each lookup below can be answered
    // by one of them alone.
    BrontelControl_AddIpServerEntry("10.9.9.9", "SER-1", "", "10.1.0.5");
    BrontelControl_AddIpServerEntry("10.9.9.9", "", "east", "10.1.0.7");
    char address[BRONTEL_ADDRESS_BUFFER_LEN];

    // Leaves no zero byte in the buffer, so the comparison holds only if the call writes its own
    // terminator.
    std::memset(address, 'x', sizeof(address));
    EXPECT_TRUE(BRONTEL_GetDVRIPByResolveSvr("10.9.9.9", 7071, "", 0, "SER-1", 5, address));
    EXPECT_STREQ(address, "10.1.0.5");

    // The device id is known only as a name: the serial call fails, the name call succeeds.
    EXPECT_FALSE(BRONTEL_GetDVRIPByResolveSvr("10.9.9.9", 7071, "", 0, "east", 4, address));
    EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_RESOLVE);
    EXPECT_TRUE(BRONTEL_GetDVRIPByResolveSvr("10.9.9.9", 7071, "east", 4, "", 0, address));
    EXPECT_STREQ(address, "10.1.0.7");

    // The length bounds the text: "eastern" cut to 4 bytes is "east".
    EXPECT_TRUE(BRONTEL_GetDVRIPByResolveSvr("10.9.9.9", 7071, "eastern", 4, "", 0, address));

    // A server without entries counts as unreachable, while a known server that lacks the id gives
    // a resolve error. With both texts empty there is nothing to look up, which is a parameter
    // error.
    EXPECT_FALSE(BRONTEL_GetDVRIPByResolveSvr("10.9.9.8", 7071, "", 0, "SER-1", 5, address));
    EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_CONNECT);
    EXPECT_FALSE(BRONTEL_GetDVRIPByResolveSvr("10.9.9.9", 7071, "", 0, "", 0, address));
    EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_PARAMETER);
}

// One login may hold several alarm channels. Each has its own handle, and closing one leaves the
// other open; closing it twice is an error.
TEST_F(BrontelLoginTest, AlarmChannelsHaveOwnHandles)
{
    const int id = Login();
    const int first = BRONTEL_SetupAlarmChan_V30(id);
    const int second = BRONTEL_SetupAlarmChan_V30(id);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(BrontelControl_AlarmChannelCount(kAddress, 8000), 2);
    EXPECT_TRUE(BRONTEL_CloseAlarmChan_V30(first));
    EXPECT_FALSE(BRONTEL_CloseAlarmChan_V30(first));
    EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_ALARM_HANDLE);
    EXPECT_EQ(BrontelControl_AlarmChannelCount(kAddress, 8000), 1);
    EXPECT_LT(BRONTEL_SetupAlarmChan_V30(12345), 0);
    EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_NOT_LOGGED_IN);
}

// After the removal the device behaves like one that never existed: its ids are dead, a second
// removal reports false and a login gets a connection error.
TEST_F(BrontelLoginTest, RemovedDeviceInvalidatesItsLogins)
{
    const int id = Login();
    ASSERT_TRUE(BrontelControl_RemoveDevice(kAddress, 8000));
    EXPECT_FALSE(BrontelControl_IsLoggedIn(id));
    EXPECT_FALSE(BrontelControl_RemoveDevice(kAddress, 8000));
    EXPECT_LT(Login(), 0);
    EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_CONNECT);
}

TEST_F(BrontelLoginTest, LastErrorBelongsToTheCallingThread)
{
    EXPECT_LT(Login("wrong"), 0);
    // Preset to a value that is neither expected code, so an unwritten result is noticed.
    unsigned int other = 99;
    std::thread worker([&other] {
        other = BRONTEL_GetLastError();
        EXPECT_GE(Login(), 0);
    });
    // The join comes before other is read; until then the worker may still be writing it.
    worker.join();
    EXPECT_EQ(other, BRONTEL_ERR_NONE);
    // The worker's successful login clears only its own error, so the refusal seen by this thread
    // is still there.
    EXPECT_EQ(BRONTEL_GetLastError(), BRONTEL_ERR_PASSWORD);
}

// Four threads make 50 logins each, which gives 4 * 50 = 200 counted calls; a lost update would
// show as a smaller number. Each id is logged out by the thread that got it, so no login may be
// left at the end.
TEST_F(BrontelLoginTest, CallsFromManyThreadsKeepTheStoreConsistent)
{
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([] {
            for (int i = 0; i < 50; ++i) {
                const int id = Login();
                if (id >= 0) BRONTEL_Logout_V30(id);
            }
        });
    }
    // Joining is needed before the counts are read, and also because destroying a thread that is
    // still joinable ends the program.
    for (auto& worker : workers)
        worker.join();
    EXPECT_EQ(BrontelControl_LoginCount(kAddress, 8000), 0);
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_Login_V30"), 200);
}

}  // namespace
