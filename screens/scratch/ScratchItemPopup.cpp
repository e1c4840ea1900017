/*
 * A yes closes the popup before the scratch scene is loaded.
 */
#include "screens/scratch/ScratchItemPopup.h"

#include "screens/shell/VelmorSceneLoader.h"

namespace velmor {

void ScratchItemPopup::OnOk() {
    Close();
    VelmorSceneLoader::LoadScratchScene();
}

}  // namespace velmor
