/*
 * Handles the pickers' side of the exchange through scene data: answering with a part and
 * refreshing materials on request.
 */
#include "screens/licence/LicenseSelection.h"

#include "screens/shell/ResponseChecks.h"
#include "screens/shell/SceneData.h"
#include "server/Api.h"
#include "server/commands/GetLicenseMaterialsApi.h"

namespace velmor::LicenseSelection {

void ChooseParts(int partsId) {
    // A missing index reads as -1, so without a request no answer is left behind.
    if (SceneData::GetData(LayerIndexKey, -1) >= 0) SceneData::SetData(PartsIdKey, partsId);
}

Task<bool> RefreshMaterialsOnFirstShow() {
    const bool isFirstShow = SceneData::GetData(FirstShowKey, false);
    // Removed before the request is sent, so one demand leads to one fetch at most, even if it
    // fails.
    SceneData::DeleteData(FirstShowKey);
    if (!isFirstShow) co_return false;
    co_return ValidateApiResponse(co_await Api::CallWithLoading(GetLicenseMaterialsApi{}));
}

}  // namespace velmor::LicenseSelection
