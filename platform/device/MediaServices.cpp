#include "platform/device/MediaServices.h"

#include <QCoreApplication>
#include <QLibrary>

#include "platform/core/Log.h"

namespace velmor {

MediaServices* MediaServices::Get() {
    // The library is the process's, like the sound system it opens, so it stays loaded across restarts of the app.
    static MediaServices* const services = []() -> MediaServices* {
        QLibrary library(QCoreApplication::applicationDirPath() + "/velmor-media");
        const auto entry = reinterpret_cast<MediaServices* (*)()>(library.resolve("VelmorMediaServices"));
        if (entry) return entry();
        Log::Defect("The sound and the camera are not at hand: {0}", library.errorString());
        return nullptr;
    }();
    return services;
}

}  // namespace velmor
