// The journal of calls and the call counts.
#include <gtest/gtest.h>

#include <BrontelControl.h>

#include <cstring>

namespace {

// Each test starts with one screen server that has controller 1. Port and user are left at their
// defaults, which the logins below rely on as 8000 and "admin". Adding the server through
// BrontelControl_ leaves no journal entry, so the tests can count entries exactly.
class BrontelJournalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        BrontelControl_Reset();
        BrontelScreenServerDesc desc;
        desc.address = "10.7.0.1";
        // An unusual spelling, so that a search for "j0urnal" in the recorded bytes cannot hit by
        // chance.
        desc.password = "j0urnal-Pw";
        BrontelScreenCtrlDesc ctrl;
        ctrl.number = 1;
        desc.controllers.push_back(ctrl);
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs without
        // its server.
        ASSERT_TRUE(BrontelControl_AddScreenServer(desc));
    }
    void TearDown() override { BrontelControl_Reset(); }
};

// Makes six calls of different shape and then reads the journal entry by entry. The index in
// calls[] is the position of the call above, so a call added in between shifts all later indexes
// and the expected size.
TEST_F(BrontelJournalTest, CallsAreKeptInOrderWithTheirBlocks)
{
    BRONTEL_Init();
    BRONTEL_DEVICE_INFO info{};
    const int id = BRONTEL_Login_V30("10.7.0.1", 8000, "admin", "j0urnal-Pw", &info);
    ASSERT_GE(id, 0);
    std::vector<uint8_t> ctrl(296);
    unsigned int returned = 0;
    ASSERT_TRUE(BRONTEL_GetDVRConfig(id, BRONTEL_GET_SCREEN_CTRL_CFG, 1 << 16, ctrl.data(), 296, &returned));
    // Changes one byte of the block that was read, so the write differs from the read and the
    // journal entry of the write can be matched only by the block really sent.
    ctrl[6] = 9;
    ASSERT_TRUE(BRONTEL_SetDVRConfig(id, BRONTEL_SET_SCREEN_CTRL_CFG, 1 << 16, ctrl.data(), 296));
    BRONTEL_SCREEN_WINDOW window{};
    window.dwSize = sizeof(window);
    // Apart from its size field the window is all zero, and the call is refused. This puts a
    // failed call in the journal, which must be recorded with its input and its error just as a
    // successful one is.
    EXPECT_FALSE(BRONTEL_ScreenWinCtrl(id, BRONTEL_WINDOW_KEY(3, 1), BRONTEL_WINDOW_OPEN, &window));
    BRONTEL_Logout_V30(id);

    const auto calls = BrontelControl_Journal();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].function, "BRONTEL_Init");

    EXPECT_EQ(calls[1].function, "BRONTEL_Login_V30");
    EXPECT_EQ(calls[1].loginId, id);
    EXPECT_EQ(calls[1].device, "10.7.0.1:8000");
    EXPECT_EQ(calls[1].text, "admin");
    // The device information is recorded as the 80 raw bytes the caller received, so it can be
    // compared directly with the caller's structure.
    ASSERT_EQ(calls[1].out.size(), 80u);
    EXPECT_EQ(std::memcmp(calls[1].out.data(), &info, 80), 0);

    EXPECT_EQ(calls[2].function, "BRONTEL_GetDVRConfig");
    EXPECT_EQ(calls[2].command, BRONTEL_GET_SCREEN_CTRL_CFG);
    EXPECT_EQ(calls[2].channel, 1 << 16);
    EXPECT_EQ(calls[2].out.size(), 296u);
    // A read records its block under out and leaves in empty; a write records the block it was
    // given under in.
    EXPECT_TRUE(calls[2].in.empty());

    EXPECT_EQ(calls[3].command, BRONTEL_SET_SCREEN_CTRL_CFG);
    EXPECT_EQ(calls[3].in, ctrl);
    EXPECT_TRUE(calls[3].result);

    EXPECT_EQ(calls[4].function, "BRONTEL_ScreenWinCtrl");
    // For window calls the channel column holds the window key and the command column holds the
    // window action.
    EXPECT_EQ(calls[4].channel, static_cast<int>(BRONTEL_WINDOW_KEY(3, 1)));
    EXPECT_EQ(calls[4].command, BRONTEL_WINDOW_OPEN);
    EXPECT_EQ(calls[4].in.size(), 44u);
    EXPECT_FALSE(calls[4].result);
    EXPECT_EQ(calls[4].error, static_cast<unsigned int>(BRONTEL_ERR_PARAMETER));

    EXPECT_EQ(calls[5].function, "BRONTEL_Logout_V30");
    EXPECT_EQ(calls[5].loginId, id);

    // The name filter is exact enough to leave out the write, although both calls work on the same
    // block.
    EXPECT_EQ(BrontelControl_Journal("BRONTEL_GetDVRConfig").size(), 1u);
}

// Tries a refused and an accepted login, since either path could record the password. The user
// name is kept in text, so that field is searched as well as the output bytes.
TEST_F(BrontelJournalTest, NoPasswordIsKept)
{
    EXPECT_LT(BRONTEL_Login_V30("10.7.0.1", 8000, "admin", "wrong-secret", nullptr), 0);
    EXPECT_GE(BRONTEL_Login_V30("10.7.0.1", 8000, "admin", "j0urnal-Pw", nullptr), 0);
    for (const auto& call : BrontelControl_Journal()) {
        EXPECT_EQ(call.text.find("secret"), std::string::npos);
        EXPECT_EQ(call.text.find("j0urnal"), std::string::npos);
        // Built from the byte range, so zero bytes inside the block do not end the search early.
        const std::string out(call.out.begin(), call.out.end());
        EXPECT_EQ(out.find("j0urnal"), std::string::npos);
    }
    const auto logins = BrontelControl_Journal("BRONTEL_Login_V30");
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_FALSE(logins[0].result);
    EXPECT_EQ(logins[0].error, static_cast<unsigned int>(BRONTEL_ERR_PASSWORD));
    // A refused login has no id, so its entry holds -1 and cannot be mixed up with a real login.
    EXPECT_EQ(logins[0].loginId, -1);
}

// Blocks kept whole (user table, DDNS, network with PPPoE) keep every other byte but none of their passwords, in
// what is written and in what is read; the device itself keeps them.
TEST_F(BrontelJournalTest, NoPasswordOfAConfigurationBlockIsKept)
{
    using B = CBrontelBlockBuilder;
    const int id = BRONTEL_Login_V30("10.7.0.1", 8000, "admin", "j0urnal-Pw", nullptr);
    ASSERT_GE(id, 0);
    // A password that fills its 16-byte field, without a terminator.
    const std::string secret = "Bl0ck-Secret#16!";
    // The copies below take exactly 16 bytes from this string; a shorter one would be read past
    // its end.
    ASSERT_EQ(secret.size(), 16u);
    // Describes where the passwords lie in a block: password k starts at first + stride * k. In
    // the user table that is 36 + 792 * 31 = 24588 for the last of the 32.
    struct Field {
        size_t first;
        size_t stride;
        size_t count;
    };
    struct Case {
        const char* what;
        unsigned int get;
        unsigned int set;
        unsigned int size;
        Field passwords;
        size_t nameAt;  // a neighbouring text that stays
    };
    // Each name lies 32 bytes before the first password (4 and 36, or 1700 and 1732), so blanking
    // that starts too early would damage it. The network block has a single password, hence the
    // stride of 0.
    const Case cases[] = {
        {"user table", BRONTEL_GET_USERCFG, BRONTEL_SET_USERCFG, BRONTEL_USERCFG_SIZE, {4 + 32, 792, 32}, 4},
        {"DDNS", BRONTEL_GET_DDNSCFG, BRONTEL_SET_DDNSCFG, BRONTEL_DDNSCFG_SIZE, {4 + 32, 188, 10}, 4},
        {"network", BRONTEL_GET_NETCFG, BRONTEL_SET_NETCFG, BRONTEL_NETCFG_SIZE, {1732, 0, 1}, 1700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the login and the calls of the case before, so the four calls of this case have
        // the indexes 0 to 3.
        BrontelControl_ClearJournal();
        std::vector<uint8_t> block(c.size);
        unsigned int returned = 0;
        // The write starts from what the device returned, so only the name and the passwords
        // differ from a block it already holds.
        ASSERT_TRUE(BRONTEL_GetDVRConfig(id, c.get, -1, block.data(), c.size, &returned));
        B::PutText(block, c.nameAt, 16, "named-0");
        for (size_t k = 0; k < c.passwords.count; ++k)
            std::memcpy(block.data() + c.passwords.first + c.passwords.stride * k, secret.data(), 16);
        ASSERT_TRUE(BRONTEL_SetDVRConfig(id, c.set, -1, block.data(), c.size));
        // A short write is journaled as sent, and blanked as far as it goes.
        EXPECT_FALSE(
            BRONTEL_SetDVRConfig(id, c.set, -1, block.data(), static_cast<unsigned int>(c.passwords.first + 8)));
        std::vector<uint8_t> read(c.size);
        ASSERT_TRUE(BRONTEL_GetDVRConfig(id, c.get, -1, read.data(), c.size, &returned));
        // The device gives back the real passwords, so blanking must work on the journal's own
        // copy and never on the stored block or the caller's buffer. It also shows that the
        // refused short write changed nothing.
        EXPECT_EQ(read, block);
        EXPECT_EQ(BrontelControl_GetConfig("10.7.0.1", 8000, c.get, -1), block);

        // In order: the first read, the full write, the short write and the second read.
        const auto calls = BrontelControl_Journal();
        ASSERT_EQ(calls.size(), 4u);
        for (const auto& call : calls) {
            for (const auto* bytes : {&call.in, &call.out}) {
                const std::string text(bytes->begin(), bytes->end());
                EXPECT_EQ(text.find("Bl0ck"), std::string::npos) << call.function;
            }
        }
        EXPECT_EQ(calls[1].in.size(), c.size);
        EXPECT_EQ(B::Text(calls[1].in, c.nameAt, 16), "named-0");
        EXPECT_EQ(B::Text(calls[3].out, c.nameAt, 16), "named-0");
        // For the user table this is 36 + 8 = 44 bytes, so the write ends in the middle of the
        // first password. Those 8 bytes still begin with "Bl0ck", which the search above would
        // find if blanking skipped fields that are not complete.
        EXPECT_EQ(calls[2].in.size(), c.passwords.first + 8);
        for (size_t k = 0; k < c.passwords.count; ++k) {
            const size_t at = c.passwords.first + c.passwords.stride * k;
            // Every password slot must be zero over its full 16 bytes. The search for "Bl0ck"
            // alone would miss a blanking that clears only the start and leaves the tail.
            EXPECT_EQ(std::vector<uint8_t>(calls[1].in.begin() + static_cast<long>(at),
                                           calls[1].in.begin() + static_cast<long>(at + 16)),
                      std::vector<uint8_t>(16, 0))
                << k;
        }
    }
}

// The counts are kept apart from the journal, so a test can clear the journal midway and still
// check how often a function was called. Only a reset sets them back.
TEST_F(BrontelJournalTest, ClearingForgetsTheJournalButNotTheCounts)
{
    BRONTEL_Init();
    BRONTEL_Init();
    BRONTEL_GetLastError();
    BrontelControl_ClearJournal();
    EXPECT_TRUE(BrontelControl_Journal().empty());
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_Init"), 2);
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_GetLastError"), 1);
    // A null name matches no function and counts as 0; it does not mean the total of all calls.
    EXPECT_EQ(BrontelControl_CallCount(nullptr), 0);
    BrontelControl_Reset();
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_Init"), 0);
}

}  // namespace
