/*
 * Declares the screen for cars awaiting deletion. Each deletion, single or complete, ends in
 * DeleteCar, after which the list is fetched again.
 */
#pragma once

#include "platform/engine/widgets/List.h"
#include "screens/garage/DeleteCarsPopup.h"
#include "screens/garage/ListCarItemView.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// The cars that are reserved for deletion, deleted one by one or all at once.
class DeleteCarsController : public VelmorSceneController<DeleteCarsController> {
    void Start() override;

    Routine Load();
    void UpdateView(std::vector<TReservationCarDelete> list);
    void SelectCar(const TReservationCarDelete& car);
    Routine DeleteAllCarButtonHandler();
    // False when the check fails or the lists differ; in the latter case the new list is shown.
    Task<bool> IsListUnchanged();
    Routine DeleteOneCar(quint64 carId);
    // An id of -1 deletes all reserved cars.
    Routine DeleteCar(int carId);

    Text deleteOfNumber{this, "countText"};
    List<ListCarItemView> itemContainer{this, "rows"};
    Button allDeleteButton{this, "allDeleteButton", &DeleteCarsController::DeleteAllCarButtonHandler};
    Widget noDataText{this, "noDataText"};
    Child<DeleteCarsPopup> deletePopup{this, "deletePopup"};
    // The list as last drawn, against which IsListUnchanged compares the server's.
    std::vector<TReservationCarDelete> cars;
};

}  // namespace velmor
