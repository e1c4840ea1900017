/*
 * Ties the buttons of a pop-up to the state its caller received. A showing first completes a
 * pending close, then drops the unanswered state of the previous showing; the variants that return
 * a state create a new one last. An answer either runs on the spot and leaves the state for
 * another answer, or detaches the state and is delivered after the fade. Closing by code drops the
 * state instead.
 */
#include "framework/popup/InteractivePopupBase.h"

#include "framework/text/Localize.h"

namespace velmor {

void InteractivePopup::Show(bool isOverlayable) {
    // Completing the close may run an answer callback that shows this pop-up again, so the drop
    // comes after it and covers that new state too.
    CompletePendingClose();
    DropState();
    PopupManager::Show(isOverlayable);
}

PopupState InteractivePopup::Show(bool isOverlayable, ButtonType type, const QString& yesString,
                                  const QString& noString, int buttonFontSize) {
    // Must precede the button setup, since a callback run here may show the pop-up with other
    // buttons.
    CompletePendingClose();
    ResetButtons(type, yesString, noString, buttonFontSize);
    return ShowNative(isOverlayable);
}

PopupState InteractivePopup::ShowNative(bool isOverlayable) {
    InteractivePopup::Show(isOverlayable);
    // The returned copy shares its data with the member, so callbacks the caller attaches
    // afterwards are still found by the answer.
    return state.emplace();
}

void InteractivePopup::Close() {
    DropState();
    PopupManager::Close();
}

void InteractivePopup::ResetButtons(ButtonType type, const QString& yesString, const QString& noString, int fontSize) {
    const auto one = [this](const QString& caption) {
        leftButton.SetActive(false);
        rightButton.SetActive(false);
        centerButton.SetActive(true);
        centerButton.SetText(caption);
    };
    if (!layoutFontSizes) layoutFontSizes.emplace(leftButton.FontSize(), rightButton.FontSize());
    const auto two = [this](const QString& no, const QString& yes, std::optional<int> size = std::nullopt) {
        centerButton.SetActive(false);
        const auto [leftSize, rightSize] = *layoutFontSizes;
        for (const auto& [button, caption, layoutSize] :
             {std::tuple(&leftButton, no, leftSize), std::tuple(&rightButton, yes, rightSize)}) {
            button->SetActive(true);
            button->SetText(caption);
            button->SetFontSize(size.value_or(layoutSize));
        }
    };

    switch (type) {
        case ButtonType::Ok: return one("OK");
        case ButtonType::Cancel: return one(Localize("cancel"));
        case ButtonType::OkCancel: return two(Localize("cancel"), "OK");
        case ButtonType::YesNo: return two(Localize("no"), Localize("yes"));
        case ButtonType::ChangeCancel: return two(Localize("cancel"), Localize("change"));
        case ButtonType::ContinueRetire: return two(Localize("retire"), Localize("continue"));
        case ButtonType::CustomYesNo: return two(noString, yesString, fontSize);
        case ButtonType::CustomYes: return one(yesString);
    }
}

void InteractivePopup::Answer(bool isYes) {
    if (!state) return;
    // The copy keeps the data alive while a callback shows or closes the pop-up, which empties or
    // replaces the member.
    const State answered = *state;
    if (!(isYes ? answered.data->closesOnYes : answered.data->closesOnNo)) return answered.Answer(isYes);

    // Emptied before the fade, so a second answer finds nothing, and a `Show` or `Close` during
    // the fade does not mark this answered showing as dropped.
    state.reset();
    CloseThen({this, [answered, isYes] {
                   // Set before the answer, so that its callback already sees the showing as over.
                   answered.data->isClosed = true;
                   answered.Answer(isYes);
               }});
}

void InteractivePopup::DropState() {
    if (state) std::exchange(state, {})->data->isDropped = true;
}

}  // namespace velmor
