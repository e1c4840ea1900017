#pragma once

#include <optional>

#include "framework/loaders/RemoteImage.h"
#include "model/records/CarDetailReturnData.h"
#include "model/records/TAvatarBattlePartner.h"
#include "model/records/TReservationCarDelete.h"
#include "platform/engine/Child.h"
#include "platform/engine/LazyWidget.h"
#include "platform/engine/widgets/Button.h"
#include "screens/garage/CarRankView.h"

namespace velmor {

/// One row of any list of cars. A row of the player's own is tapped as a whole, and any other on its photo. Each row
/// is initialised once.
class ListCarItemView : public Component {
public:
    void InitializeForGarageTop(const TCar& car);
    void InitializeForFriendGarage(const TCar& car);
    void InitializeForTicketBox(const TCar& car);
    void InitializeForReturn(const CarDetailReturnData& car);
    void InitializeForDeleteCar(const TReservationCarDelete& car);
    /// A registered partner, with the button that releases it.
    void InitializeForAvaterBattleCar(const TAvatarBattlePartner& car);
    /// A friend's car, with the button that registers it.
    void InitializeForAvaterBattleCar(const TCar& car);

    Callback<const TCar&> OnSelectedWithCar;
    Callback<const TReservationCarDelete&> OnSelectedWithDeleteCar;
    Callback<const TCar&> OnCarImageSelectedWithCar;
    Callback<const CarDetailReturnData&> OnCarImageSelectedWithReturn;
    Callback<const TAvatarBattlePartner&> OnCarImageSelectedWithAvatarBattlePartnerCar;
    Callback<const TCar&> OnRegisterPartner;
    Callback<const TAvatarBattlePartner&> OnReleasePartner;

private:
    /// A tap on a row of the player's own.
    void OnSelect();
    /// A tap on the photo of any other row: each callback that is set learns of its record.
    void CarImageButtonHandler();
    void AvaterBattleRegisterCarButtonHandler();
    void AvaterBattleReleaseCarButtonHandler();
    /// A photo still on its way is given up, since the row that would show it is gone.
    void OnDestroy() override;
    template <class Car>
    void Draw(const Car& car, const QString& photoUrl);
    void ShowLogo(int visualModelId, int defaultColor);
    void ShowWins(const TCar& car);
    void MakeRowTappable();
    void MakePhotoTappable();

    Button rowButton{this, "rowButton"};
    LazyWidget<Button> carImageButton{this, "carImageButtonLoader"};
    LazyWidget<Button> registerButton{this, "registerButtonLoader"};
    RemoteImage carImage{this, "carImage"};
    RemoteImage logoImage{this, "logoImage"};
    Child<CarRankView> rankView{this, "rankView"};
    Text medelNameText{this, "medelNameText"};
    Text nameText{this, "nameText"};
    Text powerText{this, "powerText"};
    Text titleTextField{this, "titleTextField"};
    Text consecutiveWins{this, "consecutiveWins"};
    LazyWidget<Widget> badgeStop{this, "badgeStopLoader"};
    LazyWidget<Widget> badgeShield{this, "badgeShieldLoader"};
    LazyWidget<Widget> returnInfo{this, "returnInfoLoader"};
    LazyWidget<Widget> unAvailable{this, "unAvailableLoader"};
    QString imageUrl;

    // The record shown: only the one of the initialiser used is set.
    std::optional<TCar> carItem;
    std::optional<CarDetailReturnData> returnItem;
    std::optional<TReservationCarDelete> deleteCarItem;
    std::optional<TAvatarBattlePartner> partnerCarItem;
};

}  // namespace velmor
