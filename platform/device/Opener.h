#pragma once

#include <QString>

#include "platform/device/Device.h"

namespace velmor {

/// Hands an address to the browser or the mail app.
class Opener : public Device<Opener> {
public:
    static std::unique_ptr<Opener> MakeDesktop();

    /// Opens an http, https or mailto address. Any other is logged and gives false: addresses also come from the
    /// server, and other schemes start programs.
    bool Open(const QString& address);

private:
    virtual bool Launch(const QString& address) = 0;
};

}  // namespace velmor
