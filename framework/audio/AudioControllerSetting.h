#pragma once

#include "platform/codec/Json.h"

namespace velmor {

/// Where sounds come from. The folders name both the app's resources and the asset keys.
struct AudioControllerSetting {
    enum class LoadType {
        /// The app's resources only.
        Local,
        /// Bundles only.
        Server,
        /// The app's resources first, then bundles.
        Auto,
    };

    LoadType bgmLoadType = LoadType::Local;
    LoadType voiceLoadType = LoadType::Local;
    QString seResourcePath = "audio/se/";
    QString voiceResourcePath = "audio/voices/";
    QString bgmResourcePath = "audio/bgm/";

    VELMOR_FIELDS(bgmLoadType, voiceLoadType, seResourcePath, voiceResourcePath, bgmResourcePath)

    /// The shipped values, read on first use.
    static AudioControllerSetting& Instance();
};

}  // namespace velmor
