/*
 * Fills the burst tab from a copy of the car's detail. The copy is kept so that a later press of
 * the medal button can report its star count without being handed the car again. The star count
 * sets the button's label, its emblem picture and whether it can be pressed.
 */
#include "screens/garage/CarDetailBurstView.h"

#include "framework/text/Localize.h"
#include "model/master/MAuraMotif.h"
#include "screens/garage/DetailFormat.h"

namespace velmor {

void CarDetailBurstView::Initialize(const TCarDetail& detail) {
    car = detail;
    battleCount.SetText(FormatCount(car->PlayCount()));

    const int stars = car->BurstStarCount();
    showMedalButton.Set("value", LocalizeFormat("car_detail_shot_down_count", stars));
    SetShutdownImage(stars);

    tripleStarMedals.SetText(FormatCount(car->BurstTripleStarMedals()));
    doubleStarMedals.SetText(FormatCount(car->BurstDoubleStarMedals()));
    singleStarMedals.SetText(FormatCount(car->BurstSingleStarMedals()));
    plainMedals.SetText(FormatCount(car->BurstPlainMedals()));
    ShowStarMedal(car->burst_star_medals);
    ShowAuraMotif(car->burst_aura_motif);
    ShowMedalButtonInteractable(stars);
}

void CarDetailBurstView::SelectAchievement() {
    // A press before the first Initialize does nothing. The number reported is
    // BurstStarImageCount, while the button's label and state come from BurstStarCount.
    if (car) OnSelectAchievement(car->BurstStarImageCount());
}

// The layout draws the tiers' emblems as one picture.
void CarDetailBurstView::SetShutdownImage(int stars) {
    showMedalButton.Set("source", TierImagePath("Star", stars));
}

void CarDetailBurstView::ShowMedalButtonInteractable(int stars) {
    showMedalButton.SetInteractable(stars > 0);
}

void CarDetailBurstView::ShowStarMedal(int grade) {
    starMedalNoDataText.SetActive(grade == 0);
    // Grade 3 asks for Level03_198x48.
    starMedalImage.SetSprite(Sprite::TryLoad(Format("Textures/Grade/Level{0:D2}_198x48", grade)));
}

void CarDetailBurstView::ShowAuraMotif(int motif) {
    const Sprite sprite = Sprite::TryLoad(Format("Textures/AuraMotif/AuraMotif{0:D3}_205x205", motif));
    // The no-data text follows the id alone, while the name also needs the picture: a non-zero
    // motif whose sprite fails to load shows neither.
    auraMotifNoDataText.SetActive(motif == 0);
    auraMotifImage.SetSprite(sprite);
    auraMotifName.SetText(sprite ? MAuraMotif::GetAuraMotifName(motif) : QString());
}

}  // namespace velmor
