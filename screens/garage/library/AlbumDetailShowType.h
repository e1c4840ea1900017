#pragma once

namespace velmor {

/// Which record an album pop-up shows, and for which screen. The pop-up itself learns its buttons' actions from the
/// screen that opens it, so it needs no value of these to tell the screens apart.
enum class AlbumDetailShowType {
    Album,
    GarageSelect,
    AvatarBattle,
    AvatarBattleCar,
    Return,
    View,
    RankTA,
    RankCompetition,
    RankVsOversea,
    Tamvale,
    Player,
};

}  // namespace velmor
