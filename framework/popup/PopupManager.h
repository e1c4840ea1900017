#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/widgets/Button.h"

namespace velmor {

/// What every pop-up does, and the list of those that are open. A pop-up derives from `PopupBase<T>`; a button
/// "closeButton" in its layout closes it.
class PopupManager : public Component {
public:
    static constexpr float FadeSeconds = 0.25f;

    /// Hides every open pop-up at once, without a fade or an announcement.
    static void CloseAllPopups();
    static bool ExistOpenedPopup() { return !OpenedPopups().empty(); }
    static std::vector<Ref<PopupManager>> OpenedPopups();
    static Event<>& ShowPopupCallback();
    static Event<>& ClosePopupCallback();

    /// Fades in above its siblings; unless `isOverlayable`, the other pop-ups are hidden first. A close that is still
    /// fading completes before.
    virtual void Show(bool isOverlayable = false);
    /// Counts as closed at once, takes no more taps, and fades out.
    virtual void Close() { CloseThen({}); }
    void CloseThen(Callback<> closeCallback);

    /// From `Show` until the start of `Close`, or until it is hidden in any other way.
    bool IsOpen() const;
    void SwitchVisible() { Root().SetAlpha(1 - Root().Alpha()); }

protected:
    /// Hides and announces the closing without a fade.
    void CloseAtOnce();
    void CompletePendingClose();
    /// The pop-up was hidden by `CloseAllPopups`.
    virtual void OnSweptAway() {}

private:
    void Unlist();
    /// The buttons of a closing pop-up take no taps until it has gone; their own interactable states stay as they are.
    void SetDeactiveBubbons() { Root().SetInputBlocked(true); }
    void SetActiveateBubbons() { Root().SetInputBlocked(false); }
    void Fade(float to, Callback<> then);

    Button closeButton{this, "closeButton", &PopupManager::Close, Presence::Optional};
    RoutineHandle fade;
    std::vector<Callback<>> closeCallbacks;
    bool isClosing = false;
};

}  // namespace velmor
