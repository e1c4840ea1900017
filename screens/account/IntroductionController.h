#pragma once

#include "framework/widgets/TutorialView.h"
#include "screens/account/IntroductionPopup.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// Shows a new player what the app does, takes a name and signs up.
class IntroductionController : public VelmorSceneController<IntroductionController> {
    /// The pages stay behind the name pop-up.
    struct Pages : TutorialViewBase {
        void TutorialOKButtonAct() override { IntroductionPopup::Instance().Show(); }
    };

    void Start() override;

    /// Signs the player up under that name.
    void EnteredName(const QString& name) { Run(GetNonce(name)); }
    Routine GetNonce(QString name);
    Routine SignUp(QString name, QString nonce);
    Routine LoadDatabase();

    Child<Pages> pages{this, "pages"};
    Child<IntroductionPopup> introductionPopup{this, "introductionPopup"};
};

}  // namespace velmor
