/*
 * Fills the table of chances twice whenever the view is enabled: at once from the stored MScratch,
 * then again after the request returns. UpdateView reads MScratch::GetFirst both times and is not
 * handed the response, so new rates appear only if they are stored by then.
 */
#include "screens/scratch/ScratchRewardView.h"

#include "framework/overlay/LoadingView.h"
#include "model/master/MScratchItem.h"
#include "screens/shell/ResponseChecks.h"
#include "server/Api.h"
#include "server/commands/GetMstScratchApi.h"

namespace velmor {

void ScratchRewardView::OnEnable() {
    scrollContent.ScrollToTop();
    UpdateView();
    Run(Refresh());
}

Routine ScratchRewardView::Refresh() {
    LoadingView::Scope overlay;
    // With a stored lottery on screen the refresh runs unnoticed; the overlay is only for an empty
    // view.
    if (!MScratch::GetFirst()) overlay = LoadingView::Instance().ShowScoped();
    const auto response = co_await Api::Call(GetMstScratchApi{});
    // Assigning an empty scope lets go of the overlay before the response is checked and drawn.
    overlay = {};
    ValidateApiResponse(response);
    UpdateView();
}

void ScratchRewardView::UpdateView() {
    const auto scratch = MScratch::GetFirst();
    scrollContent.SetActive(scratch.has_value());
    noDataText.SetActive(!scratch);
    if (!scratch) return;

    const auto car = MScratchItem::GetScratchItemById(ScratcCategory::Car, scratch->car_item_id);
    // A car missing from the master data leaves the name empty, but its rate is still shown.
    carRewardListView->Initialize(scratch->car_rate, car ? car->name : QString());
    titleRewardListView->Initialize(scratch->title_rate);
    nameplateRewardListView->Initialize(scratch->nameplate_rate);
    materRewardListView->Initialize(scratch->meter_rate);
    stampRewardListView->Initialize(scratch->stamp_rate);
    carPartsRewardListView->Initialize(scratch->carparts_rate);
}

}  // namespace velmor
