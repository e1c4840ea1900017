import QtQuick
import Velmor

// Rows, or a grid of `columns`, that scroll by drag and wheel.
Flickable {
    id: list

    default property alias content: stack.data
    property alias items: stack
    property alias columns: stack.columns
    property alias spacing: stack.spacing
    property alias padding: stack.padding
    property alias topPadding: stack.topPadding

    contentWidth: width
    contentHeight: stack.height
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    maximumFlickVelocity: 6000
    flickDeceleration: 3000
    clip: true

    Rows {
        id: stack
        width: list.width
        padding: Theme.margin
        view: Qt.rect(0, list.contentY, list.width, list.height)
    }

    Rectangle {
        parent: list
        x: list.width - 10
        y: list.height * list.visibleArea.yPosition
        width: 6
        height: list.height * list.visibleArea.heightRatio
        visible: list.contentHeight > list.height + 1
        radius: 3
        color: list.moving ? Theme.muted : Theme.line
    }

    // A notch of the wheel moves by about one row, whatever the window's scale.
    WheelHandler {
        parent: list
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: wheel => list.contentY = Math.max(0, Math.min(list.contentHeight - list.height, list.contentY - wheel.angleDelta.y * 1.5))
    }
}
