#pragma once

#include <exception>

#include "framework/loaders/LoadState.h"
#include "platform/engine/SingletonBehavior.h"
#include "platform/graphics/Sprite.h"

namespace velmor {

/// For callers that cannot go on without a resource. The loaders themselves answer with none.
class ResourceNotFoundException : public std::exception {};

/// The screens' sprites by kind and name. Awaiting any of the loads gives the sprite, or none when it cannot be had,
/// and does not pause when its bundle is in memory. `RemoteImage::Load` takes them all.
class ResourceManager : public SingletonBehavior<ResourceManager> {
public:
    struct SpriteLoadState : LoadState {
        Sprite sprite;

        Sprite Result() const { return sprite; }
    };

    static std::shared_ptr<SpriteLoadState> LoadSprite(const QString& name, const QString& path);
    static std::shared_ptr<SpriteLoadState> LoadGarageStamp(const QString& resourceName);
    static std::shared_ptr<SpriteLoadState> LoadCarModelLogo(const QString& resourceName);
    static std::shared_ptr<SpriteLoadState> LoadTicket(const QString& resourceName);

    static Task<Sprite> LoadLicenseMaterialImage(QString fileName);
    /// There is one picture for every `width`, which only shows in the log.
    static Task<Sprite> LoadVoteCandidateImage(QString fileName, int width = -1);
    static Task<Sprite> LoadScratchItemImage(int categoryId, int itemId);

    /// These two ship with the app.
    static Sprite LoadExcitementIcon(const QString& resourceName);
    static Sprite LoadTutorialImage(const QString& name);

private:
    void OnDestroy() override;

    std::vector<std::shared_ptr<SpriteLoadState>> unfinished;
};

}  // namespace velmor
