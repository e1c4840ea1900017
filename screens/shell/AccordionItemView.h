#pragma once

#include "platform/engine/widgets/List.h"
#include "screens/shell/AccordionChildrenItemView.h"

namespace velmor {

/// A named group of rows that opens and closes: a maker with its models, or a category with its vote candidates.
class AccordionItemView : public Component {
public:
    /// The group of `selectedModel` starts open with that row marked, which is not reported as a choice.
    void Initialize(const MakerFilter& filter, const std::optional<MCarModel>& selectedModel,
                    Callback<const MCarModel&> onChosen);
    void Initialize(const CategoryFilter& filter, Callback<const MVote&> onSelected);

    /// The id of the marked row; -1 when there is none or the group is closed.
    int SelectedChildrenId() const;
    /// Marks the row of that id, if it is in this group, and no other.
    void MarkChild(int childrenId);

private:
    void Reset(const QString& name, size_t count);

    Toggle parentToggle{this, "parentToggle"};
    List<AccordionChildrenItemView> childrenItemViews{this, "childrenItemContainer"};
};

}  // namespace velmor
