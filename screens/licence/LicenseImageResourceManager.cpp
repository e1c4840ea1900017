/*
 * Holds the licence as a working copy, sdTmp, beside initTmp, the state at loading that IsEdited
 * compares it with. Loading starts from the defaults and lays the stored layout over them if its
 * lists are complete. The setters change only the working copy, and Save writes it out as one list
 * per field together with the two pictures.
 */
#include "screens/licence/LicenseImageResourceManager.h"

#include "platform/core/Log.h"

namespace velmor {
namespace {

using Index = LicenseLayerArrayIndex;

/// A layout may lack its transforms, but no list may have another length than the layer list.
bool IsComplete(const UserBasic::LicenseInfo& stored) {
    // Count is 7, and Adopt reads entries 0 to 6 of each list unchecked. One list with six entries
    // therefore rejects the whole stored layout.
    const auto full = [](const auto& list) { return list.Count() == Index::Count; };
    const auto fullOrAbsent = [&](const auto& list) { return list.IsAbsent() || full(list); };
    return full(stored.materialIds) && full(stored.layerTypes) && full(stored.partsTypes) && full(stored.orders) &&
           fullOrAbsent(stored.layerPositions) && fullOrAbsent(stored.layerRotations) &&
           fullOrAbsent(stored.layerLocalScales);
}

bool IsZero(const Vector3& v) {
    // Compares the squared length, so a vector shorter than 0.00001 counts as zero.
    return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f;
}

bool ValidCheckRectTransformData(const LayerInfo& layer, const UserBasic::LicenseInfo& stored, int index) {
    if (layer.layerType == LicenseLayerType::CarNameAndRank) return false;
    // IsComplete lets absent lists pass, so they must be caught here before they are indexed.
    if (stored.layerPositions.empty() || stored.layerRotations.empty() || stored.layerLocalScales.empty()) return false;

    const Quaternion& rotation = stored.layerRotations[index];
    const bool isUnturned = rotation.w > 0.999999f || rotation == Quaternion{};
    // An entry is blank only when all three parts are. A layer in the centre, unturned and at
    // scale 1, is kept because its scale is not zero.
    return !(IsZero(stored.layerPositions[index]) && isUnturned && IsZero(stored.layerLocalScales[index]));
}

}  // namespace

LicenseImageResourceManager::SaveData::SaveData() {
    for (int index = 0; index < Index::Count; ++index)
        layerInf[index] = {.layerType = LicenseLayerType::Parts, .partsType = LicensePartsType::None, .order = index};
    layerInf[Index::Bg].layerType = LicenseLayerType::Bg;
    // Replaces the order 0 given by the loop. The defaults then run: car 1, parts 2 to 5,
    // background 6, name 7.
    layerInf[Index::Bg].order = 6;
    layerInf[Index::Car].layerType = LicenseLayerType::Car;
    layerInf[Index::CarNameAndRank] = {
        .layerType = LicenseLayerType::CarNameAndRank, .partsType = LicensePartsType::CarNameAndRank, .order = 7};
}

void LicenseImageResourceManager::LoadLicenseDataInfo() {
    InitializeDataInfo();
    if (const auto stored = UserBasic::LoadLicenseInfo(); IsComplete(stored)) Adopt(stored);
    // Copied after the stored layout is adopted, so that edits are measured from what was loaded
    // and not from the defaults.
    initTmp = sdTmp;
    ShowDebugLog();
}

void LicenseImageResourceManager::Adopt(const UserBasic::LicenseInfo& stored) {
    for (int index = 0; index < Index::Count; ++index) {
        LayerInfo& layer = sdTmp.layerInf[index];
        // The transform starts as none and stays so when the check below fails, which puts the
        // layer in the centre at its own size.
        layer = {
            stored.materialIds[index], stored.layerTypes[index], stored.partsTypes[index], {}, stored.orders[index]};
        if (!ValidCheckRectTransformData(layer, stored, index)) continue;
        const Vector3& position = stored.layerPositions[index];
        layer.rectTransform = {{position.x, position.y}, stored.layerRotations[index], stored.layerLocalScales[index]};
    }
    sdTmp.carAlbumUuid = stored.carAlbumUuid;
    sdTmp.carNameLayout = stored.carNameLayout;
    sdTmp.isCarOn = stored.isCarOn;
    sdTmp.isBgOn = stored.isBgOn;
    sdTmp.isCarNameAndRankOn = stored.isCarNameAndRankOn;
}

void LicenseImageResourceManager::InitializeImage() {
    // initTmp is left as loaded, so the reset itself counts as an edit wherever the defaults
    // differ from it in a material or in the order.
    InitializeDataInfo();
    ShowDebugLog();
}

void LicenseImageResourceManager::InitializeDataInfo() {
    // The uuid lives in sdTmp, so it has to be copied out before the next line overwrites it.
    const QString uuid = GetCarUuid();
    sdTmp = {};
    SetCarLayerData(uuid);
}

bool LicenseImageResourceManager::Save(const Bitmap& texture, const Bitmap& textureSmall) const {
    // Must be made before the first write, as it holds what Restore puts back.
    const UserBasic::LicenseBackup backup;
    // The large picture goes last: it is the one that a nearly full disk has no room to put back.
    if (SaveLicenseDataInfo() && UserBasic::SetLicenceImageSmall(textureSmall) && UserBasic::SetLicenceImage(texture))
        return true;
    // The chain above stops at the first failure, so some pieces may be new and others old at this
    // point. Restoring makes them match again.
    backup.Restore();
    return false;
}

bool LicenseImageResourceManager::SaveLicenseDataInfo() const {
    // Collects one field from all layers in index order, the shape in which Adopt reads it back.
    // For the defaults, the order field gives 6, 1, 2, 3, 4, 5, 7.
    const auto column = [this]<class T>(T LayerInfo::* field) {
        std::vector<T> values;
        values.reserve(std::size(sdTmp.layerInf));
        for (const LayerInfo& layer : sdTmp.layerInf) values.push_back(layer.*field);
        return values;
    };
    ShowDebugLog();
    return UserBasic::SaveLicenseInfo(GetCarUuid(), GetCarNameLayout(), GetCarOn(), GetBgOn(), GetCarNameAndRankOn(),
                                      column(&LayerInfo::partsId), column(&LayerInfo::layerType),
                                      column(&LayerInfo::partsType), column(&LayerInfo::order),
                                      column(&LayerInfo::rectTransform));
}

bool LicenseImageResourceManager::IsEdited() const {
    // Transforms are not compared but flagged by ChangeTransform, so a layer dragged away and back
    // still counts as edited, while a material changed and changed back does not.
    const auto same = [](const LayerInfo& a, const LayerInfo& b) {
        return a.partsId == b.partsId && a.order == b.order;
    };
    return isRectTransformEdited || !std::ranges::equal(sdTmp.layerInf, initTmp.layerInf, same);
}

LayerInfo LicenseImageResourceManager::GetLayerData(int partsIndex) const {
    // For an index outside the list the caller gets an empty layer with parts id 0, not an error.
    return IsLayer(partsIndex) ? sdTmp.layerInf[partsIndex] : LayerInfo{};
}

void LicenseImageResourceManager::SetLayerData(LicensePartsType partsType, int partsId, int layerIndex) {
    Log::Info("set layer data. layerIndex: {0}, partsId: {1}", layerIndex, partsId);
    if (!IsLayer(layerIndex)) return;
    // The layer type is left alone, because it belongs to the slot and not to the material in it.
    sdTmp.layerInf[layerIndex].partsType = partsType;
    sdTmp.layerInf[layerIndex].partsId = partsId;
}

void LicenseImageResourceManager::SetLayerTransform(const LayerTransform& rectTransform, int layerIndex) {
    if (IsLayer(layerIndex)) sdTmp.layerInf[layerIndex].rectTransform = rectTransform;
}

void LicenseImageResourceManager::SetLayerOrder(const Orders& orders) {
    // Entries are looked up by layer index, so orders[0] is the order of the background and not
    // the lowest layer.
    for (int index = 0; index < Index::Count; ++index) sdTmp.layerInf[index].order = orders[index];
}

void LicenseImageResourceManager::DeleteLayer(int layerIndex) {
    // The slot is emptied, not removed: it keeps its layer type and its order, and the list stays
    // at its full length.
    SetLayerData(LicensePartsType::None, 0, layerIndex);
    SetLayerTransform({}, layerIndex);
}

void LicenseImageResourceManager::DeleteCarLayer(int layerIndex) {
    SetLayerTransform({}, layerIndex);
    // The car is known by its photo's uuid and not by a parts id, so clearing the uuid is what
    // removes it.
    SetCarLayerData({});
}

void LicenseImageResourceManager::ShowDebugLog() const {
    Log::Info("license. car: {0}, layout: {1}, car on: {2}, bg on: {3}, name on: {4}", GetCarUuid(), GetCarNameLayout(),
              GetCarOn(), GetBgOn(), GetCarNameAndRankOn());
    for (int index = 0; index < Index::Count; ++index) {
        const LayerInfo& layer = sdTmp.layerInf[index];
        // Skips layers without a transform, which could not be unpacked below; a layer missing
        // from the log is one of these.
        if (!layer.rectTransform) continue;
        const auto& [position, rotation, scale] = *layer.rectTransform;
        Log::Info("layer {0}. type: {1}, order: {2}, parts: {3} {4}, position: ({5}, {6}), rotation: {7}, scale: {8}",
                  index, layer.layerType, layer.order, layer.partsType, layer.partsId, position.x, position.y,
                  rotation.Degrees(), scale.x);
    }
}

}  // namespace velmor
