/*
 * Builds the rows of a group from a maker's models or a category's votes, and finds or sets the
 * marked one. Both Initialize overloads call Reset first, which titles the group and removes the
 * old rows, then add a row per entry whose callback holds its own copy of that entry.
 */
#include "screens/shell/AccordionItemView.h"

namespace velmor {

void AccordionItemView::Initialize(const MakerFilter& filter, const std::optional<MCarModel>& selectedModel,
                                   Callback<const MCarModel&> onChosen) {
    Reset(filter.maker_name, filter.carModels.size());
    for (const MCarModel& model : filter.carModels) {
        const auto report = [model, onChosen](bool isOn) {
            // The toggle also reports being switched off, which is not a choice.
            if (isOn) onChosen(model);
        };
        auto& row = childrenItemViews.Add("AccordionModelRow");
        row.Initialize(model, {this, report});
        if (selectedModel && selectedModel->model_id == model.model_id) {
            // The group must be open too, since SelectedChildrenId answers -1 for a closed one.
            parentToggle.SetIsOn(true);
            row.SetIsOn(true);
        }
    }
}

void AccordionItemView::Initialize(const CategoryFilter& filter, Callback<const MVote&> onSelected) {
    Reset(filter.category_name, filter.votes.size());
    for (const MVote& vote : filter.votes)
        childrenItemViews.Add("AccordionCandidateRow").Initialize(vote, {this, [vote, onSelected] {
                                                                             onSelected(vote);
                                                                         }});
}

int AccordionItemView::SelectedChildrenId() const {
    if (!parentToggle.IsOn()) return -1;
    for (auto* row : childrenItemViews.All())
        if (row->IsOn()) return row->ChildrenId();
    return -1;
}

void AccordionItemView::MarkChild(int childrenId) {
    // With rows 3, 5 and 8, an id of 5 marks the second and clears the others; an id not found
    // clears them all.
    for (auto* row : childrenItemViews.All()) row->SetIsOn(row->ChildrenId() == childrenId);
}

void AccordionItemView::Reset(const QString& name, size_t count) {
    parentToggle.SetText(name);
    parentToggle.Set("count", static_cast<int>(count));
    childrenItemViews.Clear();
}

}  // namespace velmor
