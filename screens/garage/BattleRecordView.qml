import QtQuick
import Velmor

Rectangle {
    property bool own

    implicitHeight: 164
    radius: Theme.cardRadius
    color: Theme.surface
    border.color: own ? Theme.primary : Theme.line
    border.width: Theme.border

    PlaceMedal {
        id: placeMedal
        x: 20
        anchors.verticalCenter: parent.verticalCenter
    }
    Rows {
        x: 100
        anchors.verticalCenter: parent.verticalCenter
        width: logoImage.x - x - 8
        spacing: 2

        Caption {
            id: region
        }
        Heading {
            id: name
        }
        Label {
            id: power
            size: Theme.small
        }
    }
    Picture {
        id: logoImage
        x: parent.width - width - 20
        y: 22
        width: 220
        height: 66
    }
    Tag {
        id: badge
        x: logoImage.x
        y: 102
        width: logoImage.width
    }
}
