/*
 * Drives the push controller against a fake client that records its calls in order. The work is
 * spread over frames, so each test steps the engine before it looks at the calls or the log.
 */
#include "model/PushNotificationController.h"
#include "model/UserBasic.h"
#include "platform/engine/Engine.h"
#include "tests/support/TestSettings.h"

namespace velmor {
namespace {

class PushNotificationTest : public testing::Test, public Sandbox {
protected:
    PushNotificationTest() { InstallTestSettings(*this); }
};

TEST_F(PushNotificationTest, RenewsTheTokenAndThenAppliesTheSwitchesOfThatMoment) {
    devices.push.failingTopics = {"/topics/campaign"};
    PushNotificationController::SetAllSubscriptionStatus();
    // Changed after the request but before a frame has run, so the expected "-" for this topic
    // shows that the switches are read late.
    UserBasic::SetPushTamvaleEnable(false);
    Step(10);

    // The old token is deleted before a new one is fetched, and topics follow last. The failing
    // campaign topic does not keep event from being subscribed.
    EXPECT_EQ(devices.push.calls,
              QStringList({"check", "delete token", "get token", "+/topics/ghost_competition",
                           "+/topics/vs_oversea_avatar", "-/topics/tamvale", "+/topics/campaign", "+/topics/event"}));
    EXPECT_TRUE(Logged("UnSubscribe topic: /topics/tamvale, IsCompleted: True, IsFaulted: False"));
    EXPECT_TRUE(Logged("Subscribe topic: /topics/campaign, IsCompleted: True, IsFaulted: True"));
}

TEST_F(PushNotificationTest, ChangesNothingWithoutAClient) {
    devices.push.dependencies = PushClient::DependencyStatus::Unavailable;
    PushNotificationController::SetAllSubscriptionStatus();
    Step(10);
    // Stopping after the check also means that the existing token is not deleted.
    EXPECT_EQ(devices.push.calls, QStringList("check"));
}

TEST_F(PushNotificationTest, LogsWhatArrivesButNeverTheToken) {
    auto& controller = Engine::Instance().Persistent().Add<PushNotificationController>();
    Step(3);
    devices.push.tokenReceived(FakePushClient::Token);
    devices.push.messageReceived({{{"Race day", "Doors open at ten"}}});
    controller.Destroy();
    // No frame runs after Destroy, so the controller must stop listening at once.
    devices.push.messageReceived({{{"Too late", ""}}});

    EXPECT_TRUE(Logged("Received Registration Token") && Logged("body: Doors open at ten"));
    EXPECT_FALSE(Logged(FakePushClient::Token) || Logged("Too late"));
}

}  // namespace
}  // namespace velmor
