/*
 * Binds each widget to a scene object by name and gives each button the handler that a press runs.
 * The view is refreshed on every enable and not only at the start, so the page catches up with
 * changes made while it was disabled. The ticket count is the only plain state kept here, and it
 * lives as long as the controller.
 */
#pragma once

#include "platform/engine/Child.h"
#include "platform/engine/widgets/Text.h"
#include "screens/licence/CarTicketPopup.h"
#include "screens/shell/FullScreenImageView.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// The player's own page: the saved licence, and the ways to everything else that is theirs.
class MyPageController : public VelmorSceneController<MyPageController> {
    // Negative, so that it can't be mistaken for an answer: 0 is a real count of tickets, while -1
    // means that none has been asked for yet.
    static constexpr int NotFetched = -1;

    void Start() override;
    void OnEnable() override { UpdateView(); }

    void UpdateView();
    // A routine, unlike the other button handlers, so it can wait part-way without holding up the
    // frame.
    Routine SaveImageButtonHandler();
    void ShareButtonHandler();
    void FullScreenButtonHandler();
    void EditLicenseButtonHandler();
    void EditNameButtonHandler();
    void RegisterIdHandler();
    void MileButtonHandler();
    void FriendButtonHandler();
    void CarTicketButtonHandler();
    /// The number of tickets is asked for once a visit.
    Routine ShowCarTicket();

    Text infomationText{this, "infomationText"};
    Image licenseImage{this, "licenseImage"};
    Button shareImageButton{this, "shareImageButton", &MyPageController::ShareButtonHandler};
    Button saveImageButton{this, "saveImageButton", &MyPageController::SaveImageButtonHandler};
    Button fullScreenButton{this, "fullScreenButton", &MyPageController::FullScreenButtonHandler};
    Button editLicenseButton{this, "editLicenseButton", &MyPageController::EditLicenseButtonHandler};
    Button editNameButton{this, "editNameButton", &MyPageController::EditNameButtonHandler};
    Button registerIdButton{this, "registerIdButton", &MyPageController::RegisterIdHandler};
    Button mileButton{this, "mileButton", &MyPageController::MileButtonHandler};
    Button friendButton{this, "friendButton", &MyPageController::FriendButtonHandler};
    Button carTicketButton{this, "carTicketButton", &MyPageController::CarTicketButtonHandler};
    Child<FullScreenImageView> fullScreenImage{this, "fullScreenImage"};
    Child<CarTicketPopup> carTicketPopup{this, "carTicketPopup"};
    int carTickets = NotFetched;
};

}  // namespace velmor
