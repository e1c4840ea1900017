#pragma once

#include "screens/ranking/RankingBaseController.h"
#include "server/commands/GetTamvaleUserInfoApi.h"

namespace velmor {

/// What the two rankings of the store tournament share: settling the event, the round and the player's entry before
/// the rows are asked for. Their switches narrow the rows without another request.
class RankingTamvaleControllerBase : public RankingControllerBase {
protected:
    /// Starts loading, so a screen reads what it needs for that first.
    void Start() override;
    void FilterEventButtonHandler() override { VelmorSceneLoader::LoadRankingFilterTamvaleEventScene(); }
    void OnSelfToggleValuseChanged() override;
    void ClearFilteringData() override;
    void ShowInformation() override;

    /// Reads what the screen opens with from `RankingKeys`.
    virtual void LoadFilteringData();
    /// Runs once the members below are set, and only when the player has a ranking to see in that round.
    virtual Routine GetTamvaleRanking() = 0;
    virtual void UpdateView() = 0;
    /// The picker has closed on a choice.
    virtual void SelectedFilterCallback(bool isChanged) = 0;

    /// Says why there are no rows: for the player's entry in the round shown, once that is known.
    void ShowNodataText();
    /// The car whose in-store ranking a tester asks for, or -1 for the player's own.
    int DebugCarId();
    /// Any id of 0 or below is none.
    void DebugCarId(int carId);

    std::optional<TTamvaleSchedule> schedule;
    GetTamvaleUserInfoData userInfo;
    TamvaleRound round = TamvaleRound::FirstRound;

private:
    Routine InitialView();
    Task<bool> GetAllRankingInfo();

    /// 0 until read.
    int _debugId = 0;
    int initialEvent = RankingKeys::none;
    std::optional<TamvaleRound> initialRound;
    std::optional<GetTamvaleUserInfoData> initialUserInfo;
};

template <class T>
using RankingTamvaleBaseController = SingletonBehavior<T, RankingTamvaleControllerBase>;

}  // namespace velmor
