/*
 * Finds a signal by name in the sender's meta-object and ties it to a relay that calls the handler
 * and, as the sender's child, is deleted with it.
 */
#include "platform/ui/SignalRelay.h"

#include <QMetaMethod>

namespace velmor {

bool SignalRelay::Connect(QObject& sender, const char* signal, std::function<void()> handler) {
    static const QMetaMethod fire = staticMetaObject.method(staticMetaObject.indexOfSlot("Fire()"));

    const QMetaObject& type = *sender.metaObject();
    // Counting down meets the most derived type's signals first.
    for (int index = type.methodCount() - 1; index >= 0; --index) {
        const QMetaMethod method = type.method(index);
        if (method.methodType() == QMetaMethod::Signal && method.name() == signal)
            return connect(&sender, method, new SignalRelay(sender, std::move(handler)), fire);
    }
    return false;
}

}  // namespace velmor
