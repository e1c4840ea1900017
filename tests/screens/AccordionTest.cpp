/*
 * Drives one AccordionItemView, built directly on an overlay, and checks which taps reach its
 * callback.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "screens/shell/AccordionItemView.h"
#include "tests/support/Driver.h"

namespace velmor {
namespace {

TEST(Accordion, ReportsEachChoiceOnceAndNeverTheInitialMark) {
    Driver app;
    app.Open("Garage");
    const MakerFilter maker = MCarModel::MakerFilterCarModels(RankingType::Timeattack).front();
    ASSERT_GE(maker.carModels.size(), 2u);
    const int first = maker.carModels[0].model_id;
    const int second = maker.carModels[1].model_id;

    std::vector<int> chosen;
    auto& group = Engine::Instance().SceneServices().Instantiate<AccordionItemView>(Screen::Instance().Overlay(0));
    group.Root().Set("width", 700);
    // The second model goes in as the initial mark. If the view reported it, the list after the
    // first tap would hold two ids instead of just the first.
    group.Initialize(maker, maker.carModels[1],
                     {&group, [&](const MCarModel& car) { chosen.push_back(car.model_id); }});
    EXPECT_EQ(group.SelectedChildrenId(), second);

    app.Tap("childrenItemContainer/0");
    EXPECT_EQ(chosen, std::vector{first});

    app.Tap("parentToggle");
    // Closing by the parent toggle drops the choice to -1 without a callback: the final list still
    // holds just the two tapped ids.
    EXPECT_EQ(group.SelectedChildrenId(), -1);
    app.Tap("parentToggle");
    app.Tap("childrenItemContainer/1");
    EXPECT_EQ(chosen, (std::vector{first, second}));
}

}  // namespace
}  // namespace velmor
