#pragma once

#include <functional>

#include <QObject>

namespace velmor {

/// Connects a signal known only by name, as those declared in QML are, to a function.
class SignalRelay : public QObject {
    Q_OBJECT

public:
    /// False when `sender` has no such signal. The connection lasts as long as `sender`.
    static bool Connect(QObject& sender, const char* signal, std::function<void()> handler);

private:
    SignalRelay(QObject& sender, std::function<void()> handler) : QObject(&sender), handler(std::move(handler)) {}
    Q_SLOT void Fire() { handler(); }

    std::function<void()> handler;
};

}  // namespace velmor
