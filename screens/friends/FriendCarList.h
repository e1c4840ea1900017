#pragma once

#include "model/records/TCar.h"
#include "platform/engine/Child.h"
#include "screens/garage/ListCarItemView.h"
#include "screens/shell/FullScreenImageView.h"
#include "screens/shell/VelmorSceneControllerWithPager.h"

namespace velmor {

/// Base of the screens that list a friend's cars, ten to a page. They are never stored. Its layout is a
/// `FriendCarPage`.
class FriendCarList : public Paged<VelmorSceneControllerBase> {
protected:
    void Start() override;
    /// A failure is told to the player and leaves the list as it is.
    Routine LoadCars(int friendId);
    virtual void InitializeRow(ListCarItemView& row, const TCar& car) = 0;

private:
    void UpdateView() override;
    void ShowFullScreenImage(const TCar& car);

    Child<FullScreenImageView> fullScreenImage{this, "fullScreenImage"};
    Widget noDataText{this, "noDataText"};
    std::vector<TCar> cars;
};

}  // namespace velmor
