#pragma once

#include "platform/engine/widgets/Image.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// The player's own code, for another player's camera.
class FriendAddMyQRCodeController : public VelmorSceneController<FriendAddMyQRCodeController> {
    void OnEnable() override { Run(ShowCode()); }
    Routine ShowCode();

    Image qrCodeImage{this, "qrCodeImage"};
};

}  // namespace velmor
