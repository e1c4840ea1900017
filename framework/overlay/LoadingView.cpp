/*
 * Covers the screen and keeps input off while the cover is active, unless pop-ups recorded during
 * that time are still open. Each covering raises a counter, by which a scope tells whether its own
 * showing is still the latest. Input is worked out again on pop-up events and in every update,
 * because pop-ups can also be hidden without an event.
 */
#include "framework/overlay/LoadingView.h"

#include "platform/core/Log.h"
#include "platform/engine/Screen.h"

namespace velmor {
namespace {

struct LoadingEvents {
    Event<> shown;
    Event<> closed;
};

}  // namespace

// The old view leaves with the parameter, whose destructor runs after the swap. If the old showing
// was 1 and the new one on the same overlay is 2, the old one no longer matches the count and the
// overlay stays.
LoadingView::Scope& LoadingView::Scope::operator=(Scope other) noexcept {
    std::swap(view, other.view);
    std::swap(showing, other.showing);
    return *this;
}

LoadingView::Scope::~Scope() {
    if (view && view->showCount == showing && view->IsActive()) view->Close();
}

Event<>& LoadingView::ShowLoadingViewCallback() {
    return AppWide<LoadingEvents>().shown;
}

Event<>& LoadingView::CloseLoadingViewCallback() {
    return AppWide<LoadingEvents>().closed;
}

bool LoadingView::IsShown() {
    return ExistsInstance() && Instance().IsActive();
}

void LoadingView::Awake() {
    PopupManager::ShowPopupCallback().Subscribe({this, [this] {
                                                     if (!IsActive()) return;
                                                     // Recorded only while the cover is active, so
                                                     // pop-ups opened before it do not enable input by
                                                     // themselves.
                                                     touchablePopups = PopupManager::OpenedPopups();
                                                     SwitchInput();
                                                 }});
    PopupManager::ClosePopupCallback().Subscribe({this, &LoadingView::SwitchInput});
}

void LoadingView::Show(CanvasManager::Layer layer) {
    Cover(layer, true);
    ShowLoadingViewCallback()();
}

LoadingView::Scope LoadingView::ShowScoped(CanvasManager::Layer layer) {
    // `Show` has to come first, as it raises the count that the scope copies.
    Show(layer);
    return Scope(*this);
}

void LoadingView::ShowTransparent(CanvasManager::Layer layer) {
    Cover(layer, false);
}

void LoadingView::Close() {
    Log::Info("LoadingView.Close");
    SetActive(false);
    CloseLoadingViewCallback()();
}

void LoadingView::Cover(CanvasManager::Layer layer, bool isOpaque) {
    ++showCount;
    Root().SetColorProperty("color", isOpaque ? BackgroudColor : Color::Clear());
    loadingAnimation.SetActive(isOpaque);
    SetActive(true);
    CanvasManager::SetCanvas(Root(), layer);
    Screen::Instance().ClearFocus();
    SwitchInput();
}

void LoadingView::OnDisable() {
    // Pop-ups recorded for this showing must not make the next one touchable.
    touchablePopups.clear();
    SwitchInput();
}

void LoadingView::SwitchInput() {
    std::erase_if(touchablePopups, [](const auto& popup) { return !popup || !popup->IsOpen(); });
    Screen::Instance().SetInputEnabled(!IsActive() || !touchablePopups.empty());
}

}  // namespace velmor
