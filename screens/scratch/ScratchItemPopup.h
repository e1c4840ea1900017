#pragma once

#include "framework/popup/InteractivePopupBase.h"
#include "platform/engine/widgets/Text.h"

namespace velmor {

/// Tells of new scratch cards, and leads to the lottery. Show it first, then initialise it.
class ScratchItemPopup : public InteractivePopupBase<ScratchItemPopup> {
public:
    void Initialize(int scratchCount) { scratchCountText.SetText(QString::number(scratchCount)); }

    void OnOk() override;
    void OnCancel() override { Close(); }

private:
    Text scratchCountText{this, "scratchCountText"};
};

}  // namespace velmor
