// The journal of calls and the call counts.
#include <gtest/gtest.h>

#include <BrontelControl.h>

#include <cstring>

namespace {

class BrontelJournalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        BrontelControl_Reset();
        BrontelScreenServerDesc desc;
        desc.address = "10.7.0.1";
        desc.password = "j0urnal-Pw";
        BrontelScreenCtrlDesc ctrl;
        ctrl.number = 1;
        desc.controllers.push_back(ctrl);
        ASSERT_TRUE(BrontelControl_AddScreenServer(desc));
    }
    void TearDown() override { BrontelControl_Reset(); }
};

TEST_F(BrontelJournalTest, CallsAreKeptInOrderWithTheirBlocks)
{
    BRONTEL_Init();
    BRONTEL_DEVICE_INFO info{};
    const int id = BRONTEL_Login_V30("10.7.0.1", 8000, "admin", "j0urnal-Pw", &info);
    ASSERT_GE(id, 0);
    std::vector<uint8_t> ctrl(296);
    unsigned int returned = 0;
    ASSERT_TRUE(BRONTEL_GetDVRConfig(id, BRONTEL_GET_SCREEN_CTRL_CFG, 1 << 16, ctrl.data(), 296, &returned));
    ctrl[6] = 9;
    ASSERT_TRUE(BRONTEL_SetDVRConfig(id, BRONTEL_SET_SCREEN_CTRL_CFG, 1 << 16, ctrl.data(), 296));
    BRONTEL_SCREEN_WINDOW window{};
    window.dwSize = sizeof(window);
    EXPECT_FALSE(BRONTEL_ScreenWinCtrl(id, BRONTEL_WINDOW_KEY(3, 1), BRONTEL_WINDOW_OPEN, &window));
    BRONTEL_Logout_V30(id);

    const auto calls = BrontelControl_Journal();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].function, "BRONTEL_Init");

    EXPECT_EQ(calls[1].function, "BRONTEL_Login_V30");
    EXPECT_EQ(calls[1].loginId, id);
    EXPECT_EQ(calls[1].device, "10.7.0.1:8000");
    EXPECT_EQ(calls[1].text, "admin");
    ASSERT_EQ(calls[1].out.size(), 80u);
    EXPECT_EQ(std::memcmp(calls[1].out.data(), &info, 80), 0);

    EXPECT_EQ(calls[2].function, "BRONTEL_GetDVRConfig");
    EXPECT_EQ(calls[2].command, BRONTEL_GET_SCREEN_CTRL_CFG);
    EXPECT_EQ(calls[2].channel, 1 << 16);
    EXPECT_EQ(calls[2].out.size(), 296u);
    EXPECT_TRUE(calls[2].in.empty());

    EXPECT_EQ(calls[3].command, BRONTEL_SET_SCREEN_CTRL_CFG);
    EXPECT_EQ(calls[3].in, ctrl);
    EXPECT_TRUE(calls[3].result);

    EXPECT_EQ(calls[4].function, "BRONTEL_ScreenWinCtrl");
    EXPECT_EQ(calls[4].channel, static_cast<int>(BRONTEL_WINDOW_KEY(3, 1)));
    EXPECT_EQ(calls[4].command, BRONTEL_WINDOW_OPEN);
    EXPECT_EQ(calls[4].in.size(), 44u);
    EXPECT_FALSE(calls[4].result);
    EXPECT_EQ(calls[4].error, static_cast<unsigned int>(BRONTEL_ERR_PARAMETER));

    EXPECT_EQ(calls[5].function, "BRONTEL_Logout_V30");
    EXPECT_EQ(calls[5].loginId, id);

    EXPECT_EQ(BrontelControl_Journal("BRONTEL_GetDVRConfig").size(), 1u);
}

TEST_F(BrontelJournalTest, NoPasswordIsKept)
{
    EXPECT_LT(BRONTEL_Login_V30("10.7.0.1", 8000, "admin", "wrong-secret", nullptr), 0);
    EXPECT_GE(BRONTEL_Login_V30("10.7.0.1", 8000, "admin", "j0urnal-Pw", nullptr), 0);
    for (const auto& call : BrontelControl_Journal()) {
        EXPECT_EQ(call.text.find("secret"), std::string::npos);
        EXPECT_EQ(call.text.find("j0urnal"), std::string::npos);
        const std::string out(call.out.begin(), call.out.end());
        EXPECT_EQ(out.find("j0urnal"), std::string::npos);
    }
    const auto logins = BrontelControl_Journal("BRONTEL_Login_V30");
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_FALSE(logins[0].result);
    EXPECT_EQ(logins[0].error, static_cast<unsigned int>(BRONTEL_ERR_PASSWORD));
    EXPECT_EQ(logins[0].loginId, -1);
}

TEST_F(BrontelJournalTest, ClearingForgetsTheJournalButNotTheCounts)
{
    BRONTEL_Init();
    BRONTEL_Init();
    BRONTEL_GetLastError();
    BrontelControl_ClearJournal();
    EXPECT_TRUE(BrontelControl_Journal().empty());
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_Init"), 2);
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_GetLastError"), 1);
    EXPECT_EQ(BrontelControl_CallCount(nullptr), 0);
    BrontelControl_Reset();
    EXPECT_EQ(BrontelControl_CallCount("BRONTEL_Init"), 0);
}

}  // namespace
