/*
 * Draws a player's card and its animated meter. Both Initialize methods remember the record in
 * shown and pass through SetMeter, which takes a friend record; the player's own status is
 * converted to one by OwnProfile. The remembered type then decides what a tap opens.
 */
#include "screens/friends/FriendItemView.h"

#include <array>

#include "framework/util/ColorExtension.h"
#include "model/master/MUserIcon.h"
#include "screens/friends/FriendController.h"
#include "screens/friends/OwnProfile.h"

namespace velmor {

namespace {

/// In the order of `FriendMeterLight`.
constexpr std::array meterColors{"#fffa30", "#5bff30", "#29ffe7", "#8a1dff", "#00a0ff", "#ff2a81"};
/// Of a meter with no light.
constexpr auto defaultColor = "#7A7D8A";

/// The states of a `FriendMeter`.
enum CheckInTime { Racing = 1, Parked = 2, Cruising = 3 };

// The numbers name animator states and are no ranking: a visit within 30 minutes gives 1, one less
// than 12 hours ago gives 3, and the rest give 2.
CheckInTime CheckInTimeOf(VisitStatusType status) {
    switch (status) {
        case VisitStatusType::Within30Min: return Racing;
        case VisitStatusType::LessThan12HoursAgo: return Cruising;
        default: return Parked;
    }
}

}  // namespace

void FriendItemView::Initialize(const TFriend& player, FriendMeterLight light, float animationSpeed) {
    shown = player;
    SetMeter(player, light, animationSpeed);
    Log::Info("friend id:{0}, name:{1}, status:{2}, meterType:{3}, animationSpeed:{4}, LastPlayedAt: {5}", player.id,
              player.name, static_cast<int>(player.status), static_cast<int>(light), animationSpeed,
              player.LastPlayedAt());
}

void FriendItemView::Initialize(const TUserStatus& status, FriendMeterLight light, float animationSpeed) {
    // Keeps the status, not the converted profile, because OnSelect tells the player from a friend
    // by the stored type.
    shown = status;
    SetMeter(OwnProfile(status), light, animationSpeed);
    Log::Info("name:{0}, status:{1}, meterType:{2}, animationSpeed:{3}", status.name,
              static_cast<int>(status.play_status), static_cast<int>(light), animationSpeed);
}

void FriendItemView::SetMeter(const TFriend& player, FriendMeterLight light, float animationSpeed) {
    mainParts.SetActive(true);
    meObj.SetActive(player.IsUser());
    friendObj.SetActive(!player.IsUser());
    nameText.SetText(player.name);
    const Sprite icon = MUserIcon::SpriteByIconId(player.icon_id);
    iconImage.SetSprite(icon);
    // A card without a known icon shows none at all, not the silhouette of a stranger.
    iconImage.SetActive(bool(icon));
    statusText.SetText(player.LastPlayedAt());

    // None is -1, which as a size_t would be far out of range and make at() throw, so it is sorted
    // out first. Purple, for instance, is 3 and picks #8a1dff.
    const bool isLit = light != FriendMeterLight::None;
    lights.SetActive(isLit);
    const QString tint = isLit ? meterColors.at(static_cast<size_t>(light)) : defaultColor;
    animator.SetColorProperty("tint", ColorExtension::HexRgbStringToColor(animator.ColorProperty("tint"), tint));
    animator.Set("checkInTime", static_cast<int>(CheckInTimeOf(player.status)));
    animator.Set("speed", animationSpeed);
}

// ShowOwnDetail needs the friend screen's instance, while the other two ways are static.
void FriendItemView::OnSelect() {
    if (const auto* player = std::get_if<TFriend>(&shown))
        FriendController::ShowGarage(*player);
    else if (const auto* status = std::get_if<TUserStatus>(&shown))
        FriendController::Instance().ShowOwnDetail(*status);
    else
        FriendController::FriendAdd();
}

}  // namespace velmor
