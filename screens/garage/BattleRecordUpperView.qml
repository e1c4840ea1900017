import QtQuick
import Velmor

Item {
    implicitHeight: 208

    Photo {
        id: courseImage
        y: 24
        width: 160
        height: 160
    }
    Rows {
        x: 184
        anchors.verticalCenter: parent.verticalCenter
        width: rank.x - x - Theme.gap
        spacing: 6

        Heading {
            id: courseName
            fontSizeMode: Text.HorizontalFit
        }
        Label {
            id: storeName
            size: Theme.small
        }
        Caption {
            id: date
        }
    }
    PlaceMedal {
        id: rank
        x: parent.width - width - 8
        anchors.verticalCenter: parent.verticalCenter
        width: 112
    }
}
