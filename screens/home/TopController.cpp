#include "screens/home/TopController.h"

#include "framework/overlay/LoadingView.h"

namespace velmor {

void TopController::Start() {
    VelmorSceneControllerBase::Start();
    FadeSceneIn();
    LoadingView::Instance().Close();
}

void TopController::GarageButtonHandler() {
    DeleteData("selected_friend");
    VelmorSceneLoader::LoadGarageScene();
}

}  // namespace velmor
