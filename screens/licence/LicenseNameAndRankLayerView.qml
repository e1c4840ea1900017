import QtQuick
import Velmor

LicenseLayerView {
    id: nameLayer

    property bool atRight
    property bool atBottom

    Rectangle {
        x: nameLayer.atRight ? nameLayer.width - width - Theme.margin : Theme.margin
        y: nameLayer.atBottom ? nameLayer.height - height - Theme.margin : Theme.margin
        width: rankView.x + rankView.width + 20
        height: 76
        radius: Theme.radius
        color: Theme.scrim

        Heading {
            id: carName
            x: Theme.margin
            height: parent.height
            size: Theme.huge
        }
        CarRankView {
            id: rankView
            x: carName.x + carName.width + Theme.gap
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
