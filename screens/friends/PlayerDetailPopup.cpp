/*
 * Fills the shared parts of the player pop-ups and runs their glow, which fades in on drawing and
 * out on closing. The drawn player is kept for the last-store button.
 */
#include "screens/friends/PlayerDetailPopup.h"

#include "platform/engine/Tween.h"
#include "screens/friends/FriendController.h"

namespace velmor {

namespace {

constexpr float GlowSeconds = 0.3f;
constexpr double CloseDelaySeconds = 0.2;

}  // namespace

void PlayerDetailPopup::Draw(const TFriend& player) {
    shown = player;
    nameText.SetText(player.name);
    garageButton.SetInteractable(player.PlayDataExists());
    lastPlayedAtButton.SetInteractable(player.LastPlayStoreExists());
    FadeMeterColor(0, 1);
}

void PlayerDetailPopup::Close() {
    // Blocked first, so that no button is tapped during the delay.
    Root().SetInputBlocked(true);
    FadeMeterColor(meterColor.Alpha(), 0);
    Run([this]() -> Routine {
        co_await Seconds(CloseDelaySeconds);
        PopupManager::Close();
    });
}

void PlayerDetailPopup::ShowLastPlayedAt() {
    FriendController::ShowLastPlayedAt({.id = shown.store_id, .name = shown.store_name});
}

void PlayerDetailPopup::FadeMeterColor(float from, float to) {
    // The earlier fade is stopped, or two would set the alpha in turn.
    glow.Stop();
    glow = Run(Tween(from, to, GlowSeconds, [this](float alpha) { meterColor.SetAlpha(alpha); }));
}

}  // namespace velmor
