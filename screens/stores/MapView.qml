import QtQuick
import Velmor

// The map over a plain panel, which is what shows while the map is hidden. Give it a size.
Rectangle {
    id: mapPanel

    // Whether the first position centres the camera.
    property bool centerCurrentLocation: true
    // The colours of the ground and of its grid, which show wherever a tile has not arrived.
    property string customStyleJson: JSON.stringify({ ground: String(Theme.surface), grid: String(Theme.raised) })

    color: Theme.surface
    radius: Theme.cardRadius

    TileMap {
        id: tileMap
        anchors.fill: parent
        clip: true
        radius: mapPanel.radius
        // Read as a picture, with the box that it is drawn in, as the controls are.
        readonly property int controlRole: Accessible.Graphic
        Accessible.role: controlRole
        Accessible.name: Texts.get("map")

        Rectangle {
            x: Math.max(0, Math.min(tileMap.infoPoint.x - width / 2, tileMap.width - width))
            y: Math.max(0, tileMap.infoPoint.y - height - Theme.gap / 2)
            width: pinTitle.width + 2 * Theme.gap
            height: pinTitle.height + Theme.gap
            visible: tileMap.infoTitle !== ""
            color: Theme.raised
            radius: Theme.radius
            border.color: Theme.line
            border.width: Theme.border

            Label {
                id: pinTitle
                anchors.centerIn: parent
                width: Math.min(implicitWidth, tileMap.width - 2 * Theme.gap)
                text: tileMap.infoTitle
                size: Theme.small
                bold: true
            }
        }
    }
}
