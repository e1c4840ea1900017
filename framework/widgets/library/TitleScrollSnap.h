#pragma once

#include "framework/widgets/ScrollSnap.h"

namespace velmor {

class TitleScrollView;

/// The bar of page titles over a content pager, which drives it (`ContentsScrollSnap`). Titles are 250 wide with
/// three in view. The focus bar under the current title rests on the left for the first page and on the right for
/// the last; for the pages between it stays in the middle and the titles scroll instead.
class TitleScrollSnap : public ScrollSnap {
public:
    static constexpr float TitleWidth = 250;
    static constexpr float focusBarMargin = 40;

    int titlePageIndex() const { return pageIndex; }

    /// Drags that reach the title bar itself only move its titles; the focus bar follows the content pager's drags.
    void Receive(Stage stage, PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& /*data*/) override {}
    void OnBeginDrag(PointerEventData& data) override { SetEnableDisableOfScroll(data); }
    /// The content pager's drag: the titles follow, and so does the focus bar next to an end.
    void OnDrag(PointerEventData& data) override;
    /// Decides on the title page once for each drag, which may arrive twice.
    void OnEndDrag(PointerEventData& data) override;

    /// Moves the page by `direction`, within the titles. Nothing here needs it.
    void SetPageIndexForScrollDirection(int direction) {
        pageIndex = std::clamp(pageIndex + direction, 0, pageMaxIndex);
    }
    static int GetDirection(const PointerEventData& data) { return IsMovingLeft(data) ? 1 : -1; }

private:
    friend class TitleScrollView;

    void Awake() override;
    void Start() override;
    void SetEnableDisableOfScroll(const PointerEventData& data);
    void SetFocusBarPositon(const PointerEventData& data);
    void SetFocusBarBasicPosition(bool isMovingLeft);
    void SetFocusBarWidth(bool isAnimated);
    void UpdatePageTitle(bool isAnimated) const;
    void Animate(RoutineHandle& handle, float from, float to, std::function<void(float)> apply);

    Widget focusBar{this, "focusBar"};
    Ref<TitleScrollView> titleScrollView;
    int pageMaxIndex = 0;
    int pageIndex = 0;
    int scrollIndex = 0;
    double lastEventDataClickTime = -1;
    RoutineHandle barMove;
    RoutineHandle barScale;
};

}  // namespace velmor
