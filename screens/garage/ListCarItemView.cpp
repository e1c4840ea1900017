/*
 * Fills one list row from one of several record types and reports its taps to the list's owner.
 * Each initialiser keeps a copy of its record in the matching optional, has Draw fill in what all
 * rows share, and adds what its own list needs, such as a win streak, return details or a partner
 * button. The tap handlers later pass on the stored record, so a row reports nothing until it has
 * been initialised. When the photo does not arrive, the model's logo is loaded instead.
 */
#include "screens/garage/ListCarItemView.h"

#include "framework/text/Localize.h"
#include "model/master/MCarModel.h"
#include "model/master/MPrefectures.h"
#include "platform/core/Log.h"

namespace velmor {
namespace {

// Colours the streak of a car whose shield was defeated, unless its wins are also stopped:
// ShowWins then prefers the other colour.
constexpr Color loseShieldTextColor = Color::Rgb(199, 255, 22);
/// The theme's alert colour: a purer red falls short of 4.5:1 on a card.
constexpr Color loseCancelTextColor = Color::Rgb(255, 77, 94);

}  // namespace

// Works for any record type that has the same field names, with no common base. The photo's
// address is passed separately because the records hold it differently: imageUrl() on one, img_url
// on others.
template <class Car>
void ListCarItemView::Draw(const Car& car, const QString& photoUrl) {
    const int model = car.visual_model_id;
    const int color = car.default_color;
    medelNameText.SetText(MCarModel::GetModelName(model, color));
    nameText.SetText(car.name);
    rankView->Initialize(car.level);
    powerText.SetText(MCarModel::GetPowerAndCornering(model, color, car.tune_power, car.tune_handling));
    // Decided at compile time: a record type without a title member still builds, and its row's
    // title text is left untouched.
    if constexpr (requires { car.title; }) titleTextField.SetText(car.title);

    // Kept for the log line in OnDestroy.
    imageUrl = photoUrl;
    // The two numbers are captured by value because the answer may come after this call has
    // returned, when the reference to car may no longer be valid.
    carImage.Load(photoUrl, {this, [this, model, color](bool arrived) {
                                 if (!arrived) ShowLogo(model, color);
                             }});
}

void ListCarItemView::InitializeForGarageTop(const TCar& car) {
    carItem = car;
    MakeRowTappable();
    Draw(car, car.imageUrl());
    ShowWins(car);
}

void ListCarItemView::InitializeForFriendGarage(const TCar& car) {
    carItem = car;
    Draw(car, car.imageUrl());
    MakePhotoTappable();
}

void ListCarItemView::InitializeForTicketBox(const TCar& car) {
    carItem = car;
    // A renamed car gets the notice instead of the tap handler, so it is listed but cannot be
    // chosen.
    if (car.is_renamed)
        unAvailable->Find<Text>("unAvailableText").SetText(Localize("unavailable_name_change"));
    else
        MakeRowTappable();
    Draw(car, car.imageUrl());
    consecutiveWins.SetText(LocalizeFormat("consecutive_wins_now", car.ConsecutiveWins()));
}

void ListCarItemView::InitializeForReturn(const CarDetailReturnData& car) {
    returnItem = car;
    Draw(car, car.img_url);
    returnInfo->Find<Text>("lastPlayedAtTime").SetText(car.LastPlayedAtTime().toString("yyyy/MM/dd HH:mm"));
    returnInfo->Find<Text>("prefecture").SetText(MPrefectures::PrefectureNameById(car.basic_region_id));
    // Padded to two digits, so 3 returns read "03".
    returnInfo->Find<Text>("returnCount").SetText(Format("{0:D2}", car.number_of_returns));
    MakePhotoTappable();
}

void ListCarItemView::InitializeForDeleteCar(const TReservationCarDelete& car) {
    deleteCarItem = car;
    MakeRowTappable();
    Draw(car, {});
    consecutiveWins.SetText(LocalizeFormat("consecutive_wins_now", car.ConsecutiveWins()));
}

void ListCarItemView::InitializeForAvaterBattleCar(const TAvatarBattlePartner& car) {
    partnerCarItem = car;
    Draw(car, car.img_url);
    MakePhotoTappable();
    registerButton->SetText(Localize("partner_release"));
    registerButton->AddListener({this, &ListCarItemView::AvaterBattleReleaseCarButtonHandler});
}

void ListCarItemView::InitializeForAvaterBattleCar(const TCar& car) {
    // This also stores carItem, which the register button's handler needs later.
    InitializeForFriendGarage(car);
    const bool isPartner = TAvatarBattlePartner::IsAvatarBattlePartner(static_cast<int>(car.id));
    registerButton->SetText(Localize(isPartner ? "partner_registered" : "register"));
    // A car that is already a partner keeps its button, but as a disabled label with its own
    // sprite, so it cannot be registered twice from here.
    registerButton->SetInteractable(!isPartner);
    if (isPartner)
        registerButton->Find<Image>("registerButtonImage")
            .SetSprite(Sprite::Load("Textures/AvatarBattle/Button_128x62"));
    registerButton->AddListener({this, &ListCarItemView::AvaterBattleRegisterCarButtonHandler});
}

void ListCarItemView::OnSelect() {
    // A callback counts only together with its record, and at most one of the two is called. A row
    // with neither pair complete ignores the tap.
    if (OnSelectedWithCar && carItem)
        OnSelectedWithCar(*carItem);
    else if (OnSelectedWithDeleteCar && deleteCarItem)
        OnSelectedWithDeleteCar(*deleteCarItem);
}

void ListCarItemView::CarImageButtonHandler() {
    if (OnCarImageSelectedWithCar && carItem) OnCarImageSelectedWithCar(*carItem);
    if (OnCarImageSelectedWithReturn && returnItem) OnCarImageSelectedWithReturn(*returnItem);
    if (OnCarImageSelectedWithAvatarBattlePartnerCar && partnerCarItem)
        OnCarImageSelectedWithAvatarBattlePartnerCar(*partnerCarItem);
}

void ListCarItemView::AvaterBattleRegisterCarButtonHandler() {
    if (carItem) OnRegisterPartner(*carItem);
}

void ListCarItemView::AvaterBattleReleaseCarButtonHandler() {
    if (partnerCarItem) OnReleasePartner(*partnerCarItem);
}

void ListCarItemView::OnDestroy() {
    // A load that has ended needs neither the cancel nor the log entry.
    if (!carImage.IsLoading()) return;
    Log::Info(">>> cancel image load. [url: {0}]", imageUrl);
    carImage.Cancel();
}

void ListCarItemView::ShowLogo(int visualModelId, int defaultColor) {
    logoImage.Load(MCarModel::GetCarModelLogo(visualModelId, defaultColor));
}

// The badge and the text rank the two conditions differently. A car that is both stopped and
// shield-defeated shows the shield badge, while its text gives the previous streak in
// loseCancelTextColor. With neither condition, the current streak keeps the text's own colour and
// no badge is switched on.
void ListCarItemView::ShowWins(const TCar& car) {
    const bool isStopped = car.IsStopingWins();
    if (car.is_defeated_shield)
        badgeShield->SetActive(true);
    else if (isStopped)
        badgeStop->SetActive(true);
    consecutiveWins.SetText(isStopped ? LocalizeFormat("consecutive_wins", car.PreviousConsecutiveWins())
                                      : LocalizeFormat("consecutive_wins_now", car.ConsecutiveWins()));
    if (isStopped || car.is_defeated_shield)
        consecutiveWins.SetColor(isStopped ? loseCancelTextColor : loseShieldTextColor);
}

// Called before the texts are set: the arrow that it shows narrows them, and each is then laid out once.
void ListCarItemView::MakeRowTappable() {
    rowButton.SetInteractable(true);
    rowButton.AddListener({this, &ListCarItemView::OnSelect});
}

void ListCarItemView::MakePhotoTappable() {
    carImageButton->AddListener({this, &ListCarItemView::CarImageButtonHandler});
}

}  // namespace velmor
