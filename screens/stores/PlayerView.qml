import QtQuick
import Velmor

CardButton {
    id: rowButton
    implicitHeight: 164
    marked: myObject.visible
    text: carName.text

    Photo {
        id: logoImage
        x: 20
        y: 26
        width: 200
        height: 60
        fillMode: Picture.Fit
        placeholder: "garage"
    }
    CarRankView {
        id: rankView
        anchors.horizontalCenter: logoImage.horizontalCenter
        y: 100
    }
    Item {
        x: 240
        y: 14
        width: parent.width - x - 56

        Caption {
            id: title
            width: parent.width
            color: Theme.info
        }
        Heading {
            id: carName
            y: 40
            width: marks.x - 8
        }
        Row {
            id: marks
            anchors.right: parent.right
            anchors.verticalCenter: carName.verticalCenter
            spacing: 8

            Tag {
                id: myObject
                key: "store_my_car"
            }
            Tag {
                id: friendObject
                key: "store_friend_car"
                color: Theme.success
            }
        }
        Caption {
            id: prefecture
            y: 98
            width: lastPlayedAt.x - 8
        }
        Caption {
            id: lastPlayedAt
            anchors.right: parent.right
            y: 98
        }
    }
}
