#pragma once

#include "framework/popup/PopupBase.h"
#include "framework/popup/PopupState.h"

namespace velmor {

enum class ButtonType { Ok, Cancel, OkCancel, YesNo, ChangeCancel, ContinueRetire, CustomYesNo, CustomYes };

/// A pop-up that is answered with the buttons of a `DialogFrame`: the left one is no, the others are yes.
class InteractivePopup : public PopupManager {
public:
    using State = PopupState;
    static constexpr int defaultButtonFontSize = 30;

    void Show(bool isOverlayable = false) override;
    /// The captions count for the two custom types, and the size for the two-button one; the fixed layouts keep the
    /// caption size of the layout.
    State Show(bool isOverlayable, ButtonType type, const QString& yesString = "YES", const QString& noString = "NO",
               int buttonFontSize = defaultButtonFontSize);
    /// Shows the buttons as they are.
    State ShowNative(bool isOverlayable = false);
    /// Closes without an answer.
    void Close() override;

    /// The no button, whose caption size a caller may keep and give back.
    const Button& LeftButton() const { return leftButton; }

    /// The answer is given once the pop-up has faded out, or at once when it stays open.
    virtual void OnOk() { Answer(true); }
    virtual void OnCancel() { Answer(false); }

protected:
    void OnSweptAway() override { DropState(); }
    void OnDestroy() override { DropState(); }

    Button leftButton{this, "leftButton", &InteractivePopup::OnCancel, Presence::Optional};
    Button rightButton{this, "rightButton", &InteractivePopup::OnOk, Presence::Optional};
    Button centerButton{this, "centerButton", &InteractivePopup::OnOk, Presence::Optional};

private:
    void ResetButtons(ButtonType type, const QString& yesString, const QString& noString, int fontSize);
    void Answer(bool isYes);
    void DropState();

    std::optional<State> state;
    /// The caption sizes of the left and the right button as the layout has them, taken before a custom size first
    /// replaces them, so that the fixed layouts go back to them.
    std::optional<std::pair<int, int>> layoutFontSizes;
};

template <class T>
using InteractivePopupBase = CanvasSingleton<T, InteractivePopup>;

}  // namespace velmor
