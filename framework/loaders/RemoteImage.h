#pragma once

#include "framework/loaders/ResourceManager.h"
#include "platform/engine/widgets/Image.h"

namespace velmor {

/// An image whose picture has to be fetched. It is empty until then, so a `Photo` shows its placeholder, and stays so
/// when the picture cannot be had.
///
///     banner.Load(topic.ImageUrl());
///     ticket.Load(ResourceManager::LoadTicket(name));
///     photo.Load(url, {this, [this](bool arrived) { logoFrame.SetActive(!arrived); }});
///
/// Giving the handle another picture, clearing it or destroying its owner ends a load, without calling `done`.
class RemoteImage : public Image {
public:
    using Image::Image;

    /// `done` learns whether a picture came. It runs before `Load` returns when there is nothing to wait for, as with
    /// an empty address or a bundle in memory.
    void Load(const QString& url, Callback<bool> done = {});
    void Load(Task<Sprite> source, Callback<bool> done = {});
    void Load(std::shared_ptr<ResourceManager::SpriteLoadState> source, Callback<bool> done = {});

    void SetSprite(Sprite sprite) const;
    void Clear() const { SetSprite({}); }
    /// Ends the load and leaves the image as it is.
    void Cancel() const { loading.Stop(); }
    bool IsLoading() const { return loading.IsRunning(); }

private:
    RoutineHandle loading;
};

}  // namespace velmor
