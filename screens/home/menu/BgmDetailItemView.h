#pragma once

#include "framework/text/Localize.h"
#include "model/UserBasic.h"
#include "model/master/MBgm.h"
#include "platform/core/Log.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// One track, to audition or to use.
class BgmDetailItemView : public Component {
public:
    /// `changeBgm` says whether the chosen track has just changed; it is only logged.
    void Initialize(const MBgm& bgm, bool changeBgm, Callback<> onAudition, Callback<> onUse) {
        Log::Info("Initialize. bgm.id: {0}, changeBgm: {1}", bgm.id, changeBgm);
        const bool isInUse = UserBasic::BgmId() == bgm.id;
        bgmName.SetText(bgm.name);
        auditionButton.AddListener(std::move(onAudition));
        useButton.AddListener(std::move(onUse));
        useButton.SetInteractable(!isInUse);
        useButton.SetText(Localize(isInUse ? "bgm_button_in_use" : "bgm_button_use"));
    }

private:
    Text bgmName{this, "bgmName"};
    Button auditionButton{this, "auditionButton"};
    Button useButton{this, "useButton"};
};

}  // namespace velmor
