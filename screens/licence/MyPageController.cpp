/*
 * Runs the player's page: it shows the saved licence, offers to save, share or enlarge it, and
 * opens the other scenes and popups. UpdateView prepares the upright picture that the full screen
 * view reuses, while saving and sharing take theirs from UserBasic. The ticket count is fetched on
 * demand and then kept.
 */
#include "screens/licence/MyPageController.h"

#include "framework/overlay/LoadingView.h"
#include "framework/util/VelmorUtil.h"
#include "model/UserBasic.h"
#include "screens/home/menu/NameEditPopup.h"
#include "screens/shell/SaveToGallery.h"
#include "screens/shell/ShareImage.h"
#include "server/Api.h"
#include "server/commands/GetUserStatusApi.h"

namespace velmor {

void MyPageController::Start() {
    VelmorSceneControllerBase::Start();
    if (UserBasic::IsIdRegistered()) infomationText.SetText(Localize("mypage_information"));
}

void MyPageController::UpdateView() {
    // The licence is stored on its side.
    const Bitmap licence = VelmorUtil::RotateTexture(UserBasic::LicenceImage());
    licenseImage.SetSprite(licence);
    // Without a licence picture there is nothing to share, save or enlarge, so these buttons are
    // disabled together.
    for (const Button* button : {&shareImageButton, &saveImageButton, &fullScreenButton})
        button->SetInteractable(static_cast<bool>(licence));
}

Routine MyPageController::SaveImageButtonHandler() {
    // The overlay is tied to this variable's scope and so stays until the routine ends. Waiting
    // for the end of the frame lets it appear before saving starts.
    const auto loading = LoadingView::Instance().ShowScoped();
    co_await EndOfFrame();
    SaveToGallery(
        UserBasic::LisenceRotateImage(), "license_{0}.png",
        {"mypage_save_image_complete_message", "mypage_save_image_complete_title", "mypage_save_image_error_title"});
}

void MyPageController::ShareButtonHandler() {
    ShareImage(UserBasic::LisenceRotateImage());
}

void MyPageController::FullScreenButtonHandler() {
    fullScreenImage->ShowFullScreenImage(licenseImage.GetSprite());
}

void MyPageController::EditLicenseButtonHandler() {
    VelmorSceneLoader::LoadLicenseEditScene();
}

void MyPageController::EditNameButtonHandler() {
    NameEditPopup::Instance().Show();
}

void MyPageController::RegisterIdHandler() {
    VelmorSceneLoader::LoadRegisterIdScene();
}

void MyPageController::MileButtonHandler() {
    VelmorSceneLoader::LoadMileScene();
}

void MyPageController::FriendButtonHandler() {
    VelmorSceneLoader::LoadFriendScene();
}

void MyPageController::CarTicketButtonHandler() {
    Run(ShowCarTicket());
}

Routine MyPageController::ShowCarTicket() {
    // Only the first successful request is kept. After a failed or empty response the count is
    // still NotFetched, no popup opens, and the next tap asks the server again.
    if (carTickets == NotFetched) {
        const auto response = co_await Api::CallWithLoading(GetUserStatusApi{});
        if (!ValidateApiResponse(response) || !response.HasData()) co_return;
        carTickets = response.data.car_tickets_num;
    }
    carTicketPopup->Initialize(carTickets);
    carTicketPopup->Show();
}

}  // namespace velmor
