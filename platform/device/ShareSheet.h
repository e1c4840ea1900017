#pragma once

#include <QString>

#include "platform/device/Device.h"

namespace velmor {

/// Offers a file to the player's other apps.
class ShareSheet : public Device<ShareSheet> {
public:
    /// Opens the file in the desktop's application for its kind.
    static std::unique_ptr<ShareSheet> MakeDesktop();

    /// The file must stay where it is: the other app reads it later.
    virtual void Share(const QString& file) = 0;
};

}  // namespace velmor
