#pragma once

#include "framework/camera/WebCamView.h"

namespace velmor::CameraUtil {

/// The oldest shown camera picture among the components of the scene that holds `object`; none when there is none.
/// What is kept across scene loads belongs to no scene, and finds the cameras that belong to none either.
inline WebCamView* GetCameraForRoot(const Component& object) {
    for (WebCamView* camera : Engine::Instance().FindAll<WebCamView>())
        if (camera->IsActive() && camera->SceneName() == object.SceneName()) return camera;
    return nullptr;
}

}  // namespace velmor::CameraUtil
