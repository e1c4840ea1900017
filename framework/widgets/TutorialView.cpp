#include "framework/widgets/TutorialView.h"

namespace velmor {

void TutorialViewBase::Awake() {
    scrollSnap->onRelease.Subscribe({this, &TutorialViewBase::UpdateDisplay});
}

void TutorialViewBase::UpdateDisplay(int index) {
    const bool isLast = index == scrollSnap->LayoutElementCount() - 1;
    backButton.SetInteractable(index > 0);
    nextButton.SetActive(!isLast);
    startButton.SetActive(isLast);
    pageControl.SetPageControl(index);
}

}  // namespace velmor
