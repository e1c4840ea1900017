#include "screens/shell/ApplicationController.h"

#include "framework/loaders/BundleCache.h"
#include "framework/loaders/ImageLoader.h"
#include "framework/storage/LocalPrefs.h"
#include "model/store/DatabaseModel.h"
#include "screens/shell/SceneData.h"

namespace velmor {
namespace {

void ClearBundlesAndPictures() {
    BundleCache::Clear();
    ImageLoader::ClearCache();
    LocalPrefs::ClearImage();
}

}  // namespace

Routine ApplicationController::After(Wait wait, Callback<> action) {
    co_await std::move(wait);
    action();
}

void ApplicationController::ClearCache() {
    ClearBundlesAndPictures();
    DatabaseModel<>::DeleteAll();
    SceneData::ClearDataAll();
    Log::Info("Clear Cache ALL");
}

void ApplicationController::ClearResourceCache() {
    ClearBundlesAndPictures();
    Log::Info("Clear Resource Cache");
}

}  // namespace velmor
