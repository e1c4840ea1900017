#pragma once

#include "framework/loaders/RemoteImage.h"
#include "model/records/TCarDetail.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// The car detail's tab of avatar battles: trophies, wins and the stamp.
class CarDetailAvatarView : public Component {
public:
    void Initialize(const TCarDetail& car);

private:
    void LoadStampImage(int stampId);

    Text avatarCount{this, "avatarCount"};
    Text dressUpLevel{this, "dressUpLevel"};
    Text totalWin{this, "totalWin"};
    RemoteImage stampImage{this, "stampImage"};
    Widget recentButton{this, "recentButton"};
    Widget returnButton{this, "returnButton"};
    Widget showTrophyButton{this, "showTrophyButton"};
};

}  // namespace velmor
