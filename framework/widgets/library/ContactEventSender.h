#pragma once

#include "framework/widgets/ComponentsOn.h"

namespace velmor {

/// A component that hears of another body entering its widget's trigger area.
class TriggerReceiver {
public:
    virtual ~TriggerReceiver() = default;
    virtual void OnTriggerEnter(const Widget& other) = 0;
};

/// Hands what enters its trigger area on to the components of `receiver`.
class ContactEventSender : public Component, public TriggerReceiver {
public:
    /// Nothing is passed on while it is not set.
    Widget receiver;

    void OnTriggerEnter(const Widget& other) override {
        for (TriggerReceiver* each : ComponentsOn<TriggerReceiver>(receiver)) each->OnTriggerEnter(other);
    }
};

}  // namespace velmor
