#include "screens/scratch/ScratchTutorialView.h"

namespace velmor {

void ScratchTutorialView::Show(Callback<> callback) {
    endCallBack = std::move(callback);
    SetActive(true);
}

void ScratchTutorialView::OnEnable() {
    Run([this]() -> Routine {
        // The pages have their places only once they have been shown.
        co_await NextFrame();
        MoveScrollPositonTop();
    });
}

void ScratchTutorialView::OnDisable() {
    MoveScrollPositonTop();
    endCallBack();
}

}  // namespace velmor
