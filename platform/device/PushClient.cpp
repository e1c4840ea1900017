/*
 * Plays the push service with a token and a topic list that live in memory only, so both are new
 * in each run. None of its coroutines awaits anything.
 */
#include "platform/device/PushClient.h"

#include <QUuid>

#include "platform/core/Log.h"

namespace velmor {
namespace {

class DesktopPushClient : public PushClient {
    Task<DependencyStatus> CheckAndFixDependencies() override { co_return DependencyStatus::Available; }

    Routine DeleteToken() override {
        token.clear();
        topics.clear();
        co_return;
    }

    Task<QString> GetToken() override {
        if (token.isEmpty()) {
            token = QUuid::createUuid().toString(QUuid::Id128);
            // The token is stored before it is announced, so a listener that calls GetToken() gets
            // this one and sets off no second announcement.
            tokenReceived(token);
        }
        co_return token;
    }

    Task<bool> Subscribe(QString topic) override {
        // A topic is held once however often it is subscribed, so one Unsubscribe is enough.
        if (!topics.contains(topic)) topics << topic;
        LogTopics();
        co_return true;
    }

    Task<bool> Unsubscribe(QString topic) override {
        topics.removeAll(topic);
        LogTopics();
        co_return true;
    }

    void LogTopics() const { Log::Info("Push topics: [{0}]", topics.join(", ")); }

    QString token;
    QStringList topics;
};

}  // namespace

std::unique_ptr<PushClient> PushClient::MakeDesktop() {
    return std::make_unique<DesktopPushClient>();
}

}  // namespace velmor
