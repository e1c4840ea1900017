/*
 * Every page the scroll snap releases on goes through one handler, which sets the buttons and the
 * page control from the same index.
 */
#include "framework/widgets/TutorialView.h"

namespace velmor {

void TutorialViewBase::Awake() {
    scrollSnap->onRelease.Subscribe({this, &TutorialViewBase::UpdateDisplay});
}

void TutorialViewBase::UpdateDisplay(int index) {
    SetButtons(index);
    pageControl.SetPageControl(index);
}

void TutorialViewBase::SetButtons(int page) {
    // With a single page, page 0 is also the last, so start shows and back stays disabled.
    const bool isLast = page == scrollSnap->LayoutElementCount() - 1;
    backButton.SetInteractable(page > 0);
    nextButton.SetActive(!isLast);
    startButton.SetActive(isLast);
}

}  // namespace velmor
