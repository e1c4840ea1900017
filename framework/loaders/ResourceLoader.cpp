/*
 * Loads assets out of bundles and keeps them by key. Each request opens a `State`, which is listed
 * in `unfinished` before its routine runs, and `Finish` takes it off and calls back. `LoadRoutine`
 * brings the database up to date, gets the bundle from memory or through the bundle loader, and
 * reads the asset into `loadedResourceDic`. A preload starts one such load for each entry of
 * `preloadList` and strikes off those that succeed. An error there cancels whatever else is
 * loading.
 */
#include "framework/loaders/ResourceLoader.h"

#include "framework/config/BaseConfig.h"
#include "framework/loaders/AssetBundleLoader.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace velmor {
namespace {

constexpr LoadState Succeeded{.isFinish = true};
constexpr LoadState Failed{.isFinish = true, .isError = true};

Task<LoadState> UpdateDatabase() {
    if (AssetBundleLoader::IsAssetDatabaseLoaded()) co_return Succeeded;
    co_return *co_await AssetBundleLoader::Instance().LoadAssetDatabase();
}

bool FailsForDebugging() {
    return BaseConfig::DebugResourceDownloadRandomFail && Random::Range(0, 10) >= 4;
}

}  // namespace

// An empty name leaves the path as the key, which is how a bundle is addressed on its own.
// `Stamp.png` in `Textures/Garage` gives `textures/garage/stamp.png`.
QString ResourceLoader::GenerateKey(const QString& name, const QString& path) {
    const bool needsSlash = !name.isEmpty() && !path.isEmpty() && !path.endsWith('/');
    return (path + (needsSlash ? "/" : "") + name).toLower();
}

bool ResourceLoader::ExistsInAssetDatabase(const QString& name, const QString& path) {
    return AssetBundleLoader::ExistsInAssetDatabase(GenerateKey(name, path));
}

bool ResourceLoader::IsCached(const QString& name, const QString& path) {
    return AssetBundleLoader::IsCached(GenerateKey(name, path));
}

std::shared_ptr<ResourceLoader::State> ResourceLoader::Open() {
    return unfinished.emplace_back(std::make_shared<State>());
}

void ResourceLoader::Finish(const std::shared_ptr<State>& state, LoadState outcome) {
    // The first outcome holds. The flags are set before the callback runs, so that it already
    // finds the state finished.
    if (state->isFinish) return;
    std::erase(unfinished, state);
    if (outcome.isError) {
        state->SetErrorAndFinish(outcome.isFatal);
        state->ErrorCallback();
    } else {
        state->SetFinish();
        state->CompleteCallback(state->asset);
    }
}

std::shared_ptr<ResourceLoader::State> ResourceLoader::LoadAssetDatabase() {
    auto state = Open();
    Run(DatabaseRoutine(state));
    return state;
}

Routine ResourceLoader::DatabaseRoutine(std::shared_ptr<State> state) {
    Finish(state, co_await UpdateDatabase());
}

std::shared_ptr<ResourceLoader::State> ResourceLoader::StartLoad(const LoadInfo& info) {
    auto state = Open();
    Run(LoadRoutine(info, state));
    return state;
}

Routine ResourceLoader::LoadRoutine(LoadInfo info, std::shared_ptr<State> state) {
    if (const LoadState database = co_await UpdateDatabase(); database.isError) co_return Finish(state, database);

    const QString key = info.Key();
    // A bundle in memory is used only while the database lists its key. Otherwise the bundle
    // loader answers, and its error is passed on with the fatal flag.
    auto bundle = AssetBundleLoader::ExistsInAssetDatabase(key) ? AssetBundleLoader::LoadFromCache(key) : nullptr;
    if (!bundle) {
        const auto request = co_await AssetBundleLoader::Instance().LoadAsync(key);
        if (request->isError) co_return Finish(state, *request);
        bundle = request->assetBundle;
    }

    if (info.read && !info.name.isEmpty()) {
        // Looked up after the waits, since another load of the same key may have stored the asset
        // in the meantime.
        const auto known = loadedResourceDic.find(key);
        state->asset =
            known != loadedResourceDic.end() ? known->second : AddDictionary(key, info.read(*bundle, info.name));
    }
    Finish(state, Succeeded);
}

std::any ResourceLoader::GetAsset(const LoadInfo& info) {
    const QString key = info.Key();
    if (const auto known = loadedResourceDic.find(key); known != loadedResourceDic.end()) return known->second;

    std::any asset;
    if (const auto bundle = AssetBundleLoader::LoadFromCache(key)) {
        asset = info.read(*bundle, info.name);
        if (asset.has_value()) return AddDictionary(key, std::move(asset));
        Log::Error("Asset not found in assetbundle: {0}", info.name);
    }
    Log::Warning("Failed to get resource: {0}", key);
    return asset;
}

std::any ResourceLoader::AddDictionary(const QString& key, std::any asset) {
    if (!asset.has_value()) {
        Log::Error("Loaded asset is null:{0}", key);
        return asset;
    }
    // The first asset stored under a key stays, so that every holder of it sees the same one.
    return loadedResourceDic.try_emplace(key, std::move(asset)).first->second;
}

QString ResourceLoader::LoadScene(const QString& name, const QString& path) {
    const QString key = GenerateKey(name, path);
    const auto bundle = AssetBundleLoader::LoadFromCache(key);
    QString scene = bundle ? bundle->SceneNames().value(0) : QString();
    if (scene.isEmpty()) Log::Error("Failed to load scene from assetbundle: {0}", key);
    return scene;
}

void ResourceLoader::Register(const LoadInfo& info) {
    // Entries are equal by name and path alone, so the first registration decides whether the
    // asset is read or just its bundle loaded.
    const bool isListed = std::ranges::find(preloadList, info) != preloadList.end();
    if (!isListed && !loadedResourceDic.contains(info.Key())) preloadList.push_back(info);
}

std::shared_ptr<ResourceLoader::State> ResourceLoader::Preload(bool abortOnError) {
    auto state = Open();
    Run(PreloadRoutine(abortOnError, state));
    return state;
}

Routine ResourceLoader::PreloadRoutine(bool abortOnError, std::shared_ptr<State> state) {
    LoadState outcome = Failed;
    if (!FailsForDebugging()) outcome = co_await UpdateDatabase();
    if (!outcome.isError) outcome = co_await LoadListed(abortOnError);

    if (outcome.isError) {
        // Taken off first, or `CancelDownloads` would finish this state as plainly `Failed` and
        // the fatal flag in `outcome` would be lost.
        std::erase(unfinished, state);
        CancelDownloads();
    }
    Finish(state, outcome);
}

Task<LoadState> ResourceLoader::LoadListed(bool abortOnError) {
    // A copy, because the list may change during the wait and `listed[i]` must go on matching
    // `loads[i]`. An empty list counts as finished without an error.
    const std::vector<LoadInfo> listed = preloadList;
    std::vector<std::shared_ptr<State>> loads;
    loads.reserve(listed.size());
    for (const auto& info : listed) loads.push_back(StartLoad(info));

    const auto anyFailed = [&] { return std::ranges::any_of(loads, &State::isError); };
    co_await Until([&] { return std::ranges::all_of(loads, &State::isFinish) || (abortOnError && anyFailed()); });

    // Successes are struck off even when others failed: of five entries with two failures, three
    // go, and a second `Preload` loads the other two.
    for (size_t i = 0; i < listed.size(); ++i)
        if (loads[i]->Success()) std::erase(preloadList, listed[i]);
    co_return {.isFinish = true, .isError = anyFailed(), .isFatal = std::ranges::any_of(loads, &State::isFatal)};
}

void ResourceLoader::CancelDownloads() {
    if (auto* bundles = AssetBundleLoader::FindInstance()) bundles->CancelAll(true);
    StopAllRoutines();
    // `Finish` erases from `unfinished` and its callbacks may open new states, so the loop runs
    // over a list taken out beforehand.
    for (const auto& state : std::exchange(unfinished, {})) Finish(state, Failed);
}

void ResourceLoader::CancelPreload() {
    CancelDownloads();
    preloadList.clear();
}

// Sets the flags directly instead of going through `Finish`, so no callback runs and the list is
// not altered while it is walked.
void ResourceLoader::OnDestroy() {
    // Whoever outlives the scene may be waiting on these.
    for (const auto& state : unfinished) state->SetErrorAndFinish();
    Log::Info("Unload All Resources");
}

}  // namespace velmor
