#pragma once

#include <any>

#include "framework/loaders/AssetBundle.h"
#include "framework/loaders/LoadState.h"
#include "platform/engine/SingletonBehavior.h"

namespace velmor {

/// Loads assets by folder and name out of bundles, first bringing the asset database up to date, and remembers them
/// until the scene ends. Every state that it hands out finishes: with an error when its load is cancelled or the scene
/// ends.
class ResourceLoader : public SingletonBehavior<ResourceLoader> {
public:
    /// A load, a database check or a preload.
    struct State : LoadState {
        /// Empty, without an error, when the bundle lacks the asset.
        std::any asset;
        Callback<const std::any&> CompleteCallback;
        Callback<> ErrorCallback;

        template <class T>
        std::optional<T> Asset() const {
            return As<T>(asset);
        }

        /// These are not called for a state that has finished already.
        void Complete(Callback<const std::any&> callback) { CompleteCallback = std::move(callback); }
        void Error(Callback<> callback) { ErrorCallback = std::move(callback); }
    };

    static QString GenerateKey(const QString& name, const QString& path);
    static bool ExistsInAssetDatabase(const QString& name, const QString& path);
    /// Whether the asset's bundle is in memory.
    static bool IsCached(const QString& name, const QString& path);

    /// Finished at once when the database is current.
    std::shared_ptr<State> LoadAssetDatabase();

    /// Finished at once when the bundle is in memory and the database is current.
    template <class T>
    std::shared_ptr<State> LoadAsync(const QString& name, const QString& path) {
        return StartLoad({name, path, &Read<T>});
    }
    /// Loads the bundle that answers for a key, and takes nothing out.
    std::shared_ptr<State> LoadAsync(const QString& key) { return StartLoad({.path = key}); }

    /// Never waits: none when the bundle is not in memory.
    template <class T>
    std::optional<T> Get(const QString& name, const QString& path) {
        return As<T>(GetAsset({name, path, &Read<T>}));
    }
    /// The first scene in a bundle that is in memory; empty when there is none.
    static QString LoadScene(const QString& name, const QString& path);

    /// Lists the bundle that answers for a key.
    void RegisterPreload(const QString& key) { Register({.path = key}); }
    /// Lists an asset or, with `isSkipCache`, only its bundle.
    template <class T>
    void RegisterPreload(const QString& name, const QString& path, bool isSkipCache = false) {
        Register({name, path, isSkipCache ? nullptr : &Read<T>});
    }
    /// Loads all that is listed. What fails stays listed, so to retry is to call this again, without `CancelPreload`.
    /// A failure also cancels every other load.
    std::shared_ptr<State> Preload(bool abortOnError = false);

    void CancelDownloads();
    /// Cancels every load and empties the list.
    void CancelPreload();

private:
    struct LoadInfo {
        QString name;
        QString path;
        /// Null to load the bundle alone.
        std::any (*read)(const AssetBundle&, const QString& name) = nullptr;

        QString Key() const { return GenerateKey(name, path); }
        bool operator==(const LoadInfo& other) const { return name == other.name && path == other.path; }
    };

    template <class T>
    static std::any Read(const AssetBundle& bundle, const QString& name) {
        auto asset = ReadAsset<T>(bundle, name);
        return asset ? std::any(std::move(*asset)) : std::any();
    }

    template <class T>
    static std::optional<T> As(const std::any& asset) {
        const T* typed = std::any_cast<T>(&asset);
        return typed ? std::optional(*typed) : std::nullopt;
    }

    void OnDestroy() override;

    std::shared_ptr<State> Open();
    void Finish(const std::shared_ptr<State>& state, LoadState outcome);
    std::shared_ptr<State> StartLoad(const LoadInfo& info);
    Routine DatabaseRoutine(std::shared_ptr<State> state);
    Routine LoadRoutine(LoadInfo info, std::shared_ptr<State> state);
    Routine PreloadRoutine(bool abortOnError, std::shared_ptr<State> state);
    Task<LoadState> LoadListed(bool abortOnError);
    std::any GetAsset(const LoadInfo& info);
    /// Stores an asset taken out of a bundle under its key and gives it back; none is logged and gives none.
    std::any AddDictionary(const QString& key, std::any asset);
    void Register(const LoadInfo& info);

    std::map<QString, std::any> loadedResourceDic;
    std::vector<LoadInfo> preloadList;
    std::vector<std::shared_ptr<State>> unfinished;
};

}  // namespace velmor
