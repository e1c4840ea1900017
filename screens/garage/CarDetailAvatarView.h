#pragma once

#include <optional>

#include "framework/loaders/RemoteImage.h"
#include "model/records/TCarDetail.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// The car detail's tab of avatar battles: trophies, wins and the stamp.
class CarDetailAvatarView : public Component {
public:
    void Initialize(const TCarDetail& car);

    /// The trophy button: learns the number of trophies to draw.
    Callback<int> OnSelectAchievement;

private:
    void SelectAchievement();
    void SetAvatarScoreImage(int trophies);
    void ShowTrophyButtonInteractable(int trophies);
    /// The stamp is loaded only while the tab shows, so it is loaded again each time the tab is opened.
    void OnEnable() override;
    void LoadStampImage();

    Text avatarCount{this, "avatarCount"};
    Text dressUpLevel{this, "dressUpLevel"};
    Text totalWin{this, "totalWin"};
    RemoteImage stampImage{this, "stampImage"};
    Widget recentButton{this, "recentButton"};
    Widget returnButton{this, "returnButton"};
    Button showTrophyButton{this, "showTrophyButton", &CarDetailAvatarView::SelectAchievement};
    std::optional<TCarDetail> car;
};

}  // namespace velmor
