/*
 * Draws the stored prizes as filtered, paged rows and refreshes them from the server. OnEnable
 * reads the filter and the reload wish from targeted data, so both must be set before a list is
 * activated. Every change of filter, page or data ends in UpdateView, which builds the rows anew.
 */
#include "screens/scratch/ScratchItemBaseView.h"

#include "screens/scratch/ScratchManager.h"
#include "server/Api.h"
#include "server/commands/GetScratchItemBoxApi.h"

namespace velmor {

namespace {

constexpr const char* ReloadKey = "scratch_item_reload_data";
constexpr const char* SortKey = "scratch_sort_type";

}  // namespace

void ScratchItemBaseView::SetReloadOnOpening(bool reload) {
    SetTargetedData("Scratch", ReloadKey, reload);
}

void ScratchItemBaseView::SetSortOnOpening(ScratchSortType type) {
    SetTargetedData("Scratch", SortKey, type);
}

void ScratchItemBaseView::OnEnable() {
    // With nothing stored yet, the list opens unfiltered and asks the server.
    sortType = GetTargetedData(SortKey, ScratchSortType::All);
    allItems = TScratchItemBox::GetAllItems();
    ShowFirstPage();
    // The stored prizes are already drawn, so they can be seen before the answer comes.
    if (GetTargetedData(ReloadKey, true)) Run(ReloadData());
}

Routine ScratchItemBaseView::ReloadData() {
    const auto response = co_await Api::CallWithLoading(GetScratchItemBoxApi{});
    // If the request fails, the prizes held so far are kept and drawn again.
    if (ValidateApiResponse(response)) allItems = TScratchItemBox::GetAllItems();
    UpdateView();
}

void ScratchItemBaseView::UpdateView() {
    const std::vector<TScratchItemBox> items = TScratchItemBox::FindBySortType(allItems, sortType);
    // The pager counts the filtered prizes, not all of them: 65 matches need three pages of
    // thirty. It must know this before CurrentPage cuts out its part.
    SetupPager(items.size());
    Paged::UpdateView();
    Log::Info("update scratch item box. sortTyep: {0}", sortType);
    sortButton.SetText(ScratchManager::GetSortTypeName(sortType));

    // Pointers to the previous rows must not outlive them.
    visibleItemViews.clear();
    for (const TScratchItemBox& item : CurrentPage(items)) {
        if (item.category_id == ScratcCategory::CarParts) continue;
        auto& row = itemContainer.Add<ScratchItemListView>();
        // The flag is ignored: a prize handled here and one already gone both count as having left
        // the box.
        row.Initialize(item, sortType, viewType, {this, [this, &row] { Success(row); }});
        visibleItemViews.push_back(&row);
    }
    noDataText.SetActive(items.empty());
}

void ScratchItemBaseView::SwitchToOtherList() {
    SetActive(false);
    otherList->SetActive(true);
}

void ScratchItemBaseView::SortButtonHandler() {
    sortView->Show();
    sortView->Initialize(sortType, {this, &ScratchItemBaseView::Sort});
}

void ScratchItemBaseView::Sort(ScratchSortType type) {
    sortType = type;
    // Stored as well, so that the other list opens with the same filter.
    SetSortOnOpening(type);
    ShowFirstPage();
    sortView->Close();
}

void ScratchItemBaseView::ShowFirstPage() {
    // A shorter selection may not reach the page that was open.
    currentPageNum = 1;
    itemContainer.ScrollToTop();
    UpdateView();
}

}  // namespace velmor
