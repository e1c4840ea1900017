#pragma once

#include <optional>

#include "model/records/TCarDetail.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// The car detail's tab of burst battles: stars, medals and the aura.
class CarDetailBurstView : public Component {
public:
    void Initialize(const TCarDetail& car);

    /// The medal button: learns the number of stars to draw.
    Callback<int> OnSelectAchievement;

private:
    void SelectAchievement();
    void SetShutdownImage(int stars);
    void ShowMedalButtonInteractable(int stars);
    void ShowStarMedal(int grade);
    void ShowAuraMotif(int motif);

    Text battleCount{this, "battleCount"};
    Button showMedalButton{this, "showMedalButton", &CarDetailBurstView::SelectAchievement};
    Text tripleStarMedals{this, "tripleStarMedals"};
    Text doubleStarMedals{this, "doubleStarMedals"};
    Text singleStarMedals{this, "singleStarMedals"};
    Text plainMedals{this, "plainMedals"};
    Image starMedalImage{this, "starMedalImage"};
    Widget starMedalNoDataText{this, "starMedalNoDataText"};
    Image auraMotifImage{this, "auraMotifImage"};
    Text auraMotifName{this, "auraMotifName"};
    Widget auraMotifNoDataText{this, "auraMotifNoDataText"};
    std::optional<TCarDetail> car;
};

}  // namespace velmor
