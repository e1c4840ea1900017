/*
 * Provides the one controller that runs delayed actions, and empties the caches.
 * ClearResourceCache leaves the database tables and scene data alone, which ClearCache removes as
 * well.
 */
#include "screens/shell/ApplicationController.h"

#include "framework/loaders/BundleCache.h"
#include "framework/loaders/ImageLoader.h"
#include "framework/storage/LocalPrefs.h"
#include "model/store/DatabaseModel.h"
#include "screens/shell/SceneData.h"

namespace velmor {

ApplicationController& ApplicationController::Instance() {
    if (ApplicationController* found = FindInstance()) return *found;
    // The first call creates the controller on the persistent object; later calls find it.
    return Engine::Instance().Persistent().Add<ApplicationController>();
}

// Both parameters are taken by value, so the coroutine owns them after its caller has returned.
Routine ApplicationController::After(Wait wait, Callback<> action) {
    co_await std::move(wait);
    action();
}

void ApplicationController::ClearCache() {
    BundleCache::Clear();
    DatabaseModel<>::DeleteAll();
    ImageLoader::ClearCache();
    LocalPrefs::ClearImage();
    SceneData::ClearDataAll();
    Log::Info("Clear Cache ALL");
}

void ApplicationController::ClearResourceCache() {
    BundleCache::Clear();
    ImageLoader::ClearCache();
    LocalPrefs::ClearImage();
    Log::Info("Clear Resource Cache");
}

}  // namespace velmor
