#pragma once

#include "model/records/TCar.h"
#include "screens/shell/VelmorSceneControllerWithPager.h"

namespace velmor {

/// The player's cars, ten to a page: the stored ones at once, then the server's if they differ.
class GarageController : public VelmorSceneControllerWithPager<GarageController> {
    void Start() override;
    void UpdateView() override;

    Routine Refresh();
    void Initialize(std::vector<TCar> list);
    void SelectCar(const TCar& car);

    Button albumButton{this, "albumButton", &VelmorSceneLoader::LoadAlbumScene};
    Button rankingButton{this, "rankingButton", &VelmorSceneLoader::LoadRankingSelectScene};
    Widget noDataText{this, "noDataText"};
    std::vector<TCar> cars;
};

}  // namespace velmor
