#pragma once

#include "framework/overlay/CanvasSingleton.h"
#include "framework/widgets/PageControl.h"
#include "framework/widgets/ScrollSnap.h"
#include "platform/engine/Child.h"
#include "platform/engine/widgets/Button.h"

namespace velmor {

/// Drives a `TutorialFrame`: back and next turn the pages, and the last page offers start.
class TutorialViewBase : public Component {
public:
    void MoveScrollPositonTop() { scrollSnap->MoveToIndex(0); }
    /// The start button.
    virtual void TutorialOKButtonAct() { SetActive(false); }

protected:
    void Awake() override;
    void Start() override { MoveScrollPositonTop(); }

private:
    void UpdateDisplay(int index);
    /// Back from the second page on, next before the last page and start on it.
    void SetButtons(int page);

    Child<ScrollSnap> scrollSnap{this, "scrollSnap"};
    PageControl pageControl{this, "pageControl"};
    Button backButton{this, "backButton", [this] { scrollSnap->SnapToPrev(); }};
    Button nextButton{this, "nextButton", [this] { scrollSnap->SnapToNext(); }};
    Button startButton{this, "startButton", &TutorialViewBase::TutorialOKButtonAct};
};

/// Base of a tutorial `T`, reached through `T::Instance()`.
template <class T>
using TutorialView = CanvasSingleton<T, TutorialViewBase>;

}  // namespace velmor
