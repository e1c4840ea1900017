/*
 * Carries the widgets that repeat a reserved car's details, and turns a tap on the delete button
 * into a call of onDelete. The deletion itself is up to whoever supplies that callback.
 */
#pragma once

#include "framework/loaders/RemoteImage.h"
#include "framework/popup/PopupBase.h"
#include "model/records/TReservationCarDelete.h"
#include "platform/engine/Child.h"
#include "screens/garage/CarRankView.h"

namespace velmor {

/// Shows a reserved car once more before it is deleted.
class DeleteCarsPopup : public PopupBase<DeleteCarsPopup> {
public:
    void Initialize(const TReservationCarDelete& car, Callback<> onDelete);

private:
    // Runs the callback and nothing else: the pop-up is not closed here.
    void SelectDeleteCar() { onDelete(); }

    Text modelName{this, "modelName"};
    RemoteImage logoImage{this, "logoImage"};
    Text carName{this, "carName"};
    Child<CarRankView> rankView{this, "rankView"};
    Text power{this, "power"};
    Text title{this, "carTitle"};
    Button deleteButton{this, "deleteButton", &DeleteCarsPopup::SelectDeleteCar};
    Callback<> onDelete;
};

}  // namespace velmor
