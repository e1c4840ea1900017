import QtQuick
import Velmor

Card {
    padding: 20

    Item {
        height: 80

        MileCoin {
            id: mileInImage
        }
        Label {
            id: name
            x: 100
            width: mile.x - x - Theme.gap
            bold: true
        }
        Caption {
            id: date
            x: name.x
            anchors.bottom: parent.bottom
        }
        MileAmount {
            id: mile
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
