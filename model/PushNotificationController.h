#pragma once

#include "framework/config/VelmorConfig.h"
#include "platform/engine/Component.h"

namespace velmor {

/// Keeps the push topics in line with the player's five switches. As a part of a scene it also logs what arrives.
class PushNotificationController : public Component {
public:
    /// Renews the device's token and then applies the switches as they are by then. Like the next one it returns at
    /// once, goes on across scene loads, and only logs a failure.
    static void SetAllSubscriptionStatus();
    static void SetSubscriptionStatus(VelmorConfig::PushNotificationTopicType type, bool isSubscribe);

private:
    void Start() override { Run(Listen()); }
    void OnDestroy() override;
    Routine Listen();
};

}  // namespace velmor
