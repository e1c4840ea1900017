#pragma once

#include "screens/scratch/ScratchItemBoxSortView.h"
#include "screens/scratch/ScratchItemListView.h"
#include "screens/shell/VelmorSceneControllerWithPager.h"

namespace velmor {

/// What the two lists of the item box share: the stored prizes, filtered and thirty to a page. The lists replace each
/// other, and hand on the filter and the need to ask the server as targeted data. The layout is a `ScratchItemPage`.
class ScratchItemBaseView : public Paged<VelmorSceneControllerBase> {
public:
    /// The list that takes this one's place.
    Ref<Component> otherList;

protected:
    explicit ScratchItemBaseView(ScratchItemBoxViewType viewType) : viewType(viewType) { partsNumOfPage = 30; }

    // What the list that opens next does.
    static void SetReloadOnOpening(bool reload);
    static void SetSortOnOpening(ScratchSortType type);

    void OnEnable() override;
    void UpdateView() override;
    Routine ReloadData();
    void SwitchToOtherList();

    /// The prize of a row has left the box.
    virtual void Success(ScratchItemListView& view) = 0;

    std::vector<TScratchItemBox> allItems;
    std::vector<ScratchItemListView*> visibleItemViews;

private:
    void SortButtonHandler();
    void Sort(ScratchSortType type);
    void ShowFirstPage();

    Widget noDataText{this, "noDataText"};
    Button sortButton{this, "sortButton", &ScratchItemBaseView::SortButtonHandler};
    Child<ScratchItemBoxSortView> sortView{this, "sortView"};

    ScratchItemBoxViewType viewType;
    ScratchSortType sortType = ScratchSortType::All;
};

}  // namespace velmor
