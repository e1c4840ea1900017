#pragma once

#include "framework/camera/WebCamScreen.h"
#include "screens/friends/ConfirmAddFriendPopup.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// Watches the camera for another player's code and offers to add them. The camera rests from a find until the player
/// has dealt with it.
class FriendAddReadRQCodeController
    : public SingletonBehavior<FriendAddReadRQCodeController, WebCamScreen<VelmorSceneControllerBase>> {
public:
    /// The frames that pass between two looks, because decoding holds up the frame that it runs in.
    static constexpr int QR_READ_INTERVAL = 30;

    /// Starts the camera, and reading once it plays.
    void ReadQRCode();
    void FooterBackButtonHandler() override { Run(Leave()); }

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void StopWebCamTexture() override;
    Routine ReadingCompleted(QString code);
    void ReadAgainSoon();
    void MyQRCodeButtonHandler();
    Routine Leave();

    Widget qrImage{this, "qrImage"};
    Widget qrAnchorY{this, "qrAnchorY"};
    Button myQRCodeButton{this, "myQRCodeButton", &FriendAddReadRQCodeController::MyQRCodeButtonHandler};
    Child<ConfirmAddFriendPopup> addPopup{this, "addPopup"};
    RoutineHandle restart;
    bool isReading = false;
    int frameCount = 0;
};

}  // namespace velmor
