#pragma once

#include <list>

#include "framework/loaders/AssetBundle.h"
#include "framework/loaders/AssetDatabase.h"
#include "framework/loaders/LoadState.h"
#include "platform/engine/SingletonBehavior.h"

namespace velmor {

/// Fetches the asset database and the bundles that it lists, a few at a time and through the disk cache. Transfers end
/// with the scene, and so do the loaded bundles other than music; the database stays for the whole run.
class AssetBundleLoader : public SingletonBehavior<AssetBundleLoader> {
public:
    /// One caller's request. Requests for the same bundle share one transfer.
    struct State : LoadState {
        QString key;
        /// Fill the disk cache without keeping the bundle.
        bool isCacheOnly = false;
        std::shared_ptr<const AssetBundle> assetBundle;
    };

    // Times are Unix seconds on the game server's clock, and 0 until they are known.

    /// The time of the server's latest answer, with which the next load of the database is stamped.
    static void SetServerTime(qint64 time);
    /// When the server says that the assets last changed.
    static qint64 LatestAssetDatabaseTimestamp();
    static void SetLatestAssetDatabaseTimestamp(qint64 time);
    /// When the database in memory was loaded.
    static qint64 CurrentAssetDatabaseTimestamp();

    /// False at first, and again once the server reports a change later than the last load.
    static bool IsAssetDatabaseLoaded();
    static bool ExistsInAssetDatabase(const QString& key);

    /// Joins the load under way, if there is one. A failure is never fatal and keeps the old database.
    std::shared_ptr<LoadState> LoadAssetDatabase();

    /// A key that the database lacks fails fatally before the call returns.
    std::shared_ptr<State> LoadAsync(const QString& key, bool isCacheOnly = false);
    /// The key's bundle if it is in memory, else null.
    static std::shared_ptr<const AssetBundle> LoadFromCache(const QString& key);
    static bool IsCached(const QString& key) { return LoadFromCache(key) != nullptr; }

    /// Withdraws a request, and ends its transfer unless others share it. Without `isNotifyError` the state never
    /// finishes, which suits a caller that has stopped waiting.
    void Cancel(const std::shared_ptr<State>& state, bool isNotifyError);
    void CancelAll(bool isNotifyError);

    /// These forget bundles; what has been taken out of one lives as long as it is used.
    static void Unload(const QString& path);
    /// Spares music, which plays on across screens.
    static void UnloadAll();
    static void UnloadSceneAssetBundle(const QString& path);
    static void UnloadAllSceneAssetBundles();

private:
    struct Transfer {
        enum class Phase { Waiting, Running, AwaitingRetry };

        BundleVersion version;
        std::vector<std::shared_ptr<State>> requests;
        Phase phase = Phase::Waiting;
        int retryCount = 0;
        RoutineHandle routine;
    };
    using TransferPlace = std::list<Transfer>::iterator;

    void Update() override;
    void OnDestroy() override;

    Routine LoadDatabaseRoutine(std::shared_ptr<LoadState> state);
    void CancelDownloadsAndRetry();
    /// Joins the transfer of the request's bundle, or queues one.
    void LoadInternal(const std::shared_ptr<State>& state);
    Routine LoadRoutine(TransferPlace transfer);
    Routine RetryRoutine(TransferPlace transfer);
    void Finish(TransferPlace transfer, const std::shared_ptr<const AssetBundle>& bundle);
    std::vector<std::shared_ptr<State>> StopTransfers();
    /// Forgets the loaded bundles that `isUnloaded` picks by path, and logs each.
    static void UnloadWhere(const std::function<bool(const QString&, const AssetBundle&)>& isUnloaded);

    /// At most one for a bundle. The waiting ones start in this order.
    std::list<Transfer> transfers;
    std::shared_ptr<LoadState> databaseLoad;
};

}  // namespace velmor
