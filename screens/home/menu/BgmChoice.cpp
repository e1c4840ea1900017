/*
 * Finds a category's picture by its id and plays a track by its name.
 */
#include "screens/home/menu/BgmChoice.h"

#include "framework/audio/AudioController.h"
#include "framework/overlay/LoadingView.h"
#include "platform/core/Format.h"

namespace velmor::BgmChoice {

Sprite Jacket(quint64 categoryId) {
    return Sprite::TryLoad(Format("Textures/Jacket/Jacket_category_{0}", categoryId));
}

Routine PlayBgm(QString name) {
    // Declared out here so that an overlay taken below lasts until the track's start has been
    // awaited. A cached track, or one that the server lacks, plays without it.
    LoadingView::Scope overlay;
    if (AudioController::ExistsBgmAtServer(name) && !AudioController::IsBgmCached(name))
        overlay = LoadingView::Instance().ShowScoped();
    co_await AudioController::Instance().Play(name);
}

}  // namespace velmor::BgmChoice
