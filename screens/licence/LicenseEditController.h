#pragma once

#include "screens/licence/LicenseCarNameLayoutPopup.h"
#include "screens/licence/LicenseOperationView.h"
#include "screens/licence/LicensePartsInfoView.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// The licence editor. Its pickers open over it, and what they chose is applied when they have closed.
class LicenseEditController : public VelmorSceneController<LicenseEditController> {
public:
    void AddTerminalBgButtonHandler();
    void AddCarButtonHandler();
    void AddPartsButtonHandler(int partsIndex);

    /// Asks first when there are edits to lose.
    void BackButtonHandler() override;

private:
    void Start() override;

    void AskForMaterial(int layerIndex);
    void OnSceneUnloaded(const QString& scene);
    void UpdateView();
    static void ResetSelectedKey();
    void InitializeButtonHandler() { imageView->InitializeImage(); }
    Routine SaveButtonHandler();
    Task<bool> Save();

    Child<LicensePartsInfoView> partsInfoView{this, "partsInfoView"};
    Child<LicenseImageView> imageView{this, "imageView"};
    Child<LicenseOperationView> operationView{this, "operationView"};
    Child<LicenseCarNameLayoutPopup> nameLayoutPopup{this, "nameLayoutPopup"};
    Button initializeButton{this, "initializeButton", &LicenseEditController::InitializeButtonHandler};
    Button saveButton{this, "saveButton", &LicenseEditController::SaveButtonHandler};
    /// The materials are fetched once a visit, by the first picker that lists them.
    bool isFirstShow = true;
};

}  // namespace velmor
