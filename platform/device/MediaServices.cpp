/*
 * Opens the media library on the first call and keeps that answer, even a null one, for later
 * calls.
 */
#include "platform/device/MediaServices.h"

#include "platform/core/OpenedLibrary.h"

namespace velmor {

MediaServices* MediaServices::Get() {
    static MediaServices* const services = OpenedLibrary::Make<MediaServices>(
        "velmor-media", "VelmorMediaServices", "The sound and the camera are not at hand");
    return services;
}

}  // namespace velmor
