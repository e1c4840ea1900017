import QtQuick
import Velmor

// Page titles, each `cellWidth` wide with three in view, and the focus bar under the current one.
ScrollSnap {
    cellWidth: 250
    height: Theme.touch

    decoration: Rectangle {
        id: focusBar

        // The bar is as wide as a title and is stretched to the current one.
        property real xScale: 1

        x: (parent.width - width) / 2
        y: parent.height - height
        width: 250
        height: 6
        radius: 3
        color: Theme.primary
        transform: Scale {
            origin.x: focusBar.width / 2
            xScale: focusBar.xScale
        }
    }
}
