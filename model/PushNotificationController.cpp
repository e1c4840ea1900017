/*
 * Changes push topics and renews the token in coroutines on the engine's persistent component, so
 * the static calls return before the client has answered. A renewal checks the client, replaces
 * the token and then starts one topic routine for each switch, the same routine that a single
 * change uses. Listening runs on the component itself and attaches handlers that only write to the
 * log.
 */
#include "model/PushNotificationController.h"

#include "model/UserBasic.h"
#include "platform/core/Log.h"
#include "platform/device/PushClient.h"
#include "platform/engine/Engine.h"

namespace velmor {
namespace {

using Topic = VelmorConfig::PushNotificationTopicType;

Routine RenewAll() {
    PushClient& client = PushClient::Instance();
    // When the client is not available, the routine ends here with the token and topics untouched.
    if (const auto status = co_await client.CheckAndFixDependencies();
        status != PushClient::DependencyStatus::Available) {
        Log::Error("SetAllSubscriptionStatus dependencyStatus error. dependencyStatus: {0}", status);
        co_return;
    }
    // The old token is deleted before a new one is requested, and the topics wait for both steps.
    co_await client.DeleteToken();
    co_await client.GetToken();

    // Each call only starts a routine and does not wait for it, so the five requests may overlap
    // and a failed one does not hold up the others.
    const auto set = PushNotificationController::SetSubscriptionStatus;
    set(Topic::GhostCompetition, UserBasic::PushGhostCompetitionEnable());
    set(Topic::VsOverseaAvatar, UserBasic::PushVsOverseaAvatarEnable());
    set(Topic::Tamvale, UserBasic::PushTamvaleEnable());
    set(Topic::Campaign, UserBasic::PushCampaignEnable());
    set(Topic::Event, UserBasic::PushEventEnable());
}

// The topic is taken by value, as the routine outlives the caller's temporary string.
Routine SetTopic(QString topic, bool isSubscribe) {
    PushClient& client = PushClient::Instance();
    // A switch that is off sends an unsubscribe; it is not skipped.
    const bool succeeded = co_await (isSubscribe ? client.Subscribe(topic) : client.Unsubscribe(topic));
    // The completed value is always true, since the await has already returned; the faulted one is
    // the client's result negated.
    Log::Info(isSubscribe ? "SetSubscriptionStatus Subscribe topic: {0}, IsCompleted: {1}, IsFaulted: {2}"
                          : "SetSubscriptionStatus UnSubscribe topic: {0}, IsCompleted: {1}, IsFaulted: {2}",
              topic, true, !succeeded);
}

void LogToken() {
    // The token's value is not written to the log.
    Log::Info("PushNotificationController Received Registration Token: ");
}

void LogMessage(const PushMessage& message) {
    Log::Info("PushNotificationController Received a new message");
    // A message may come without a notification part, and then only its arrival is logged.
    if (!message.notification) return;
    Log::Info("title: {0}", message.notification->title);
    Log::Info("body: {0}", message.notification->body);
}

}  // namespace

void PushNotificationController::SetAllSubscriptionStatus() {
    Engine::Instance().Persistent().Run(RenewAll());
}

void PushNotificationController::SetSubscriptionStatus(Topic type, bool isSubscribe) {
    Engine::Instance().Persistent().Run(
        SetTopic(Format("/topics/{0}", VelmorConfig::PushNotificationTopicName(type)), isSubscribe));
}

Routine PushNotificationController::Listen() {
    PushClient& client = PushClient::Instance();
    if (const auto status = co_await client.CheckAndFixDependencies();
        status != PushClient::DependencyStatus::Available) {
        Log::Error("PushNotificationController cannot use the push client. dependencyStatus: {0}", status);
        co_return;
    }
    Log::Info("PushNotificationController is setting up the push client");
    // Reached only after the check has passed; otherwise neither handler is attached.
    client.tokenReceived.Subscribe({this, LogToken});
    client.messageReceived.Subscribe({this, LogMessage});
}

void PushNotificationController::OnDestroy() {
    Log::Info("PushNotificationController is being destroyed");
}

}  // namespace velmor
