#pragma once

#include "framework/popup/PopupBase.h"
#include "screens/shell/VelmorSceneLoader.h"

namespace velmor {

/// Asks a new player to agree to the terms. To close it is to agree, and leads to the introduction.
class ConformTermsPopup : public PopupBase<ConformTermsPopup> {
public:
    void Close() override { CloseThen(&VelmorSceneLoader::LoadIntroductionScene); }

private:
    Button agreeButton{this, "agreeButton", &ConformTermsPopup::Close};
    Button declineButton{this, "declineButton", [this] { PopupManager::Close(); }};
};

}  // namespace velmor
