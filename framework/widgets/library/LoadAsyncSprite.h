#pragma once

#include "framework/util/library/GlobalCoroutine.h"
#include "platform/engine/widgets/Image.h"

namespace velmor::VelmorUtil {

/// In the next frame, gives `image` the shipped picture at `path`, or none when there is none, and shows it.
inline Routine LoadAsyncSpriteCoroutine(QString path, Image image, bool hideBeforeLoading) {
    if (hideBeforeLoading) image.SetActive(false);
    co_await NextFrame();
    image.SetSprite(Sprite::TryLoad(path));
    image.SetActive(true);
}

/// The same, going on when its caller has ended.
inline void LoadAsyncSprite(const QString& path, const Image& image, bool hideBeforeLoading) {
    GlobalCoroutine::Go(LoadAsyncSpriteCoroutine(path, image, hideBeforeLoading));
}

}  // namespace velmor::VelmorUtil
