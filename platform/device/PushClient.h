#pragma once

#include "platform/device/Device.h"
#include "platform/engine/Event.h"

namespace velmor {

struct PushMessage {
    struct Notification {
        QString title;
        QString body;
    };

    std::optional<Notification> notification;
};

/// The client of the push service. Everything finishes and is announced on the main thread.
class PushClient : public Device<PushClient> {
public:
    enum class DependencyStatus { Available, Unavailable };

    /// Keeps its token and topics and logs them; nothing is delivered.
    static std::unique_ptr<PushClient> MakeDesktop();

    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
    /// The subscriptions go with the token.
    virtual Routine DeleteToken() = 0;
    /// The device's registration token, made when there is none. Never log it.
    virtual Task<QString> GetToken() = 0;
    /// These two give false when they failed.
    virtual Task<bool> Subscribe(QString topic) = 0;
    virtual Task<bool> Unsubscribe(QString topic) = 0;

    Event<QString> tokenReceived;
    Event<PushMessage> messageReceived;
};

}  // namespace velmor
