/*
 * Fills a ranking row from one of three kinds of record. Each initializer draws the common part
 * through `DrawCar`, which also sets the place, and then the widgets of its own ranking. Those
 * extra widgets are optional in the template, so the ranking type given must fit the template in
 * use.
 */
#include "screens/ranking/rows/RankingView.h"

#include <stdexcept>

#include "model/master/MCarModel.h"
#include "model/master/MPrefectures.h"

namespace velmor {

namespace {

// Called before anything is drawn, so a wrong type throws with the row untouched.
void RequireTournament(RankingType type) {
    if (type != RankingType::Tamvale && type != RankingType::TamvaleInStore)
        throw std::invalid_argument("ranking type is tamvale only.");
}

}  // namespace

void RankingView::Initialize(RankingType type, const TRank& rank) {
    DrawCar(rank, rank.registered_area);
    // Types other than these three get only the common part from `DrawCar`.
    if (type == RankingType::Timeattack) {
        date.SetText(rank.LocalDateTime().toString("yyyy/MM/dd"));
        time.SetText(VelmorUtil::FormatTimeAttackString(rank.time));
    } else if (type == RankingType::VsOtherRegionGhostInStore) {
        numCarText.SetText(Format("{0:N0}", rank.score));
    } else if (type == RankingType::GhostCompetition) {
        DrawDistance(rank, rank.store_name);
    }
}

void RankingView::InitializeForTamvale(RankingType type, const TTamvaleRank& rank) {
    RequireTournament(type);
    DrawCar(rank, rank.registered_area);
    DrawDistance(rank, rank.store_name);
    raundPassImage.SetActive(rank.isRoundPassed);
    // A default store or a default car is each enough to hide the indicator.
    indicator.SetActive(!rank.IsDefaultStore() && !rank.IsDefaultCar());
}

// Store name and area come from the caller here, whereas the other initializers take them from the
// record.
void RankingView::InitializeForTamvaleStore(RankingType type, const TTamvaleStoreRank& rank, const QString& store,
                                            int storeArea) {
    RequireTournament(type);
    DrawCar(rank, storeArea);
    DrawDistance(rank, store);
    distanceImage.SetActive(rank.rank == 1);
    changeImage.SetActive(rank.IsChallengeMvp());
    updateImage.SetActive(rank.IsUpdateMvp());
    // True when at least one of the three images above is shown, so a car in fourth place with
    // `IsUpdateMvp` still counts as awarded. Keep this in step with their conditions.
    Root().Set("awarded", rank.rank == 1 || rank.IsChallengeMvp() || rank.IsUpdateMvp());
}

void RankingView::DrawCar(const RankEntry& rank, int area) {
    // A rank of 0 or below has no place to show and becomes "-". Rank 12 passes "12"; rank 2
    // passes "2", which gives way to the medal.
    SetRanking(rank.rank, rank.rank > 0 ? QString::number(rank.rank) : "-");
    carName.SetText(rank.name);
    prefecture.SetText(MPrefectures::PrefectureNameById(area));
    title.SetText(rank.title);
    rankView->Initialize(rank.level);
    logoImage.Load(MCarModel::GetCarModelLogo(rank.visual_model_id, rank.default_color));
    myObject.SetActive(rank.is_my_car);
}

void RankingView::DrawDistance(const RankEntry& rank, const QString& store) {
    storeName.SetText(store);
    distance.SetText(rank.DistanceText());
}

}  // namespace velmor
