#pragma once

#include <span>

#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/List.h"
#include "platform/engine/widgets/Text.h"
#include "screens/shell/SceneData.h"

namespace velmor {

/// A long list shown one page at a time, added to a screen or view `Base`. The layout has a `ScrollList` "rows", a
/// `Pager` "pager" and, if it shows the number of items, a label "countText".
template <class Base>
class Paged : public Base {
public:
    /// Has the next start of this scene come back to the same page and position.
    void SaveScrollPosition() {
        SceneData::SetData(CurrentPageNumKey(), currentPageNum);
        SceneData::SetData(CurrentScrollPositionKey(), itemContainer.ScrollPosition());
    }

    virtual void PrevButtonHandler() { TurnTo(currentPageNum - 1); }
    virtual void NextButtonHandler() { TurnTo(currentPageNum + 1); }

protected:
    void Start() override {
        Base::Start();
        LoadScrollPosition();
    }

    void LateUpdate() override {
        if (savedPosition > 0 && !itemContainer.Empty())
            itemContainer.SetScrollPosition(std::exchange(savedPosition, 0));
    }

    /// Keeps at least one page.
    void AllPageNum(int count) { allPageNum = std::max(1, count); }

    /// Counts the pages. It does not redraw.
    virtual void SetupPager(size_t itemCount) {
        AllPageNum((static_cast<int>(itemCount) - 1) / partsNumOfPage + 1);
        numberOfImageCount.SetText(Format("{0:D2}", itemCount));
    }

    /// Empties the list and draws the counter. An override calls this first and then adds the rows of `CurrentPage`.
    virtual void UpdateView() {
        itemContainer.Clear();
        currentPageNum = std::clamp(currentPageNum, 1, allPageNum);
        ConfiguePrevNextButton();
    }

    /// The share of `items` that the current page shows.
    template <class Items>
    auto CurrentPage(const Items& items) const {
        const std::span all(items.begin(), items.end());
        const auto rest = all.subspan(std::min<size_t>(all.size(), size_t{1} * (currentPageNum - 1) * partsNumOfPage));
        return rest.first(std::min<size_t>(rest.size(), partsNumOfPage));
    }

    List<> itemContainer{this, "rows"};
    /// Counted from 1.
    int currentPageNum = 1;
    int partsNumOfPage = 6;

private:
    QString CurrentPageNumKey() const { return Format("current_page_num_key_{0}", this->SceneName()); }
    QString CurrentScrollPositionKey() const { return Format("current_scroll_position_key_{0}", this->SceneName()); }

    void ConfiguePrevNextButton() {
        currentPageText.SetText(QString::number(currentPageNum));
        allPageText.SetText(QString::number(allPageNum));
        prevButton.SetInteractable(currentPageNum > 1);
        nextButton.SetInteractable(currentPageNum < allPageNum);
    }

    void LoadScrollPosition() {
        currentPageNum = SceneData::GetData(CurrentPageNumKey(), 1);
        savedPosition = SceneData::GetData(CurrentScrollPositionKey(), 0.f);
        SceneData::DeleteData(CurrentPageNumKey());
        SceneData::DeleteData(CurrentScrollPositionKey());
    }

    void TurnTo(int page) {
        itemContainer.ScrollToTop();
        currentPageNum = std::clamp(page, 1, allPageNum);
        UpdateView();
    }

    Button prevButton{this, "pager.prevButton", &Paged::PrevButtonHandler};
    Button nextButton{this, "pager.nextButton", &Paged::NextButtonHandler};
    Text currentPageText{this, "pager.currentPageText"};
    Text allPageText{this, "pager.allPageText"};
    Text numberOfImageCount{this, "countText", Presence::Optional};
    int allPageNum = 1;
    /// Applied once there are rows to scroll.
    float savedPosition = 0;
};

}  // namespace velmor
