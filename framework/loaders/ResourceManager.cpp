/*
 * Maps the screens' kinds of pictures to folders and names, and loads most of them as sprites
 * through the scene's resource loader. `LoadSprite` answers at once from a bundle in memory, or
 * else starts a routine that fills in the state it has returned. Such a state stays in
 * `unfinished` until then, so that `OnDestroy` can end it. The last two functions bypass the
 * bundles and read sprites straight by path.
 */
#include "framework/loaders/ResourceManager.h"

#include "framework/loaders/VelmorResourceLoader.h"
#include "platform/core/Log.h"

namespace velmor {
namespace {

const QString GarageFolder = "textures/garage";

Task<Sprite> LoadAndLog(QString name, QString path, QString loggedName) {
    const auto load = co_await VelmorResourceLoader::LoadAsync<Sprite>(name, path);
    Log::Info("path: {0}, fileName: {1}, isFinish: {2}, isError: {3}", path, loggedName, load->isFinish, load->isError);
    co_return load->Asset<Sprite>().value_or(Sprite());
}

}  // namespace

std::shared_ptr<ResourceManager::SpriteLoadState> ResourceManager::LoadSprite(const QString& name,
                                                                              const QString& path) {
    auto state = std::make_shared<SpriteLoadState>();
    // A bundle in memory answers at once, even while the database is due to be fetched again.
    if (ResourceLoader::ExistsInAssetDatabase(name, path) && ResourceLoader::IsCached(name, path)) {
        state->sprite = VelmorResourceLoader::Get<Sprite>(name, path).value_or(Sprite());
        // An empty sprite does not count as an answer; the same state then goes through the full
        // load below.
        state->isFinish = static_cast<bool>(state->sprite);
        if (state->isFinish) return state;
    }

    ResourceManager& manager = Instance();
    manager.unfinished.push_back(state);
    // Sprite and flags are assigned together, so whoever sees the state finished by this routine
    // also finds its sprite.
    manager.Run([&manager, state, name, path]() -> Routine {
        const auto load = co_await VelmorResourceLoader::LoadAsync<Sprite>(name, path);
        *state = {*load, load->Asset<Sprite>().value_or(Sprite())};
        std::erase(manager.unfinished, state);
    });
    return state;
}

void ResourceManager::OnDestroy() {
    for (const auto& state : unfinished) state->SetErrorAndFinish();
}

std::shared_ptr<ResourceManager::SpriteLoadState> ResourceManager::LoadGarageStamp(const QString& resourceName) {
    return LoadSprite(resourceName + ".png", GarageFolder);
}

std::shared_ptr<ResourceManager::SpriteLoadState> ResourceManager::LoadCarModelLogo(const QString& resourceName) {
    return LoadSprite(resourceName + ".png", GarageFolder);
}

std::shared_ptr<ResourceManager::SpriteLoadState> ResourceManager::LoadTicket(const QString& resourceName) {
    return LoadSprite(resourceName + ".png", "textures/ticket");
}

Task<Sprite> ResourceManager::LoadLicenseMaterialImage(QString fileName) {
    return LoadAndLog(fileName, "textures/license", fileName);
}

Task<Sprite> ResourceManager::LoadVoteCandidateImage(QString fileName, int width) {
    // A width of 320 logs `a.png?w=320` but still loads `a.png`; -1 logs the bare name.
    return LoadAndLog(fileName, "textures/vote", width == -1 ? fileName : Format("{0}?w={1}", fileName, width));
}

Task<Sprite> ResourceManager::LoadScratchItemImage(int categoryId, int itemId) {
    // Category 7 and item 42 give `007_0042`, with no file ending added.
    co_return co_await LoadSprite(Format("{0:D3}_{1:D4}", categoryId, itemId), "textures/scratch");
}

Sprite ResourceManager::LoadExcitementIcon(const QString& resourceName) {
    // Adds no log entry of its own for a missing icon, unlike `LoadTutorialImage`.
    return Sprite::TryLoad("Textures/CheckIn/" + resourceName);
}

Sprite ResourceManager::LoadTutorialImage(const QString& name) {
    const QString path = "Textures/Tutorial/" + name;
    Sprite sprite = Sprite::TryLoad(path);
    if (!sprite) Log::Error("{0} is not found", path);
    return sprite;
}

}  // namespace velmor
