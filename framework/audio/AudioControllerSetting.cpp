/*
 * Reads the sound settings from a JSON resource and holds them in one object that callers share.
 */
#include "framework/audio/AudioControllerSetting.h"

#include "platform/core/AppWide.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace velmor {
namespace {

const QString ResourcePath = "Framework/Settings/AudioControllerSetting";

struct Shipped {
    Shipped() {
        try {
            setting = Json::Parse<AudioControllerSetting>(Resources::LoadBytes(ResourcePath).value_or(QByteArray()));
        } catch (const JsonError& error) {
            // Parsing throws before the assignment, so the defaults stay in force: music and
            // voices from the app's resources, in the standard folders.
            Log::Defect("{0} cannot be loaded: {1}", ResourcePath, error.what());
        }
    }

    AudioControllerSetting setting;
};

}  // namespace

AudioControllerSetting& AudioControllerSetting::Instance() {
    return AppWide<Shipped>().setting;
}

}  // namespace velmor
