#include "platform/device/MediaServices.h"

#include "platform/core/OpenedLibrary.h"

namespace velmor {

MediaServices* MediaServices::Get() {
    static MediaServices* const services = [] {
        const auto entry = reinterpret_cast<MediaServices* (*)()>(
            OpenedLibrary::Resolve("velmor-media", "VelmorMediaServices", "The sound and the camera are not at hand"));
        return entry ? entry() : nullptr;
    }();
    return services;
}

}  // namespace velmor
