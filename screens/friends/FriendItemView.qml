import QtQuick
import Velmor

Item {
    property alias tappable: selectButton.enabled

    implicitHeight: 268

    CardButton {
        id: selectButton
        anchors.fill: parent
        enabled: false
        arrow: enabled
        text: nameText.text
    }
    Item {
        id: mainParts
        anchors.fill: parent
        visible: false

        Rectangle {
            id: lights
            anchors.fill: animator
            anchors.margins: -10
            radius: width / 2
            color: animator.tint
            opacity: 0.16
        }
        FriendMeter {
            id: animator
            x: 24
            y: 24

            PlayerIcon {
                id: iconImage
                anchors.centerIn: parent
                width: 128
            }
        }
        Column {
            x: 280
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - 56
            spacing: 4

            Tag {
                id: meObj
                key: "friend_me"
            }
            Tag {
                id: friendObj
                key: "friend_tag"
                color: Theme.info
            }
            Heading {
                id: nameText
                width: parent.width
                size: Theme.huge
            }
            Caption {
                key: "friend_last_played"
            }
            Label {
                id: statusText
                width: parent.width
                bold: true
            }
        }
    }
}
