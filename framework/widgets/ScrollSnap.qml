import QtQuick
import Velmor

// Pages side by side, each `cellWidth` wide. A page gives itself the height of its parent.
Item {
    id: pager

    default property alias content: strip.data
    property alias items: strip
    property real cellWidth: width
    readonly property int pageCount: strip.children.length
    // How many pages lie to the left of the view.
    property real position
    // How far the pointer is from where it was pressed.
    property real dragX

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

    DragHandler {
        target: null
        yAxis.enabled: false
        onActiveChanged: if (!active) pager.released()
        onCentroidChanged: if (active) {
            pager.dragX = centroid.position.x - centroid.pressPosition.x;
            pager.dragged();
        }
    }
}
