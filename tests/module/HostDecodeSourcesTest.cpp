// The wall's decode sources in the module: every question goes to the host's server, channel, device and
// system-parameter callbacks as they are set at the time of the call, and the wall controller builds its
// source record through them.
#include "SampleCatalogue.h"

#include "foundation/CSingleton.h"
#include "module/HostDecodeSources.h"
#include "module/HostDeviceCallbacks.h"
#include "module/HostGroupStreamCallbacks.h"
#include "module/HostSmsCallback.h"
#include "module/HostSystemParamCallback.h"
#include "tvwall/control/CTvwallCtrl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using Korvane::CSingleton;

namespace {

// Fills or empties four slots that live in four separate singletons. Passing null restores the
// answer false, so one function serves both the test body and TearDown, and the two lists of slots
// cannot drift apart.
void SetCallbacks(bool set)
{
    CSingleton<HostGroupStreamCallbacks>::GetInstance()->SetGetChannelByStream(
        set ? &SampleCatalogue::GetChannelByStream : nullptr);
    CSingleton<HostDeviceCallbacks>::GetInstance()->SetFindDeviceAndChannel(set ? &SampleCatalogue::FindDeviceAndChannel
                                                                                : nullptr);
    CSingleton<HostSmsCallback>::GetInstance()->SetFindSMS(set ? &SampleCatalogue::FindSMS : nullptr);
    CSingleton<HostSystemParamCallback>::GetInstance()->SetGetSystemParamData(set ? &SampleCatalogue::GetSystemParamData
                                                                                  : nullptr);
}

class HostDecodeSourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SampleCatalogue::Fill(3, 2);
        // Comes after Fill, which makes the device whose login is changed here. These two strings
        // are the ones the built source must carry in the second test.
        ASSERT_TRUE(SampleCatalogue::SetDeviceLogin(1, "op", "enc-Pw9"));
    }
    void TearDown() override
    {
        // Taken down from the outside in: first the port that the wall controller asks, then the
        // callbacks behind it, then the catalogue they read. It also runs after a failed ASSERT in
        // a test, so the singletons do not carry over into the next one.
        IHostDecodeSources::Port().Install(nullptr);
        SetCallbacks(false);
        SampleCatalogue::Clear();
    }
};

}  // namespace

TEST_F(HostDecodeSourcesTest, AsksTheCallbacksSetAtTheTimeOfTheCall)
{
    // One pointer is kept for the whole test. It answers false now and true after SetCallbacks,
    // which shows that the callbacks are looked up at each question and not stored when the object
    // is obtained.
    HostDecodeSources* sources = HostDecodeSources::Instance();
    tagSMSData server;
    DynamicDecodeInfo channel;
    tagHostDeviceData device;
    tagSystemParamData params;
    // The sample catalogue is already filled here, so the refusals come from the empty slots and
    // not from missing data.
    EXPECT_FALSE(sources->FindSMS(1, &server));
    EXPECT_FALSE(sources->GetChannelByStream(102, &channel));
    EXPECT_FALSE(sources->FindDeviceAndChannel(1001, &device, &channel));
    EXPECT_FALSE(sources->GetSystemParamData(&params));

    SetCallbacks(true);
    ASSERT_TRUE(sources->FindSMS(1, &server));
    EXPECT_STREQ(server.szAddress, "192.0.2.50");
    ASSERT_TRUE(sources->GetChannelByStream(102, &channel));
    EXPECT_EQ(channel.iID3, 2);
    // The answers are chained: stream 102 gives a channel whose iID1 is the key for finding the
    // device. The same channel record then takes the second reply.
    ASSERT_TRUE(sources->FindDeviceAndChannel(channel.iID1, &device, &channel));
    EXPECT_STREQ(device.szAddress, "192.0.2.10");
    ASSERT_TRUE(sources->GetSystemParamData(&params));
    EXPECT_EQ(params.iCycleSetting, 10);
    // No record to fill: no question.
    EXPECT_FALSE(sources->FindSMS(1, nullptr));
    // The same question has just succeeded with both records given, so the refusal can only come
    // from the null one.
    EXPECT_FALSE(sources->FindDeviceAndChannel(channel.iID1, &device, nullptr));
}

TEST_F(HostDecodeSourcesTest, TheWallControllerBuildsItsSourceThroughTheHost)
{
    // Two links are needed: the callbacks lead from HostDecodeSources to the catalogue, and the
    // port leads from the controller to HostDecodeSources. With either one absent the controller
    // has no way to the sample data.
    SetCallbacks(true);
    IHostDecodeSources::Port().Install(HostDecodeSources::Instance());
    Korvane::tagStreamData stream;
    ASSERT_TRUE(SampleCatalogue::GetStream(3, 1, &stream));  // relayed by the server, from the first encoder
    BRONTEL_STREAM_SOURCE source;
    // Zeroed first, so the values checked below were written by BuildStreamSource and are not
    // leftovers of the stack.
    std::memset(&source, 0, sizeof(source));
    ASSERT_TRUE(Korvane::CTvwallCtrl::GetInstance()->BuildStreamSource(stream, &source));
    EXPECT_EQ(source.dwSize, 492u);
    EXPECT_EQ(source.byUseServer, 1);
    EXPECT_STREQ(source.sServerAddress, "192.0.2.50");
    EXPECT_EQ(source.wServerPort, 554);
    EXPECT_STREQ(source.sDeviceAddress, "192.0.2.10");
    EXPECT_EQ(source.wDevicePort, 8000);
    EXPECT_EQ(source.byChannel, 2);
    // The name and password arrive exactly as SetUp stored them with SetDeviceLogin; the build
    // passes both on unchanged.
    EXPECT_STREQ(source.sUserName, "op");
    EXPECT_EQ(std::string(source.sPassword), "enc-Pw9");

    // Without the host's channel callback nothing is built.
    CSingleton<HostGroupStreamCallbacks>::GetInstance()->SetGetChannelByStream(nullptr);
    std::memset(&source, 0, sizeof(source));
    EXPECT_FALSE(Korvane::CTvwallCtrl::GetInstance()->BuildStreamSource(stream, &source));
}
