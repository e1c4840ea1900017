/*
 * Shows a title and a description that the caller supplies as finished text; nothing is looked up
 * or translated here.
 */
#pragma once

#include "framework/popup/PopupBase.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// Explains what miles earn.
class RewardDescriptionPopup : public PopupBase<RewardDescriptionPopup> {
public:
    void Initialize(const QString& title, const QString& description) {
        header.SetText(title);
        content.SetText(description);
    }

private:
    Text header{this, "titleField"};
    Text content{this, "description"};
};

}  // namespace velmor
