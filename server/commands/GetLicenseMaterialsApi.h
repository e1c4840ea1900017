#pragma once

#include "model/records/TLicenseMaterial.h"
#include "server/ApiCommand.h"

namespace velmor {

struct GetLicensePartsData {
    OptionalList<TLicenseMaterial> materials;
    VELMOR_FIELDS(materials)
};

/// Merges the server's licence materials into the stored ones.
class GetLicenseMaterialsApi : public AuthenticateApiBase<GetLicensePartsData> {
public:
    GetLicenseMaterialsApi() : AuthenticateApiBase("GetLicenseMaterials") {
        OnData([](const GetLicensePartsData& data) { TLicenseMaterial::ReplaceAllByMaterialId(data.materials); });
    }
};

}  // namespace velmor
