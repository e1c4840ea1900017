/*
 * Sets up and resolves the answer to a showing. The methods are const yet write through a shared
 * pointer, so every copy returned by a chained call refers to the same answer.
 */
#include "framework/popup/PopupState.h"

namespace velmor {

PopupState PopupState::AnsweredNo() {
    PopupState state;
    // Marked closed as well, so that `IsOver` holds although no pop-up was shown.
    state.data->isNo = state.data->isClosed = true;
    return state;
}

PopupState PopupState::YES(Callback<> callback) const {
    data->YesCallback = std::move(callback);
    return *this;
}

PopupState PopupState::NO(Callback<> callback) const {
    data->NoCallback = std::move(callback);
    return *this;
}

PopupState PopupState::DontClose() const {
    data->closesOnYes = false;
    return DontCloseOnNo();
}

PopupState PopupState::DontCloseOnNo() const {
    data->closesOnNo = false;
    return *this;
}

void PopupState::Answer(bool isYes) const {
    (isYes ? data->isYes : data->isNo) = true;
    (isYes ? data->YesCallback : data->NoCallback)();
}

}  // namespace velmor
