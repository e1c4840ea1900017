/*
 * Turns drags into changes of a private copy of the layer's transform. The gesture that begins
 * sets editType, and each step then goes through Follow, which moves, turns or scales the copy,
 * redraws the outline and reports the result through OnTransformChanged. ResetTargetImage has to
 * come first, since it supplies the transform, the size and the permissions.
 */
#include "screens/licence/LicenseImageFrameView.h"

#include <cmath>

namespace velmor {

void LicenseImageFrameView::Awake() {
    using Self = LicenseImageFrameView;
    Listen(moveArea, {this, [this] { ChangeEditMode(LicenseEditType::Moving); }}, {this, &Self::SetInitEditMode});
    Listen(rotationImage, {this, &Self::RotationTransformStateChanged}, {this, &Self::ChildIconImageReleased});
    for (const auto& handle : scaleImage)
        Listen(handle, {this, &Self::ScaleTransformStateChanged}, {this, &Self::ChildIconImageReleased});
}

void LicenseImageFrameView::Listen(const DragGesture& gesture, Callback<> began, Callback<> ended) {
    gesture.OnBegan(std::move(began));
    gesture.OnStep({this, &LicenseImageFrameView::Follow});
    gesture.OnEnded(std::move(ended));
}

void LicenseImageFrameView::ResetTargetImage(const LayerTransform& target, Vector2 size, Permissions permissions) {
    transform = target;
    targetSize = size;
    validEditType = permissions;
    moveArea.SetActive(permissions.move);
    SetImageIcon();
    SetInitEditMode();
    // Draws without calling OnTransformChanged, so merely showing the frame on a layer reports no
    // change.
    Draw();
    SetActive(true);
}

void LicenseImageFrameView::SetImageIcon() {
    rotationImage.SetActive(validEditType.rotate);
    for (const auto& handle : scaleImage) handle.SetActive(validEditType.scale);
}

void LicenseImageFrameView::Follow(const DragStep& step) {
    // A reference, so that moving writes into the transform itself. Turning and scaling use the
    // same point as their fixed centre.
    Vector2& centre = transform.anchoredPosition;
    if (editType == LicenseEditType::Moving)
        centre = {centre.x + step.Translation().x, centre.y + step.Translation().y};
    else if (editType == LicenseEditType::Rotation)
        transform.localRotation =
            Quaternion::FromDegrees(transform.localRotation.Degrees() + step.RotationAbout(centre));
    else if (editType == LicenseEditType::Scaling)
        ScaleBy(step.ScaleAbout(centre));
    else
        return;
    Draw();
    OnTransformChanged(transform);
}

void LicenseImageFrameView::ScaleBy(float factor) {
    // Each step multiplies the scale left by the one before, so a single zero or NaN would stay in
    // it for good.
    if (!std::isfinite(factor) || factor <= 0) return;
    // Only x is read and then written to all three axes, which keeps the proportions. At scale 2.5
    // a factor of 1.5 gives 3.75, which is cut to 3.
    const float scale = std::min(transform.localScale.x * factor, scaleMax);
    transform.localScale = {scale, scale, scale};
}

void LicenseImageFrameView::Draw() {
    // The outline is resized rather than scaled, so that its line and its handles keep their size.
    outline.SetSize({targetSize.x * transform.localScale.x, targetSize.y * transform.localScale.x});
    outline.SetPosition(transform.anchoredPosition);
    outline.SetRotation(transform.localRotation.Degrees());
}

}  // namespace velmor
