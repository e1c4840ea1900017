/*
 * Sets up a row as a car model's toggle or a vote candidate's button with a picture. Both ways
 * store childrenId, by which the group identifies the row.
 */
#include "screens/shell/AccordionChildrenItemView.h"

#include "framework/config/VelmorConfig.h"

namespace velmor {

void AccordionChildrenItemView::Initialize(const MCarModel& model, Callback<bool> onToggleOnOff) {
    childrenId = model.model_id;
    const auto toggle = Root().As<Toggle>();
    toggle.SetText(model.model_name2);
    toggle.AddListener(std::move(onToggleOnOff));
}

void AccordionChildrenItemView::Initialize(const MVote& vote, Callback<> onSelected) {
    childrenId = static_cast<int>(vote.id);
    thumbnailFileName = MVote::ImageName(childrenId);
    buttonSelected = std::move(onSelected);
    const auto button = Root().As<Button>();
    button.SetText(vote.name);
    button.AddListener({this, &AccordionChildrenItemView::ButtonSelected});
    // A row that is already active will not get another OnEnable by itself, so it loads here; an
    // inactive one loads when its group opens.
    if (IsActive()) LoadThumbnail();
}

void AccordionChildrenItemView::LoadThumbnail() {
    // Car model rows stop here, as their file name stays empty.
    if (!thumbnailImage.Exists() || thumbnailFileName.isEmpty()) return;
    thumbnailImage.Load(
        ResourceManager::LoadVoteCandidateImage(thumbnailFileName, VelmorConfig::VoteThumbnailWidthSize));
}

}  // namespace velmor
