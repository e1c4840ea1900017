#include "framework/loaders/RemoteImage.h"

#include "framework/loaders/ImageLoader.h"

namespace velmor {
namespace {

Routine Show(Image image, Task<Sprite> source, Callback<bool> done) {
    const Sprite sprite = co_await std::move(source);
    image.SetSprite(sprite);
    done(static_cast<bool>(sprite));
}

Task<Sprite> SpriteOf(std::shared_ptr<ResourceManager::SpriteLoadState> state) {
    co_return co_await state;
}

}  // namespace

void RemoteImage::Load(const QString& url, Callback<bool> done) {
    Load(ImageLoader::Fetch(url), std::move(done));
}

void RemoteImage::Load(std::shared_ptr<ResourceManager::SpriteLoadState> source, Callback<bool> done) {
    Load(SpriteOf(std::move(source)), std::move(done));
}

void RemoteImage::Load(Task<Sprite> source, Callback<bool> done) {
    Clear();
    if (!owner) return;

    const RoutineHandle started = owner->Run(Show(*this, std::move(source), std::move(done)));
    // A load that ended at once may have begun another from `done`, which is then the one to remember.
    if (started.IsRunning()) loading = started;
}

void RemoteImage::SetSprite(Sprite sprite) const {
    Cancel();
    Image::SetSprite(std::move(sprite));
}

}  // namespace velmor
