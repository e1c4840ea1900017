#pragma once

#include <set>

#include "platform/engine/Child.h"
#include "platform/engine/widgets/List.h"
#include "screens/scratch/ScratchGetItemPopup.h"
#include "screens/scratch/ScratchItemView.h"
#include "screens/scratch/ScratchSurfaceView.h"
#include "screens/shell/VelmorSceneLoader.h"

namespace velmor {

/// The play of one card, from the server's draw to the prize. Every card gets a view of its own.
class ScratchView : public Component {
public:
    // Seconds that the winning line stands alone, and that the animation after it lasts.
    static constexpr double ItemGlayoutAnimationTime = 2;
    static constexpr double ItemGetAnimationTime = 4;

private:
    void OnEnable() override { Run(StartScratch()); }

    Routine StartScratch();
    /// Whether the draw can be played; if not, the player is told.
    bool CheckDraw() const;
    void UpdateView();
    void ScratchedAction(int index, bool isHit);

    Routine ScratchFinish();
    Routine ShowGetAnimation();
    /// Uncovers every cell.
    void OpenScratch();
    /// Dims the cells outside the winning line.
    void OutItemEffect();
    void HiddenGetAnimation() { winAnimation.SetActive(false); }
    /// Reports the end of the card until that succeeds (true) or the player gives up.
    Task<bool> NotificationToServer();
    void ShowGetItemPopup();

    Button backButton{this, "backButton", [] { VelmorSceneLoader::LoadHistoryBackScene(); }};
    List<ScratchSurfaceView> surfaceViews{this, "surfaceViews"};
    List<ScratchItemView> itemViews{this, "itemViews"};
    Widget winAnimation{this, "winAnimation"};
    Image winEmblem{this, "winAnimation.emblem"};
    Child<ScratchGetItemPopup> getItemPopup{this, "getItemPopup"};

    StartScratchData scratchData;
    ScratchManager::Cells<bool> pattern{};
    std::set<int> scratchedHits;
};

}  // namespace velmor
