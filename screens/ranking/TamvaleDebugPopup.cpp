/*
 * Shows the car id in force, lets the tester choose no car or type an id, and passes the choice to
 * `onOk`. `Initialize` has to come first, since it supplies that callback. OK closes the popup
 * only on a usable choice; otherwise an alert appears and it stays open.
 */
#include "screens/ranking/TamvaleDebugPopup.h"

#include "framework/popup/TextPopup.h"
#include "framework/text/Localize.h"

namespace velmor {

void TamvaleDebugPopup::Initialize(int carId, Callback<int> onOk) {
    const bool hasCar = carId > 0;
    const QString id = hasCar ? QString::number(carId) : QString();
    description.SetText(Format(
        "デバッグ用の機能です。\n\nランキングを確認したい車を\n設定してください。\n\n現在設定中の車は\n{0}\nです。",
        hasCar ? id : " - "));
    carIdInputField.SetText(id);
    choices.SetIndex(hasCar ? TypedCar : NoCar);
    okButtonAction = std::move(onOk);
}

void TamvaleDebugPopup::OkButtonHandler() {
    if (const auto carId = ChosenCarId()) {
        okButtonAction(*carId);
        Close();
    } else if (carIdInputField.GetText().isEmpty()) {
        TextPopup::Alert("車IDを入力してください。");
    } else {
        TextPopup::Alert(Localize("ranking_debug_not_a_number"));
    }
}

// Typing "123" gives 123 and "12a" gives nothing; "-5" passes as a number, which the callback
// takes as no car.
std::optional<int> TamvaleDebugPopup::ChosenCarId() const {
    if (choices.Index() == NoCar) return 0;
    bool isNumber = false;
    const int carId = carIdInputField.GetText().toInt(&isNumber);
    return isNumber ? std::optional(carId) : std::nullopt;
}

}  // namespace velmor
