#pragma once

#include "platform/engine/Routine.h"

/// The scene data through which the editor asks its pickers for something, and they answer.
namespace velmor::LicenseSelection {

// From the editor: the layer to fill, and whether the picker is to refresh the materials first.
constexpr const char* LayerIndexKey = "selected_license_layer_index";
constexpr const char* FirstShowKey = "selected_license_parts_first_show";

// The answer: a material id or `TitlePartsId`, or else an album photo.
constexpr const char* PartsIdKey = "selected_license_parts_id";
constexpr const char* CarUuidKey = "selected_license_car_uuid";
constexpr int TitlePartsId = -2;

// From the category picker to the parts picker.
constexpr const char* PartsTypeKey = "selected_license_parts_type";
constexpr const char* CategoryNameKey = "selected_license_category_name";

/// Answers with a part, provided that a layer was asked for.
void ChooseParts(int partsId);
/// Fetches the materials if the editor has asked for that; whether they were fetched.
Task<bool> RefreshMaterialsOnFirstShow();

}  // namespace velmor::LicenseSelection
