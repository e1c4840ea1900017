#pragma once

#include "framework/loaders/ResourceLoader.h"

namespace velmor {

/// The scene's `ResourceLoader` as the screens see it, with the groups of pictures that they preload.
struct VelmorResourceLoader {
    using State = ResourceLoader::State;

    static void RegisterPreloadGarageStamp() { Loader().RegisterPreload("textures/garage/stamp"); }
    static void RegisterPreloadCarModelLogo() { Loader().RegisterPreload("textures/garage/carmodellogo"); }
    static void RegisterPreloadTicket() { Loader().RegisterPreload("textures/ticket/tickets"); }

    /// What fails stays registered, so to retry is to call this again, without `CancelPreload`.
    static std::shared_ptr<State> Preload() { return Loader().Preload(); }
    static void CancelPreload() { Loader().CancelPreload(); }
    static std::shared_ptr<State> LoadAssetDatabase() { return Loader().LoadAssetDatabase(); }

    template <class T>
    static std::optional<T> Get(const QString& name, const QString& path) {
        return Loader().Get<T>(name, path);
    }

    template <class T>
    static std::shared_ptr<State> LoadAsync(const QString& name, const QString& path) {
        return Loader().LoadAsync<T>(name, path);
    }

private:
    static ResourceLoader& Loader() { return ResourceLoader::Instance(); }
};

}  // namespace velmor
