#pragma once

#include "framework/widgets/TutorialView.h"

namespace velmor {

/// How the lottery works, in four pages. It stands among a page's `overlays`, and always opens on its first page.
class ScratchTutorialView : public TutorialView<ScratchTutorialView> {
public:
    /// `callback` runs each time the tutorial is hidden, until another `Show` replaces it.
    void Show(Callback<> callback = {});

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Callback<> endCallBack;
};

}  // namespace velmor
