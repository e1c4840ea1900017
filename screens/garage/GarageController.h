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
    void AlbumButtonHandler();
    void RankingButtonHandler();

    Button albumButton{this, "albumButton", &GarageController::AlbumButtonHandler};
    Button rankingButton{this, "rankingButton", &GarageController::RankingButtonHandler};
    Widget noDataText{this, "noDataText"};
    std::vector<TCar> cars;
};

}  // namespace velmor
