#pragma once

#include "model/types/LicenseLayout.h"
#include "platform/engine/widgets/DragGesture.h"

namespace velmor {

enum class LicenseEditType { Moving, Rotation, Scaling, None = 999 };

/// The outline on the layer being edited. Dragging it moves the layer, and dragging a handle turns or resizes it.
class LicenseImageFrameView : public Component {
public:
    /// What may be done to a layer.
    struct Permissions {
        bool move = false;
        bool rotate = false;
        bool scale = false;
    };

    static constexpr float scaleMax = 3;

    /// Shows the frame on a layer whose size before scaling is `size`.
    void ResetTargetImage(const LayerTransform& target, Vector2 size, Permissions permissions);

    Callback<const LayerTransform&> OnTransformChanged;

private:
    void Awake() override;

    void Listen(const DragGesture& gesture, Callback<> began, Callback<> ended);
    /// The handles that the target's permissions offer.
    void SetImageIcon();
    void SetInitEditMode() { ChangeEditMode(validEditType.move ? LicenseEditType::Moving : LicenseEditType::None); }
    void ChangeEditMode(LicenseEditType type) { editType = type; }
    // A handle turns or resizes while it is held; its release returns to moving.
    void RotationTransformStateChanged() { ChangeEditMode(LicenseEditType::Rotation); }
    void ScaleTransformStateChanged() { ChangeEditMode(LicenseEditType::Scaling); }
    void ChildIconImageReleased() { ChangeEditMode(LicenseEditType::Moving); }
    void Follow(const DragStep& step);
    void ScaleBy(float factor);
    void Draw();

    Widget outline{this, "outline"};
    DragGesture moveArea{this, "moveArea"};
    DragGesture rotationImage{this, "rotationHandle"};
    DragGesture scaleImage[2]{{this, "scaleHandle"}, {this, "upperScaleHandle"}};
    LicenseEditType editType = LicenseEditType::None;
    Permissions validEditType;
    LayerTransform transform;
    Vector2 targetSize;
};

}  // namespace velmor
