/*
 * Runs the licence editor and its exchange with the pickers, which goes through shared keys. An
 * add handler stores the layer index and loads a picker scene; once a scene has been unloaded and
 * the editor is active again, UpdateView reads the keys, passes the choice to imageView and
 * deletes them. Saving captures the view, makes a small copy and lets imageView store both.
 */
#include "screens/licence/LicenseEditController.h"

#include "framework/overlay/LoadingView.h"
#include "framework/popup/TextPopup.h"
#include "platform/engine/Screen.h"
#include "screens/licence/LicenseSelection.h"

namespace velmor {
namespace {

using namespace LicenseSelection;

Bitmap SmallCopyOf(const Bitmap& picture) {
    // The factor comes from the screen's width, not the picture's: on a screen 1080 wide, a
    // picture of 768 by 1360 becomes 126 by 224, with the fractions cut off.
    const float scale = 178.f / static_cast<float>(Screen::Instance().Width());
    const auto scaled = [scale](int side) { return static_cast<int>(scale * static_cast<float>(side)); };
    return picture.Resized(scaled(picture.Width()), scaled(picture.Height()));
}

}  // namespace

void LicenseEditController::Start() {
    VelmorSceneControllerBase::Start();
    // No picker returns a value to its add handler, so this subscription is what brings a choice
    // to UpdateView.
    Engine::Instance().sceneUnloaded.Subscribe({this, &LicenseEditController::OnSceneUnloaded});
}

void LicenseEditController::AddTerminalBgButtonHandler() {
    AskForMaterial(LicenseLayerArrayIndex::Bg);
    VelmorSceneLoader::LoadSelectBgImageScene();
}

void LicenseEditController::AddCarButtonHandler() {
    // FirstShowKey is not set here, so opening the car picker does not use up isFirstShow.
    SetData<int>(LayerIndexKey, LicenseLayerArrayIndex::Car);
    VelmorSceneLoader::LoadSelectCarImageScene();
}

void LicenseEditController::AddPartsButtonHandler(int partsIndex) {
    AskForMaterial(partsIndex);
    VelmorSceneLoader::LoadSelectLicensePartsCategoryScene();
}

void LicenseEditController::AskForMaterial(int layerIndex) {
    SetData(LayerIndexKey, layerIndex);
    // The exchange hands over the old value and clears the flag in one step: the first background
    // or parts picker gets true, later ones false.
    SetData(FirstShowKey, std::exchange(isFirstShow, false));
}

void LicenseEditController::OnSceneUnloaded(const QString& scene) {
    const QString active = Engine::Instance().ActiveSceneName();
    Log::Info("on scene unloaded. [current:{0}, unloaded:{1}]", active, scene);
    // Nothing but a picker ever opens over the editor.
    if (active == SceneName()) UpdateView();
}

void LicenseEditController::UpdateView() {
    // -1 stands for no request, since 0 is a real index, that of the background.
    const int layerIndex = GetData(LayerIndexKey, -1);
    const int partsId = GetData(PartsIdKey, 0);
    const auto carUuid = GetData<QString>(CarUuidKey);
    if (layerIndex == -1) return;
    Log::Info("selected material parts. layerIndex: {0}, partsId: {1}, carUuid: {2}", layerIndex, partsId, carUuid);
    // Without a choice the request stands: one picker may be handing over to another.
    if (partsId == 0 && carUuid.isEmpty()) return;

    // With no parts id, the check above has let only a car uuid through. When both are present the
    // parts id wins.
    if (partsId == 0)
        imageView->SetNewCarLayer(carUuid);
    else if (partsId == TitlePartsId)
        imageView->SetTitle(layerIndex);
    else
        imageView->SetNewLayer(partsId, layerIndex);
    // Without this, the next scene to be unloaded would apply the same choice again.
    ResetSelectedKey();
}

void LicenseEditController::ResetSelectedKey() {
    for (const char* key : {LayerIndexKey, PartsIdKey, CarUuidKey}) DeleteData(key);
}

Routine LicenseEditController::SaveButtonHandler() {
    if (co_await Save())
        TextPopup::Alert(Localize("licenseEdit_save_contents_complete_message"),
                         Localize("licenseEdit_save_contents_complete_title"))
            .YES({this, [] { VelmorSceneLoader::LoadHistoryBackScene(); }});
    else
        TextPopup::Alert(Localize("licenseEdit_save_contents_error_message"),
                         Localize("licenseEdit_save_contents_error_title"));
}

Task<bool> LicenseEditController::Save() {
    // The scoped object keeps the loading view up during both the capture and the storing, and
    // ends it however the coroutine ends.
    const auto loading = LoadingView::Instance().ShowScoped();
    co_await EndOfFrame();
    const Bitmap picture = co_await imageView->Capture();
    // An empty picture stops the expression at once, so nothing is resized or stored and the
    // caller shows the error.
    co_return picture && imageView->SaveLicenseImage(picture, SmallCopyOf(picture));
}

void LicenseEditController::BackButtonHandler() {
    // The base handler is named in full here and below, because a plain call would come back to
    // this override.
    if (!imageView->IsEdited()) return VelmorSceneControllerBase::BackButtonHandler();
    // The fixed layout reads "OK" on its right button whatever the captions say.
    TextPopup::Instance()
        .Show(Localize("licenseEdit_confirm_edit_finish_message"), Localize("licenseEdit_confirm_edit_finish_title"),
              ButtonType::OkCancel, Localize("finish"), Localize("cancel"))
        .YES({this, [this] { VelmorSceneControllerBase::BackButtonHandler(); }});
}

}  // namespace velmor
