/*
 * Fills one row from a timeline entry, or blanks it when there is none. The row keeps its own copy
 * of the entry, which the tap callback and the late logo fallback both read. Widgets that the
 * layout may lack are checked with Exists before they are loaded or switched.
 */
#include "screens/home/TimelineItemView.h"

#include "framework/text/Localize.h"
#include "model/master/MCarModel.h"
#include "model/master/MUserIcon.h"

namespace velmor {

void TimelineItemView::Initialize(const std::optional<TTimeline>& entry) {
    if (!entry) return ResetView();

    timeline = *entry;
    Root().Set("own", timeline.target == TimelineTarget::Me);
    userName.SetText(timeline.user_name);
    carName.SetText(timeline.car_name);
    time.SetText(timeline.TimelineDate());
    categoryName.SetText(timeline.ItemTypeName());
    content.SetText(timeline.content);
    ShowUserIcon();
    ShowCar();
    if (albumImage.Exists()) albumImage.Load(timeline.AlbumUrl());
    if (rankView.Exists()) ShowLevel();
}

void TimelineItemView::ResetView() {
    carImage.Clear();
    logoImage.Clear();
    userIconImage.Clear();
    for (const Text* text : {&userName, &carName, &time}) text->SetText({});
    content.SetText(Localize("no_timeline_to_display"));
}

void TimelineItemView::ShowUserIcon() {
    userIconImage.SetSprite(MUserIcon::SpriteByIconId(timeline.user_icon_id));
}

void TimelineItemView::ShowCar() {
    // A row can be filled again, so the logo of the earlier entry is removed before the new
    // picture is known to arrive.
    logoImage.Clear();
    const auto fallBackToLogo = [this](bool arrived) {
        if (!arrived) logoImage.Load(MCarModel::GetCarModelLogo(timeline.visual_model_id, timeline.default_color));
    };
    carImage.Load(timeline.ImageUrl(), {this, fallBackToLogo});
}

void TimelineItemView::ShowLevel() {
    // A level above zero shows the rank badge in place of the text; at zero the text shows and the
    // badge is hidden.
    const bool isPromotion = timeline.level > 0;
    content.SetActive(!isPromotion);
    rankView->Initialize(timeline.level);
    rankView->SetActive(isPromotion);
}

}  // namespace velmor
