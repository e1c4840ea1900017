/*
 * Keeps an app-wide list of open pop-ups and fades them in and out. A pop-up is listed by its
 * showing and leaves the list when its close begins, while it is still fading out. Close callbacks
 * queue up and run once it is hidden, whether the fade ran to its end or a new showing cut it
 * short.
 */
#include "framework/popup/PopupManager.h"

#include "platform/core/AppWide.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Tween.h"

namespace velmor {
namespace {

struct Popups {
    std::vector<Ref<PopupManager>> opened;
    Event<> shown;
    Event<> closed;
};

}  // namespace

std::vector<Ref<PopupManager>> PopupManager::OpenedPopups() {
    auto& opened = AppWide<Popups>().opened;
    // Pop-ups destroyed or deactivated without `Unlist` are still in the list, so reading it drops
    // them first.
    std::erase_if(opened, [](const auto& popup) { return !popup || !popup->IsActive(); });
    return opened;
}

Event<>& PopupManager::ShowPopupCallback() {
    return AppWide<Popups>().shown;
}

Event<>& PopupManager::ClosePopupCallback() {
    return AppWide<Popups>().closed;
}

bool PopupManager::IsOpen() const {
    return std::ranges::any_of(OpenedPopups(), [this](const auto& popup) { return popup.Get() == this; });
}

void PopupManager::CloseAllPopups() {
    // Walks a copy, because `Unlist` changes the list itself; a pop-up destroyed by an earlier
    // step is skipped.
    for (const auto& popup : OpenedPopups()) {
        if (!popup) continue;
        popup->Unlist();
        popup->fade.Stop();
        popup->SetActive(false);
        popup->OnSweptAway();
    }
}

void PopupManager::Show(bool isOverlayable) {
    CompletePendingClose();
    // Spares this pop-up from the sweep below and prevents a second entry when it is already open.
    Unlist();
    if (!isOverlayable) CloseAllPopups();

    Screen::Instance().ClearFocus();
    Root().SetAlpha(0);
    Root().BringToFront();
    Fade(1, {});
    SetActive(true);
    // It has to be active by now, as `OpenedPopups` discards inactive entries and listeners may
    // ask for the list.
    AppWide<Popups>().opened.emplace_back(this);
    ShowPopupCallback()();
}

void PopupManager::CloseThen(Callback<> closeCallback) {
    closeCallbacks.push_back(std::move(closeCallback));
    // A second close during the fade only adds its callback and announces again; the fade is not
    // restarted.
    if (!std::exchange(isClosing, true)) {
        Screen::Instance().ClearFocus();
        SetDeactiveBubbons();
        Fade(0, {this, &PopupManager::CompletePendingClose});
    }
    Unlist();
    ClosePopupCallback()();
}

void PopupManager::CloseAtOnce() {
    CloseThen({});
    CompletePendingClose();
}

void PopupManager::CompletePendingClose() {
    // A callback may show and close this pop-up again.
    while (std::exchange(isClosing, false)) {
        fade.Stop();
        SetActive(false);
        SetActiveateBubbons();
        // The queue is emptied before it runs, so a callback that closes the pop-up again fills a
        // new queue, which the next round of the loop handles.
        for (const auto& callback : std::exchange(closeCallbacks, {})) callback();
    }
}

void PopupManager::Unlist() {
    std::erase_if(AppWide<Popups>().opened, [this](const auto& popup) { return popup.Get() == this; });
}

void PopupManager::Fade(float to, Callback<> then) {
    fade.Stop();
    fade = Run([this, to, then]() -> Routine {
        // Starting from the present alpha avoids a jump: a close at 0.4 during the fade in goes
        // from 0.4 to 0, still over the full 0.25 seconds.
        co_await Tween(Root().Alpha(), to, FadeSeconds, [this](float alpha) { Root().SetAlpha(alpha); });
        then();
    });
}

}  // namespace velmor
