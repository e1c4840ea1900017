#pragma once

#include "framework/widgets/DragReceiver.h"

namespace velmor {

/// Sits on a content pager's layout and passes each of its drags on to the title bar, at a third of the distance so
/// that the narrower titles keep pace with the pages. Made after the pager on the same layout, so that the pager still
/// sees the pointer where it is.
class ContentsScrollRect : public Component, public DragReceiver {
public:
    /// The title bar; when not set, the widget named "Title Scroll View" in the scene.
    Widget titleObject;

    void OnInitializePotentialDrag(PointerEventData& data) override { Forward(Stage::PotentialDrag, data); }
    void OnBeginDrag(PointerEventData& data) override { Forward(Stage::BeginDrag, data); }
    void OnDrag(PointerEventData& data) override { Forward(Stage::Drag, data); }
    void OnEndDrag(PointerEventData& data) override { Forward(Stage::EndDrag, data); }

    /// Brings the pointer to a third of its distance from the press, in the event itself.
    static PointerEventData& ConvertPointerEventData(PointerEventData& data) {
        data.position.x = data.pressPosition.x + (data.position.x - data.pressPosition.x) / 3;
        return data;
    }

private:
    void Awake() override;
    /// The layout scrolls by itself; the title bar gets the event once it has been brought closer.
    void Forward(Stage stage, PointerEventData& data) const {
        DragReceiver::Execute(titleObject, stage, ConvertPointerEventData(data));
    }
};

}  // namespace velmor
