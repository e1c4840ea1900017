#pragma once

#include "platform/engine/Child.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"
#include "screens/shell/VelmorSceneController.h"
#include "screens/stores/MapView.h"

namespace velmor {

/// One store, centred and pinned on the map. Its `StoresInfo` is the targeted data "storeDetail_store".
class StoreDetailController : public VelmorSceneController<StoreDetailController> {
    void Start() override;
    Routine Show(StoresInfo store);

    Text nameTextField{this, "nameTextField"};
    Text mileTextField{this, "mileTextField"};
    Text addressTextField{this, "addressTextField"};
    Text distanceTextField{this, "distanceTextField"};
    Widget isEventing{this, "isEventing"};
    Widget isWelcomingInvitation{this, "isWelcomingInvitation"};
    Image hotIcon{this, "hotIcon"};
    Child<MapView> mapView{this, "mapView"};
};

}  // namespace velmor
