#pragma once

#include "platform/engine/Child.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Text.h"
#include "screens/shell/VelmorSceneLoader.h"
#include "screens/stores/MapView.h"

namespace velmor {

struct GetNearStoreListData;

/// The top page's map with the nearest store, which is asked for once, at the first position that the map reports.
class NearStoreView : public Component {
public:
    /// Opens the map and has the phone look for its position.
    void ShowMap();

    Child<MapView> mapView{this, "mapView"};

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine UpdateLocation(float latitude, float longitude);
    void UpdateNearStoreView(const GetNearStoreListData& data);

    /// Both open the check-in screen at the player's last known position.
    static void CheckInButtonHandler();
    static void ClickMapCallback() { CheckInButtonHandler(); }

    Widget welcomingToggle{this, "welcomingToggle"};
    Widget eventingToggle{this, "eventingToggle"};
    Button checkInButton{this, "checkInButton", &NearStoreView::CheckInButtonHandler};
    Button checkInButtonAlready{this, "checkInButtonAlready", &NearStoreView::CheckInButtonHandler};
    Text mileNumberToday{this, "mileNumberToday"};
    Text storeName{this, "storeName"};
};

}  // namespace velmor
