#pragma once

#include "platform/engine/widgets/Toggle.h"
#include "screens/ranking/RankingKeys.h"
#include "screens/ranking/RankingListView.h"
#include "screens/ranking/RankingPictureView.h"
#include "screens/ranking/RankingUpperFilterView.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// What the rankings of cars share: the header with its filter buttons, the own-car switch and the rows. A filter's
/// picker replaces the screen, which then opens anew and reads the choice from `RankingKeys`.
class RankingControllerBase : public VelmorSceneControllerBase {
public:
    /// Forgets the filters, which the back key keeps.
    void FooterBackButtonHandler() override;

protected:
    void Start() override;

    virtual void FilterEventButtonHandler();
    virtual void OnSelfToggleValuseChanged();
    virtual Routine GetRanking() { co_return; }
    virtual void ClearFilteringData();
    virtual void ShowInformation() {}

    Toggle selfToggle{this, "selfToggle", &RankingControllerBase::OnSelfToggleValuseChanged};
    Child<RankingUpperFilterView> filterView{this, "filterView", Presence::Optional};
    Child<RankingListView> listView{this, "listView"};
    Child<RankingPictureView> pictureView{this, "pictureView", Presence::Optional};

    // The filters, as a screen reads them from `RankingKeys` when it opens.
    int caurseId = 0;
    int eventId = RankingKeys::none;
    int registeredArea = RankingKeys::none;
    int makerId = RankingKeys::none;
    std::optional<MCarModel> model;
    bool isMyCar = false;
    int rankCatogoryIndex = 0;

private:
    void FilterCourceButtonHandler() { VelmorSceneLoader::LoadRankingFilterCourseScene(); }
    void FilterRankZoneButtonHandler() { VelmorSceneLoader::LoadRankingFilterRankZoneScene(); }
    void FilterPrefectureButtonHandler() { VelmorSceneLoader::LoadRankingFilterPrefectureScene(); }
    void FilterMakerAndModelButtonHandler() { VelmorSceneLoader::LoadRankingFilterMakerAndModelScene(); }

    using Self = RankingControllerBase;
    Button courseButton{this, "courseButton", &Self::FilterCourceButtonHandler, Presence::Optional};
    Button zoneButton{this, "zoneButton", &Self::FilterRankZoneButtonHandler, Presence::Optional};
    Button prefectureButton{this, "prefectureButton", &Self::FilterPrefectureButtonHandler, Presence::Optional};
    Button modelButton{this, "modelButton", &Self::FilterMakerAndModelButtonHandler, Presence::Optional};
    Button eventButton{this, "filterView.eventButton", &Self::FilterEventButtonHandler, Presence::Optional};
    Button informationButton{this, "filterView.informationButton", &Self::ShowInformation, Presence::Optional};
};

template <class T>
using RankingBaseController = SingletonBehavior<T, RankingControllerBase>;

}  // namespace velmor
