/*
 * Queues requests for bundles and serves them from memory, disk or network. LoadAsync turns a key
 * into a path and hash through the database and joins or adds a transfer; Update takes waiting
 * transfers in turn, and Finish settles the requests and drops the transfer. The database, the
 * loaded bundles and the timestamps sit in an app-wide Library, so they outlast the loader, while
 * the transfers belong to it. Loading a new database forgets the loaded bundles other than audio
 * and queues the open requests again under their new versions.
 */
#include "framework/loaders/AssetBundleLoader.h"

#include "framework/config/BaseConfig.h"
#include "framework/loaders/BundleCache.h"
#include "framework/loaders/Download.h"
#include "framework/util/UrlUtil.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace velmor {
namespace {

const QString DatabaseName = "assetdb";

/// What outlives a scene's loader.
struct Library {
    // The hash tells which version is in memory, since the map has one entry for a path.
    struct Loaded {
        QString hash;
        std::shared_ptr<const AssetBundle> bundle;
    };

    AssetDatabase database;
    /// By path.
    std::map<QString, Loaded> loaded;
    qint64 serverTime = 0;
    qint64 latestAssetDatabaseTimestamp = 0;
    qint64 currentAssetDatabaseTimestamp = 0;
};

// A bundle loaded under an older hash counts as absent, so audio that survived a change of
// database is still fetched anew when its hash differs.
std::shared_ptr<const AssetBundle> FindLoaded(const BundleVersion& version) {
    const auto& loaded = AppWide<Library>().loaded;
    const auto found = loaded.find(version.path);
    return found != loaded.end() && found->second.hash == version.hash ? found->second.bundle : nullptr;
}

std::optional<BundleVersion> FindVersion(const QString& key) {
    auto version = AppWide<Library>().database.Find(key);
    if (!version) Log::Error("{0} is not found in asset database", key);
    return version;
}

// The added slash lets a path that starts with "audio/" match as well as "jp/audio/x", while
// "myaudio/x" does not.
bool IsAudioAssetBundle(const QString& path) {
    return ('/' + path).contains("/audio/");
}

std::optional<AssetDatabase> ReadDatabase(const QByteArray& archive) {
    const auto bundle = AssetBundle::Open(archive);
    // Contains is true even for a damaged entry; Find then gives none, which ParseAssetDatabase
    // logs and rejects.
    if (bundle && bundle->Contains(DatabaseName)) return AssetDatabase::ParseAssetDatabase(bundle->Find(DatabaseName));

    Log::Error("Failed to load AssetDatabase from AssetBundle: ");
    return std::nullopt;
}

}  // namespace

void AssetBundleLoader::SetServerTime(qint64 time) {
    AppWide<Library>().serverTime = time;
}

qint64 AssetBundleLoader::LatestAssetDatabaseTimestamp() {
    return AppWide<Library>().latestAssetDatabaseTimestamp;
}

void AssetBundleLoader::SetLatestAssetDatabaseTimestamp(qint64 time) {
    AppWide<Library>().latestAssetDatabaseTimestamp = time;
}

qint64 AssetBundleLoader::CurrentAssetDatabaseTimestamp() {
    return AppWide<Library>().currentAssetDatabaseTimestamp;
}

bool AssetBundleLoader::IsAssetDatabaseLoaded() {
    // With a database stamped 100, a reported change at 120 makes this false until a load stamped
    // 120 or later replaces it. The check for an empty database covers the start, when both times
    // are 0.
    return !AppWide<Library>().database.IsEmpty() && CurrentAssetDatabaseTimestamp() >= LatestAssetDatabaseTimestamp();
}

bool AssetBundleLoader::ExistsInAssetDatabase(const QString& key) {
    return AppWide<Library>().database.Find(key).has_value();
}

std::shared_ptr<LoadState> AssetBundleLoader::LoadAssetDatabase() {
    // A finished load, failed or not, is not reused, so calling again after an error tries once
    // more.
    if (!databaseLoad || databaseLoad->isFinish) {
        databaseLoad = std::make_shared<LoadState>();
        Run(LoadDatabaseRoutine(databaseLoad));
    }
    return databaseLoad;
}

Routine AssetBundleLoader::LoadDatabaseRoutine(std::shared_ptr<LoadState> state) {
    // The time makes the address new, so that no cache on the way answers.
    const QString url = UrlUtil::AppendParam(BaseConfig::AssetServer() + DatabaseName, "t",
                                             QString::number(Clock::ToTicks(Clock::Now())));
    Log::Info("{0}", url);

    const auto archive = (co_await Download(url)).body;
    auto database = archive ? ReadDatabase(*archive) : std::nullopt;
    // Nothing in the library has been touched yet, so the old database and its timestamp stay in
    // use.
    if (!database) {
        state->SetError();
        state->SetFinish();
        co_return;
    }

    auto& library = AppWide<Library>();
    // The order matters from here: the new database must be in place before the requests are
    // looked up again, and the state finishes last, so that whoever waits on it finds everything
    // switched over.
    library.database = std::move(*database);
    library.currentAssetDatabaseTimestamp = library.serverTime;
    UnloadAll();
    Log::Info("AssetDatabase Loaded");
    CancelDownloadsAndRetry();
    state->SetFinish();
}

void AssetBundleLoader::CancelDownloadsAndRetry() {
    // StopTransfers hands over the requests and leaves the list empty, so LoadInternal can fill it
    // again during this loop. The new transfers start with a retry count of 0.
    for (const auto& state : StopTransfers()) {
        if (ExistsInAssetDatabase(state->key)) {
            Log::Info("Cancel and retry download assetbundle: {0}", state->key);
            LoadInternal(state);
        } else {
            Log::Error("Failed to cancel and retry. {0} is not found in asset database.", state->key);
            state->SetErrorAndFinish(true);
        }
    }
}

std::shared_ptr<AssetBundleLoader::State> AssetBundleLoader::LoadAsync(const QString& key, bool isCacheOnly) {
    // A known key is only queued here: even a bundle already in memory finishes its request in a
    // later Update.
    auto state = std::make_shared<State>(State{.key = key, .isCacheOnly = isCacheOnly});
    LoadInternal(state);
    return state;
}

std::shared_ptr<const AssetBundle> AssetBundleLoader::LoadFromCache(const QString& key) {
    const auto version = AppWide<Library>().database.Find(key);
    if (!version) Log::Error("{0} is not found in asset database: ", key);
    return version ? FindLoaded(*version) : nullptr;
}

void AssetBundleLoader::LoadInternal(const std::shared_ptr<State>& state) {
    const auto version = FindVersion(state->key);
    if (!version) return state->SetErrorAndFinish(true);

    // Matches on path and hash together, so keys of different files in one bundle share a
    // download, whatever phase it is in.
    auto transfer = std::ranges::find(transfers, *version, &Transfer::version);
    if (transfer == transfers.end()) transfer = transfers.insert(transfer, {.version = *version});
    transfer->requests.push_back(state);
}

// Handles at most one waiting transfer per call. Transfers that await a retry do not count as
// running, so they leave their place to others. The limit is tested before the caches, so a bundle
// that is already at hand also waits for a free place.
void AssetBundleLoader::Update() {
    const auto running = std::ranges::count(transfers, Transfer::Phase::Running, &Transfer::phase);
    const auto next = std::ranges::find(transfers, Transfer::Phase::Waiting, &Transfer::phase);
    if (next == transfers.end() || running >= BaseConfig::AssetBundleDownloadConcurrency) return;

    auto bundle = FindLoaded(next->version);
    if (!bundle && !BaseConfig::DisableAssetBundleCache) bundle = BundleCache::Read(next->version);
    // Finish erases the transfer, so `next` must not be used after it.
    if (bundle) return Finish(next, bundle);

    next->phase = Transfer::Phase::Running;
    // The handle is kept so that Cancel and StopTransfers can stop the routine.
    next->routine = Run(LoadRoutine(next));
}

// The iterator stays good across each wait because it points into a list, which moves no elements,
// and because Cancel and StopTransfers stop the routine before its transfer is destroyed.
Routine AssetBundleLoader::LoadRoutine(TransferPlace transfer) {
    const BundleVersion version = transfer->version;
    // The hash in the address gives each version an address of its own.
    const QString url = UrlUtil::AppendParam(BaseConfig::AssetServer() + version.path, "v", version.hash);
    Log::Info("Loading assetbundle from network: {0}", url);

    const auto [archive, isRefused] = co_await Download(url);
    // A refusal ends the transfer at once; other failed downloads go to RetryRoutine.
    if (isRefused) {
        Finish(transfer, nullptr);
        co_return;
    }
    if (!archive) {
        co_await RetryRoutine(transfer);
        co_return;
    }

    // A bundle is checked whole once, when it arrives; read again from the disk, each file is checked as it is found.
    auto bundle = AssetBundle::Open(*archive);
    // An archive that arrived but is unsound is neither written to the disk nor retried; its
    // requests fail.
    if (bundle && !bundle->IsWhole()) bundle = nullptr;
    if (!bundle) {
        Log::Error("AssetBundle is null: {0}", url);
    } else if (!BaseConfig::DisableAssetBundleCache) {
        BundleCache::Write(version, *archive);
        // Read where it lies on the disk, the archive takes no memory of the app's own while the bundle stays loaded.
        if (auto cached = BundleCache::Read(version)) bundle = std::move(cached);
    }
    Finish(transfer, bundle);
}

Routine AssetBundleLoader::RetryRoutine(TransferPlace transfer) {
    // The count covers retries, not attempts: a limit of 2 would allow three downloads, the third
    // failure ending the transfer.
    if (++transfer->retryCount > MaxRetryCount) {
        Log::Error("Retry count has reached max: {0}", transfer->version.path);
        Finish(transfer, nullptr);
        co_return;
    }

    // In this phase Update neither counts the transfer nor starts it, so the delay blocks no one.
    transfer->phase = Transfer::Phase::AwaitingRetry;
    co_await Seconds(RetryDelaySeconds);
    Log::Warning("Retry to download assetbundle: {0}", transfer->version.path);
    transfer->phase = Transfer::Phase::Waiting;
    // Moves the transfer behind those already queued. Splicing keeps the iterator valid and copies
    // nothing, and a later Update starts a new LoadRoutine for it.
    transfers.splice(transfers.end(), transfers, transfer);
}

// Settles every request of the transfer, with an error when `bundle` is null. The bundle enters
// memory only if at least one request is not cache-only, and there it replaces any other version
// under the same path. The erase comes last, as it invalidates `transfer`.
void AssetBundleLoader::Finish(TransferPlace transfer, const std::shared_ptr<const AssetBundle>& bundle) {
    for (const auto& state : transfer->requests) {
        bundle ? state->SetFinish() : state->SetErrorAndFinish();
        if (!bundle || state->isCacheOnly) continue;
        state->assetBundle = bundle;
        AppWide<Library>().loaded[transfer->version.path] = {transfer->version.hash, bundle};
    }
    transfers.erase(transfer);
}

void AssetBundleLoader::Cancel(const std::shared_ptr<State>& state, bool isNotifyError) {
    for (auto& transfer : transfers) {
        std::erase(transfer.requests, state);
        if (transfer.requests.empty()) transfer.routine.Stop();
    }
    transfers.remove_if([](const Transfer& transfer) { return transfer.requests.empty(); });
    // A request that has already finished is left as it is, so cancelling late does not turn a
    // success into an error.
    if (isNotifyError && !state->isFinish) state->SetErrorAndFinish();
}

void AssetBundleLoader::CancelAll(bool isNotifyError) {
    for (const auto& state : StopTransfers())
        if (isNotifyError) state->SetErrorAndFinish();
}

std::vector<std::shared_ptr<AssetBundleLoader::State>> AssetBundleLoader::StopTransfers() {
    std::vector<std::shared_ptr<State>> requests;
    // The member is emptied first, and the old list lives until the loop ends, so each routine is
    // stopped while its transfer still exists.
    for (const auto& transfer : std::exchange(transfers, {})) {
        transfer.routine.Stop();
        requests.insert(requests.end(), transfer.requests.begin(), transfer.requests.end());
    }
    return requests;
}

void AssetBundleLoader::OnDestroy() {
    // With the disk cache switched off, whatever lies in its folder is deleted as well.
    if constexpr (BaseConfig::DisableAssetBundleCache) {
        BundleCache::Clear();
        Log::Info("AssetBundle Cache CLEARED");
    }
    UnloadAll();
    CancelAll(true);
    // Without this, a caller waiting on the database would never see its load finish.
    if (databaseLoad && !databaseLoad->isFinish) databaseLoad->SetErrorAndFinish();
}

void AssetBundleLoader::Unload(const QString& path) {
    UnloadWhere([&](const QString& name, const AssetBundle&) { return name == path; });
}

void AssetBundleLoader::UnloadAll() {
    UnloadWhere([](const QString& name, const AssetBundle&) { return !IsAudioAssetBundle(name); });
}

// Leaves the bundle loaded when it holds no layouts, even if the path matches.
void AssetBundleLoader::UnloadSceneAssetBundle(const QString& path) {
    UnloadWhere(
        [&](const QString& name, const AssetBundle& bundle) { return name == path && !bundle.SceneNames().isEmpty(); });
}

void AssetBundleLoader::UnloadAllSceneAssetBundles() {
    UnloadWhere([](const QString&, const AssetBundle& bundle) { return !bundle.SceneNames().isEmpty(); });
}

void AssetBundleLoader::UnloadWhere(const std::function<bool(const QString&, const AssetBundle&)>& isUnloaded) {
    std::erase_if(AppWide<Library>().loaded, [&](const auto& entry) {
        // The pointer is never null here, because Finish stores only bundles that loaded.
        if (!isUnloaded(entry.first, *entry.second.bundle)) return false;
        Log::Info("unload asset bundle. name: [{0}]", entry.first);
        return true;
    });
}

}  // namespace velmor
