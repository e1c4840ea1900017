#pragma once

#include "framework/text/Localize.h"
#include "platform/engine/SingletonBehavior.h"
#include "platform/engine/widgets/Button.h"
#include "screens/shell/ResponseChecks.h"
#include "screens/shell/VelmorSceneLoader.h"

namespace velmor {

/// What every screen does: the ways back, and the preload. The arrow of its `Page` runs `FooterBackButtonHandler` and
/// the cross `CloseButtonHandler`; the back key runs neither, only `BackButtonHandler`.
class VelmorSceneControllerBase : public SceneController {
public:
    /// Closes the additive scene on top, or else goes one screen back.
    virtual void BackButtonHandler();
    virtual void FooterBackButtonHandler() { BackButtonHandler(); }
    virtual void CloseButtonHandler() { BackButtonHandler(); }

    /// Downloads what is registered for preloading. After a failure the player retries what is missing, or quits.
    static Routine PreloadResource();

protected:
    /// A screen's own `Start` calls this first.
    void Start() override;
    /// The back key, while no overlay, pop-up or transition holds it back. With an empty history it quits.
    virtual void DoDeviceBackButtonProcess();

private:
    bool OnBackKey() override;

    Button backButton{this, "backButton", &VelmorSceneControllerBase::FooterBackButtonHandler, Presence::Optional};
    Button closeButton{this, "closeButton", &VelmorSceneControllerBase::CloseButtonHandler, Presence::Optional};
};

/// Base of the controller `T` of a scene. Its rows and pop-ups may reach it through `T::FindInstance()`.
template <class T>
using VelmorSceneController = SingletonBehavior<T, VelmorSceneControllerBase>;

}  // namespace velmor
