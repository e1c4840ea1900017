#pragma once

#include <QByteArray>
#include <QString>

#include "platform/device/Device.h"

namespace velmor {

/// The phone's photo gallery.
class Gallery : public Device<Gallery> {
public:
    enum class Result { Saved, Failed, PermissionDenied };

    /// Albums are folders in `Folders::Pictures()`.
    static std::unique_ptr<Gallery> MakeDesktop();

    /// Adds a PNG or JPEG file to an album. A picture that already has the name is kept; the new one gets a number.
    virtual Result Save(const QByteArray& bytes, const QString& album, const QString& fileName) = 0;
};

}  // namespace velmor
