#pragma once

#include "platform/device/Device.h"

namespace velmor {

enum class Permission { FineLocation, Camera };

/// What the player allows the app to use.
class Permissions : public Device<Permissions> {
public:
    /// Grants everything.
    static std::unique_ptr<Permissions> MakeDesktop();

    virtual bool Has(Permission permission) const = 0;
    /// Has the system ask the player, and returns at once. Its dialog takes the focus from the app while it shows.
    virtual void Request(Permission permission) = 0;
};

}  // namespace velmor
