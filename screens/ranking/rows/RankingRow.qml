import QtQuick
import Velmor

// The card and the place of a ranking's row. Only rows in view are drawn, as there may be hundreds.
Tappable {
    id: row

    default property alias content: card.data
    property bool marked
    readonly property bool inView: Rows.inView

    implicitHeight: 140

    // Only a row in view is in the scene, since the renderer visits every item in it at each frame of a scroll.
    Rectangle {
        id: card
        parent: row.inView ? row : null
        anchors.fill: parent
        visible: row.inView
        radius: Theme.cardRadius
        color: row.down ? Theme.line : Theme.surface
        border.color: row.marked ? Theme.primary : Theme.line
        border.width: Theme.border

        Picture {
            id: rankImage
            x: 18
            y: (row.height - height) / 2
            width: 68
            height: 68
        }
        Label {
            id: rankText
            x: 6
            width: 92
            height: row.height
            bold: true
            color: Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
