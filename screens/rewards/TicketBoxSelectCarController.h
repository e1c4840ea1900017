#pragma once

#include "platform/engine/Child.h"
#include "screens/rewards/CarNameEditPopup.h"
#include "screens/rewards/UseCharactorTextPopup.h"
#include "screens/rewards/UseTicketConfirmationPopup.h"
#include "screens/shell/VelmorSceneControllerWithPager.h"

namespace velmor {

/// Spends a name-change ticket: the player picks one of their cars, types its new name and confirms.
class TicketBoxSelectCarController : public VelmorSceneControllerWithPager<TicketBoxSelectCarController> {
public:
    /// Tells the screen how many name-change tickets the player holds.
    static void SetTicketCount(int count);

private:
    void Start() override;
    void UpdateView() override;

    static int TicketCount();
    Routine Refresh();
    void Initialize(std::vector<TCar> list);
    void SelectCar(const TCar& car);
    void UseConfirm(const TCar& car, const QString& name);
    void UseTicket(const TCar& car, const QString& name);
    Routine Rename(quint64 carId, QString name);
    Routine RefreshQuietly();

    Widget noDataText{this, "noDataText"};
    Child<CarNameEditPopup> namePopup{this, "namePopup"};
    Child<UseCharactorTextPopup> charactersPopup{this, "charactersPopup"};
    Child<UseTicketConfirmationPopup> usePopup{this, "usePopup"};
    std::vector<TCar> cars;
    RoutineHandle renaming;
};

}  // namespace velmor
