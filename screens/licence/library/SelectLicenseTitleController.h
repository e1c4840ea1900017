#pragma once

#include "model/records/TCar.h"
#include "screens/licence/LicenseSelection.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// Offers a car's title as a part. No screen opens it: the category picker offers the title itself.
class SelectLicenseTitleController : public VelmorSceneController<SelectLicenseTitleController> {
    static constexpr const char* CarKey = "license_title_car";

    void Start() override {
        VelmorSceneControllerBase::Start();
        if (HasKey(CarKey)) titleButton.SetText(GetData<TCar>(CarKey).title);
        DeleteData(CarKey);
    }

    void FooterBackButtonHandler() override {
        VelmorSceneControllerBase::FooterBackButtonHandler();
        VelmorSceneLoader::LoadSelectLicensePartsCategoryScene();
    }

    void SelectedTitleWithFontSize() {
        LicenseSelection::ChooseParts(LicenseSelection::TitlePartsId);
        VelmorSceneLoader::UnloadScene(SceneName());
    }

    Button titleButton{this, "titleButton", &SelectLicenseTitleController::SelectedTitleWithFontSize};
};

}  // namespace velmor
