/*
 * Fills one reusable pop-up from four kinds of record. The overloads all pass through `Draw`,
 * which sets the common fields, hides the tournament part and decides which buttons appear. What
 * differs by kind is applied after it, since `Draw` would overwrite it. The button handlers then
 * call the stored actions.
 */
#include "screens/garage/AlbumDetailPopup.h"

#include "framework/text/Localize.h"
#include "model/master/MCarModel.h"
#include "screens/garage/DetailFormat.h"

namespace velmor {
namespace {

constexpr int PictureWidth = 676;

QString Times(int count) {
    return QString::number(count) + Localize("ranking_tamvale_unit_times");
}

/// Fills a `TournamentResult`.
void ShowResult(const Text& tile, const QString& value, const QString& rank, int numberOfPeople, bool isMvp) {
    tile.SetText(value);
    tile.Find<Text>("rank").SetText(rank + Localize("ranking_tamvale_unit_rank"));
    tile.Find<Text>("numberOfPeoples")
        .SetText(Format("({0})", LocalizeFormat("ranking_tamvale_unit_allPeoples", numberOfPeople)));
    tile.Find("mvpImage").SetActive(isMvp);
}

}  // namespace

template <class Record>
void AlbumDetailPopup::Draw(const Record& record, const QString& name, Actions newActions) {
    // An empty URL also disables the full-screen button below.
    const QString url = record.GetImageUrl(PictureWidth);
    image.Load(url);
    logoImage.Load(MCarModel::GetCarModelLogo(record.visual_model_id, record.default_color));
    modelName.SetText(MCarModel::GetModelName(record.visual_model_id, record.default_color));
    carName.SetText(name);
    playTime.SetText(FormatDetailTime(record.LocalDateTime()));
    // The pop-up is reused, so results from an earlier tournament entry must be hidden; the
    // tournament overload shows them again.
    tournament.SetActive(false);

    actions = std::move(newActions);
    fullScreenButton.SetInteractable(!url.isEmpty());
    // An empty callback converts to false. Hiding its button keeps the handler from calling an
    // action that was not given.
    saveButton.SetActive(static_cast<bool>(actions.save));
    shareButton.SetActive(static_cast<bool>(actions.share));
    setGarageButton.SetActive(static_cast<bool>(actions.setGarageImage));
}

void AlbumDetailPopup::DrawRankEntry(const RankEntry& rank, Callback<> onFullScreen) {
    Draw(rank, rank.name, {.fullScreen = std::move(onFullScreen)});
    // Without a date, a dash replaces the time that `Draw` has just set.
    if (rank.date <= 0) playTime.SetText("-");
}

void AlbumDetailPopup::Initialize(const TAlbum& album, Actions albumActions) {
    Draw(album, album.carName(), std::move(albumActions));
}

void AlbumDetailPopup::Initialize(const TRank& rank, Callback<> onFullScreen) {
    DrawRankEntry(rank, std::move(onFullScreen));
}

void AlbumDetailPopup::Initialize(const TTamvaleStoreRank& rank, int numberOfPeople, Callback<> onFullScreen) {
    DrawRankEntry(rank, std::move(onFullScreen));
    tournament.SetActive(true);
    // A distance rank of 0 shows as a dash before the rank unit, and rank 1 gets the MVP picture.
    // The other two results take their MVP flag from the record.
    ShowResult(distance, rank.DistanceText(), rank.rank > 0 ? QString::number(rank.rank) : "-", numberOfPeople,
               rank.rank == 1);
    ShowResult(challenge, Times(rank.challengeCount), QString::number(rank.challengeRank), numberOfPeople,
               rank.IsChallengeMvp());
    ShowResult(update, Times(rank.updateCount), QString::number(rank.updateRank), numberOfPeople, rank.IsUpdateMvp());
}

void AlbumDetailPopup::Initialize(const Player& player, Callback<> onFullScreen) {
    Draw(player, player.car_name, {.fullScreen = std::move(onFullScreen)});
}

}  // namespace velmor
