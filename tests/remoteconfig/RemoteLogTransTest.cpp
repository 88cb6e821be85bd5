// The texts of a device log row's time, major type and minor type.
#include "remoteconfig/CRemoteLogTrans.h"

#include <gtest/gtest.h>

namespace {

using Korvane::CRemoteLogTrans;

TEST(RemoteLogTransTest, TimeTextIsZeroPaddedAndUnchecked)
{
    EXPECT_EQ(CRemoteLogTrans::GetTimeText({2012, 1, 5, 7, 3, 9}), QStringLiteral("2012-01-05 07:03:09"));
    // An all-zero time is formatted like any other, with four digits for the year and two for each
    // other part. There is no special text for a time that is not set.
    EXPECT_EQ(CRemoteLogTrans::GetTimeText({0, 0, 0, 0, 0, 0}), QStringLiteral("0000-00-00 00:00:00"));
    EXPECT_EQ(CRemoteLogTrans::GetTimeText({2024, 12, 31, 23, 59, 59}), QStringLiteral("2024-12-31 23:59:59"));
}

TEST(RemoteLogTransTest, MajorTypesOneToFourHaveTextsOthersNone)
{
    // Covers the four known types, the neighbours 0 and 5, and the largest value the parameter can
    // hold.
    const struct {
        uint32_t type;
        const char* text;
    } cases[] = {{0, ""}, {1, "Alarm"},     {2, "Exception"}, {3, "Operation"}, {4, "Information"},
                 {5, ""}, {0xFFFFFFFFu, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(CRemoteLogTrans::GetMajorTypeText(c.type), QString::fromLatin1(c.text)) << c.type;
}

TEST(RemoteLogTransTest, MinorCodesFollowTheTableAndGapsAreEmpty)
{
    // Several codes can share one text, as 49 and 55 do, so a text does not lead back to its code.
    // The spelling is part of what is expected.
    const struct {
        uint32_t code;
        const char* text;
    } cases[] = {
        {1, "Alarm Input"},
        {10, "ITS Alarm Stops"},
        {33, "Video Lost"},
        {43, "IPC Address Conflict"},
        {49, "shipin zonghe pingtai"},
        {55, "shipin zonghe pingtai"},
        {65, "Turn On"},
        {66, "Trun Off"},
        {89, "Local Configuration Time"},
        {108, "Configure Local Net Disk"},
        {112, "Remote Login"},
        {144, "Configure Net Disk Remotely"},
        {145, "kelvo zhuan yong"},
        {148, "kelvo zhuan yong"},
        {161, "HDD Information"},
        {166, "Device Connect the front-end(IPC,etc.)"},
        {169, "Raid Information"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CRemoteLogTrans::GetMinorTypeText(c.code), QString::fromLatin1(c.text)) << c.code;
    // Many of these lie directly beside a code with a text, such as 44 after 43 or 160 before 161,
    // so a range that is one too wide shows up here.
    for (uint32_t code : {0u, 11u, 32u, 44u, 48u, 56u, 64u, 69u, 79u, 109u, 111u, 149u, 160u, 170u, 0xFFFFFFFFu})
        EXPECT_TRUE(CRemoteLogTrans::GetMinorTypeText(code).isEmpty()) << code;

    // The samples above cannot notice every lost or added code; the count over 0 to 200 does. It
    // has to change together with the table.
    int withText = 0;
    for (uint32_t code = 0; code <= 200; ++code)
        if (!CRemoteLogTrans::GetMinorTypeText(code).isEmpty()) ++withText;
    EXPECT_EQ(withText, 107);
}

}  // namespace
