#pragma once

#include "framework/loaders/RemoteImage.h"
#include "model/master/MCarModel.h"
#include "model/master/MVote.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Toggle.h"

namespace velmor {

/// One row of an accordion group: a car model to choose, or a vote candidate to look at. It is initialised once.
class AccordionChildrenItemView : public Component {
public:
    /// For the template "AccordionModelRow". `onToggleOnOff` hears only of what the player does.
    void Initialize(const MCarModel& model, Callback<bool> onToggleOnOff);
    /// For the template "AccordionCandidateRow".
    void Initialize(const MVote& vote, Callback<> onSelected);

    int ChildrenId() const { return childrenId; }
    bool IsOn() { return Root().As<Toggle>().IsOn(); }
    void SetIsOn(bool isOn) { Root().As<Toggle>().SetIsOn(isOn); }

private:
    // Only the rows of an open group hold their picture.
    void OnEnable() override { LoadThumbnail(); }
    void OnDisable() override { thumbnailImage.Clear(); }

    void LoadThumbnail();
    /// A candidate row's tap.
    void ButtonSelected() { buttonSelected(); }

    RemoteImage thumbnailImage{this, "thumbnailImage", Presence::Optional};
    int childrenId = -1;
    QString thumbnailFileName;
    Callback<> buttonSelected;
};

}  // namespace velmor
