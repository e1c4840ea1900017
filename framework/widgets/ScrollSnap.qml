import QtQuick
import Velmor

// Pages side by side, each `cellWidth` wide. A page gives itself the height of its parent.
Item {
    id: pager

    default property alias content: strip.data
    property alias items: strip
    // What lies over the pages without being one, such as a focus bar.
    property alias decoration: cover.data
    property real cellWidth: width
    property int startingIndex
    readonly property int pageCount: strip.children.length
    // How many pages lie to the left of the view.
    property real position
    // The pointer now, where it was pressed and where it was at the event before, in the pager's units.
    property point pointer
    property point pressPoint
    property point previousPoint

    signal pressed
    signal began
    signal dragged
    signal released

    clip: true

    Rows {
        id: strip
        x: -pager.position * pager.cellWidth
        width: pager.pageCount * pager.cellWidth
        height: pager.height
        columns: pager.pageCount
        spacing: 0
    }
    Item {
        id: cover
        anchors.fill: parent
    }

    DragHandler {
        target: null
        yAxis.enabled: false
        onGrabChanged: transition => {
            if (transition !== PointerDevice.GrabPassive) return;
            pager.pressPoint = centroid.pressPosition;
            pager.pointer = centroid.pressPosition;
            pager.pressed();
        }
        // Every movement counts, also those before the drag is recognised, so that the first step of a drag is one
        // event's movement and not the whole distance from the press.
        onCentroidChanged: {
            pager.previousPoint = pager.pointer;
            pager.pointer = centroid.position;
            if (active) pager.dragged();
        }
        // The event that starts a drag is also its first step.
        onActiveChanged: {
            if (active) {
                pager.began();
                pager.dragged();
            } else {
                pager.released();
            }
        }
    }
}
