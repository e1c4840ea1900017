/*
 * Binds the table of chances to its layout: one row for each of six kinds of prize, a notice for
 * when there is no lottery, and a close button. OnEnable draws and starts Refresh, which ends in a
 * second UpdateView.
 */
#pragma once

#include "platform/engine/Child.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/ScrollView.h"
#include "screens/scratch/ScratchRewardListView.h"

namespace velmor {

/// The chances of the current lottery: the stored ones at once, then the server's.
class ScratchRewardView : public Component {
    void OnEnable() override;

    Routine Refresh();
    void UpdateView();

    // Closing only deactivates the view, so opening it again goes through OnEnable and refreshes
    // the chances.
    Button closeButton{this, "closeButton", [this] { SetActive(false); }};
    ScrollView scrollContent{this, "scrollContent"};
    // UpdateView shows either this or scrollContent, never both.
    Widget noDataText{this, "noDataText"};
    Child<ScratchRewardListView> carRewardListView{this, "carRewardListView"};
    Child<ScratchRewardListView> titleRewardListView{this, "titleRewardListView"};
    Child<ScratchRewardListView> nameplateRewardListView{this, "nameplateRewardListView"};
    Child<ScratchRewardListView> materRewardListView{this, "materRewardListView"};
    Child<ScratchRewardListView> stampRewardListView{this, "stampRewardListView"};
    Child<ScratchRewardListView> carPartsRewardListView{this, "carPartsRewardListView"};
};

}  // namespace velmor
