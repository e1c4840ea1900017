/*
 * Runs the picture in the licence editor: it lays out the stored layers at start, applies what the
 * pickers and buttons ask for, and hands everything over for saving. Choices go both to the layer
 * view that shows them and to resourceManager, which later layouts read back. Pictures load
 * asynchronously, and their callbacks move the frame to the layer that was filled. Transforms take
 * another path: they stay in the layer views until SaveLicenseImage collects them.
 */
#include "screens/licence/LicenseImageView.h"

#include "model/records/TAlbum.h"
#include "platform/core/Log.h"
#include "screens/licence/BackgroundRender.h"
#include "screens/licence/LicensePartsInfoView.h"

namespace velmor {

// The order matters: Initialize fills layerViews and loads the stored data, and LayoutAllLayer
// reads both.
void LicenseImageView::Start() {
    Initialize();
    LayoutAllLayer();
}

void LicenseImageView::Initialize() {
    AddAllLayerTapEvent();
    licenseFrameView->OnTransformChanged = {this, &LicenseImageView::ChangeTransform};
    resourceManager.LoadLicenseDataInfo();
}

void LicenseImageView::AddAllLayerTapEvent() {
    using enum LicenseLayerType;
    // The array only borrows the child members, and its entries are null until this has run. A
    // layer also needs its thumbnail before it can be given content, because it writes to the
    // thumbnail without a check.
    const auto enlist = [this](int index, LicenseLayerView& view, LicenseLayerType type) {
        view.Initialize(type, LicensePartsInfoView::Instance().Thumbnail(index));
        layerViews[index] = &view;
    };
    enlist(Index::Bg, *bg, Bg);
    enlist(Index::Car, *car, Car);
    for (int index = Index::FirstParts; const auto& part : parts) enlist(index++, *part, Parts);
    enlist(Index::CarNameAndRank, *carNameAndRank, CarNameAndRank);
}

void LicenseImageView::LayoutAllLayer() {
    bg->SetSwitchedOn(resourceManager.GetBgOn());
    car->SetSwitchedOn(resourceManager.GetCarOn());
    carNameAndRank->SetSwitchedOn(resourceManager.GetCarNameAndRankOn());
    const auto& switches = LicenseLowerPartsInfoView::Instance();
    switches.SetBgImageOnOffSwitch(resourceManager.GetBgOn());
    switches.SetCarImageOnOffSwitch(resourceManager.GetCarOn());
    switches.SetNameImageOnOffSwitch(resourceManager.GetCarNameAndRankOn());
    StackParts();

    // The name's layer is left out here and drawn after the loop, since its content follows from
    // the car and the chosen corner, not from a part id.
    for (int index = 0; index < Index::CarNameAndRank; ++index) {
        const LayerInfo layer = resourceManager.GetLayerData(index);
        layerViews[index]->SetRectTransform(layer.rectTransform.value_or(LayerTransform{}));
        // Title is tested before the id because SetTitle stores titles with part id 0, which the
        // last branch would skip.
        if (index == Index::Car)
            SetCarLayer();
        else if (layer.partsType == LicensePartsType::Title)
            SetTitle(index);
        else if (layer.partsId > 0)
            SetLayer(layer.partsId, index);
    }
    SetCarNameAndRank(false);
}

// Turns the stored order values into gapless places directly above the background. Equal values
// keep their index order, as a multimap keeps equal keys in order of insertion.
void LicenseImageView::StackParts() {
    std::multimap<int, LicenseLayerView*> byOrder;
    for (int index = Index::FirstParts; IsParts(index); ++index)
        byOrder.emplace(resourceManager.GetLayerData(index).order, layerViews[index]);
    // With the background at 0 and stored orders 5, 3, 3, 4, the second part gets place 1, the
    // third 2, the fourth 3 and the first 4. Going upwards leaves the places already given
    // undisturbed.
    for (int place = bg->LayerOrder(); const auto& [order, layer] : byOrder) layer->SetLayerOrder(++place);
}

void LicenseImageView::SetNewLayer(int partsId, int layerIndex) {
    Log::Info("SetLayer partsId:{0}, layerIndex:{1}", partsId, layerIndex);
    if (layerIndex != Index::Bg && !IsParts(layerIndex)) return;
    // The frame stays where it is until the new picture arrives, so the buttons act on what it shows.
    SetLayer(partsId, layerIndex);
    resourceManager.SetLayerData(LicensePartsType::Material, partsId, layerIndex);
    // A newly chosen part goes on top of the other parts; for the background this call does
    // nothing.
    MoveParts(layerIndex, true);
}

// Only loads and shows; storing the choice is left to SetNewLayer, so LayoutAllLayer can use this
// for data that is already stored. If the picture fails to arrive, the frame does not move.
void LicenseImageView::SetLayer(int partsId, int layerIndex) {
    const auto onLoaded = [this, layerIndex](bool arrived) {
        if (arrived) SetActiveLayer(layerIndex);
    };
    layerViews[layerIndex]->SetMaterialImage(TLicenseMaterial::FindByMaterialId(partsId), {this, onLoaded});
}

void LicenseImageView::SetTitle(int layerIndex) {
    if (!IsParts(layerIndex)) return;
    layerViews[layerIndex]->SetTitle(FieldOr(GetActiveCar(), &TCar::title));
    SetActiveLayer(layerIndex);
    resourceManager.SetLayerData(LicensePartsType::Title, 0, layerIndex);
}

// The uuid has to be stored first, because SetCarLayer and GetActiveCar read it from
// resourceManager.
void LicenseImageView::SetNewCarLayer(const QString& uuid) {
    resourceManager.SetCarLayerData(uuid);
    SetCarLayer();
}

void LicenseImageView::SetCarLayer() {
    if (resourceManager.GetCarUuid().isEmpty()) return;
    car->SetCarImage(resourceManager.GetCarUuid(), {this, [this] { SetActiveLayer(Index::Car); }});
    // Titles and the name depend on the car record, not on the photo, so they are updated without
    // waiting for the download.
    ChangeTitle();
    ChangeCarNameAndRank();
}

void LicenseImageView::ChangeTitle() {
    for (int index = Index::FirstParts; IsParts(index); ++index)
        if (layerViews[index]->IsTitleShow()) SetTitle(index);
}

void LicenseImageView::SetCarNameLayout(LicenseCarNameLayout layout) {
    resourceManager.SetCarNameLayout(layout);
    SetCarNameAndRank(false);
}

// With isChange set, only a name that is already showing is redrawn, so picking another car
// doesn't bring up a name nobody asked for. Without it the name is drawn whenever the stored
// layout is a corner. If no car is found, the name is removed in both cases.
void LicenseImageView::SetCarNameAndRank(bool isChange) {
    const auto activeCar = GetActiveCar();
    if (!activeCar)
        carNameAndRank->RemoveCarNameAndRank();
    else if (!isChange || carNameAndRank->IsNameAndRankShow())
        carNameAndRank->SetCarNameAndRank(*activeCar, GetCarNameLayout());
}

// Goes from photo uuid to album entry to car. An empty uuid or a failed lookup at either step
// gives nullopt.
std::optional<TCar> LicenseImageView::GetActiveCar() const {
    const QString uuid = resourceManager.GetCarUuid();
    const auto album = uuid.isEmpty() ? std::nullopt : TAlbum::FindByUuid(uuid);
    return album ? TCar::FindById(album->car_id) : std::nullopt;
}

void LicenseImageView::SetActiveLayer(int layerIndex) {
    Log::Info("active layer: {0}", layerIndex);
    // The name's layer maps to NoLayer, which also makes CanDeleteLayer and CanChangeLayerOrder
    // answer false.
    indexOfEditing = layerIndex < Index::CarNameAndRank ? layerIndex : NoLayer;
    if (indexOfEditing == NoLayer) {
        licenseFrameView->SetActive(false);
    } else {
        LicenseLayerView& layer = *layerViews[layerIndex];
        licenseFrameView->ResetTargetImage(layer.GetRectTransform(), layer.Root().Size(),
                                           PermissionsOf(layer.LayerType()));
    }
    // Raised after indexOfEditing is set, since listeners query the new state from within the
    // call.
    activeLayerChanged();
}

void LicenseImageView::ChangeTransform(const LayerTransform& rectTransform) {
    if (indexOfEditing <= Index::Bg) return;
    // Takes no value: the new transform is kept by the layer view and reaches the data in
    // SaveLicenseImage.
    resourceManager.ChangeTransform();
    layerViews[indexOfEditing]->SetRectTransform(rectTransform);
}

void LicenseImageView::ChageLayerOrderFromButton(bool isFront) {
    MoveParts(indexOfEditing, isFront);
}

void LicenseImageView::MoveParts(int layerIndex, bool isFront) {
    if (!IsParts(layerIndex)) return;
    // Parts stay between background and car. With the background at 0 and the car at 5, front
    // means place 4 and back means place 1.
    layerViews[layerIndex]->SetLayerOrder(isFront ? car->LayerOrder() - 1 : bg->LayerOrder() + 1);

    // Moving one layer can shift its neighbours, so the places of all layers are read again and
    // stored together.
    LicenseImageResourceManager::Orders orders{};
    std::ranges::transform(layerViews, orders.begin(), &LicenseLayerView::LayerOrder);
    resourceManager.SetLayerOrder(orders);
}

void LicenseImageView::ImageOnOffSwitch(LicenseLayerType type, bool isOn) {
    if (type == LicenseLayerType::Bg) {
        bg->SetSwitchedOn(isOn);
        resourceManager.SetBgOn(isOn);
    } else if (type == LicenseLayerType::Car) {
        car->SetSwitchedOn(isOn);
        resourceManager.SetCarOn(isOn);
    } else if (type == LicenseLayerType::CarNameAndRank) {
        carNameAndRank->SetSwitchedOn(isOn);
        resourceManager.SetCarNameAndRankOn(isOn);
    }
}

void LicenseImageView::DeleteLayerFromButton() {
    if (CanDeleteLayer()) DeleteLayer(indexOfEditing);
}

// Empties the thumbnail, the stored data and the layer itself, as Clear leaves the thumbnail
// alone. The name's layer is refused, because its content goes when the car goes.
void LicenseImageView::DeleteLayer(int layerIndex) {
    LicenseLayerView& layer = *layerViews[layerIndex];
    Log::Info("Delete Layer. layerViews.Count: {0}, layerIndex: {1}", layerViews.size(), layerIndex);
    Log::Info("Delete Layer. layer type: {0})", layer.LayerType());
    if (layerIndex == Index::CarNameAndRank) return;

    if (layerIndex == Index::Bg) {
        LicenseLowerPartsInfoView::Instance().RemoveBgImage();
        resourceManager.DeleteLayer(layerIndex);
    } else if (layerIndex == Index::Car) {
        LicenseLowerPartsInfoView::Instance().RemoveCarImage();
        resourceManager.DeleteCarLayer(layerIndex);
        // Calls back into DeleteLayer for title parts only, so the recursion ends after one level.
        DeleteLayerByCar();
    } else {
        LicenseUpperPartsInfoView::Instance().RemovePartsImage(layerIndex - Index::FirstParts);
        resourceManager.DeleteLayer(layerIndex);
    }
    licenseFrameView->SetActive(false);
    layer.SetRectTransform({});
    layer.Clear();
}

// Titles and the name are taken from the car, so they can't outlive it.
void LicenseImageView::DeleteLayerByCar() {
    for (int index = Index::FirstParts; IsParts(index); ++index)
        if (layerViews[index]->IsTitleShow()) DeleteLayer(index);
    carNameAndRank->RemoveCarNameAndRank();
    // Else the next visit would show a name that the saved picture lacks.
    resourceManager.SetCarNameLayout(LicenseCarNameLayout::None);
}

// Deleting the car already removes titles and the name; the loop meets those layers again when
// they are empty.
void LicenseImageView::AllDeleteLayer() {
    for (int index = 0; index < Index::Count; ++index) {
        Log::Info("all Layer. LayerIndex: {0}, layerType: {1})", index, layerViews[index]->LayerType());
        DeleteLayer(index);
    }
}

void LicenseImageView::InitializeImage() {
    AllDeleteLayer();
    resourceManager.InitializeImage();
    LayoutAllLayer();
}

Task<Bitmap> LicenseImageView::Capture() {
    // A capture taken earlier would lack the pictures that are still loading.
    co_await While([this] { return std::ranges::any_of(layerViews, &LicenseLayerView::IsLoading); });
    co_return co_await BackgroundRender::SaveFullScreenCaptureForLicense(editImage);
}

// Collects the transforms just before saving. The background and the name hand over default ones,
// since their views ignore SetRectTransform.
bool LicenseImageView::SaveLicenseImage(const Bitmap& texture, const Bitmap& textureSmall) {
    for (int index = 0; index < Index::Count; ++index)
        resourceManager.SetLayerTransform(layerViews[index]->GetRectTransform(), index);
    return resourceManager.Save(texture, textureSmall);
}

}  // namespace velmor
