#pragma once

#include "framework/widgets/library/TitleScrollSnap.h"

namespace velmor {

/// Highlights the current title of the `TitleScrollSnap` that shares its layout: full strength and larger, the others
/// half faded.
class TitleScrollView : public Component {
public:
    /// Nothing for an index without a title.
    void UpdatePageTitle(int index, bool isAnimated);
    /// The title bar moved; follows the pager's page when that has changed.
    void OnValueChanged(float position);

    std::vector<Widget> TitleTexts() const { return titles.Content().Children(); }
    Widget TitleText(int index) const;

private:
    void Awake() override;
    void OnEnable() override;

    Widget titles;
    Ref<TitleScrollSnap> scrollSnap;
    int pageIndex = 0;
    RoutineHandle growing;
};

}  // namespace velmor
