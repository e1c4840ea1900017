#pragma once

#include "framework/overlay/CanvasSingleton.h"
#include "framework/popup/PopupManager.h"

namespace velmor {

/// The overlay that hides the screen and blocks input while the app waits; only a pop-up shown meanwhile can be
/// touched. It is not counted: one `Close` ends any number of `Show`s.
class LoadingView : public CanvasSingleton<LoadingView, Component, CanvasManager::Layer::High> {
public:
    /// Closes the overlay when it is destroyed, unless someone has shown it again since.
    class Scope {
    public:
        Scope() = default;
        explicit Scope(LoadingView& view) : view(&view), showing(view.showCount) {}
        Scope(Scope&& other) noexcept : view(std::exchange(other.view, {})), showing(other.showing) {}
        Scope& operator=(Scope other) noexcept;
        ~Scope();

    private:
        Ref<LoadingView> view;
        int showing = 0;
    };

    static constexpr Color BackgroudColor = Color::Black();

    static Event<>& ShowLoadingViewCallback();
    static Event<>& CloseLoadingViewCallback();
    /// Never makes the overlay.
    static bool IsShown();

    void Show(CanvasManager::Layer layer = CanvasManager::Layer::High);
    [[nodiscard]] Scope ShowScoped(CanvasManager::Layer layer = CanvasManager::Layer::High);
    /// Blocks input without hiding the screen, and tells no listener.
    void ShowTransparent(CanvasManager::Layer layer = CanvasManager::Layer::High);
    void Close();

private:
    void Awake() override;
    void Update() override { SwitchInput(); }
    void OnDisable() override;

    void Cover(CanvasManager::Layer layer, bool isOpaque);
    void SwitchInput();

    Widget loadingAnimation{this, "loadingAnimation"};
    std::vector<Ref<PopupManager>> touchablePopups;
    int showCount = 0;
};

}  // namespace velmor
