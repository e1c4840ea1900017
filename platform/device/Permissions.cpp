/*
 * Stands in for the phone's permissions: since each one counts as held, a request has nothing to
 * ask.
 */
#include "platform/device/Permissions.h"

namespace velmor {
namespace {

class DesktopPermissions : public Permissions {
    bool Has(Permission) const override { return true; }
    void Request(Permission) override {}
};

}  // namespace

std::unique_ptr<Permissions> Permissions::MakeDesktop() {
    return std::make_unique<DesktopPermissions>();
}

}  // namespace velmor
