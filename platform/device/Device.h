#pragma once

#include <memory>

#include "platform/core/AppWide.h"

namespace velmor {

/// Base of an interface `T` to one of the phone's services. `T::MakeDesktop()` supplies the form that a desktop has.
template <class T>
class Device {
public:
    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    virtual ~Device() = default;

    /// The installed form, else the desktop's, made on first use.
    static T& Instance() {
        auto& slot = AppWide<Slot>();
        if (slot.installed) return *slot.installed;
        if (!slot.desktop) slot.desktop = T::MakeDesktop();
        return *slot.desktop;
    }

    /// Uses `device` for the rest of this run, which it must outlive.
    static void Install(T& device) { AppWide<Slot>().installed = &device; }

private:
    struct Slot {
        T* installed = nullptr;
        std::unique_ptr<T> desktop;
    };
};

}  // namespace velmor
