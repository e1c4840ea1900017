#pragma once

#include "model/records/TCarDetail.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// The car detail's tab of burst battles: stars, medals and the aura.
class CarDetailBurstView : public Component {
public:
    void Initialize(const TCarDetail& car);

private:
    void ShowStarMedal(int grade);
    void ShowAuraMotif(int motif);

    Text battleCount{this, "battleCount"};
    Widget showMedalButton{this, "showMedalButton"};
    Text tripleStarMedals{this, "tripleStarMedals"};
    Text doubleStarMedals{this, "doubleStarMedals"};
    Text singleStarMedals{this, "singleStarMedals"};
    Text plainMedals{this, "plainMedals"};
    Image starMedalImage{this, "starMedalImage"};
    Widget starMedalNoDataText{this, "starMedalNoDataText"};
    Image auraMotifImage{this, "auraMotifImage"};
    Text auraMotifName{this, "auraMotifName"};
    Widget auraMotifNoDataText{this, "auraMotifNoDataText"};
};

}  // namespace velmor
