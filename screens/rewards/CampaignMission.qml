import QtQuick
import Velmor

// One mission, under its number until it is cleared.
Card {
    property alias key: missionText.key
    property alias number: numberText.text

    padding: 18

    Item {
        height: Math.max(56, missionText.height)

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 56
            height: 56
            radius: 28
            color: clearMark.visible ? Theme.success : Theme.line

            Label {
                id: numberText
                anchors.centerIn: parent
                visible: !clearMark.visible
                bold: true
            }
            Icon {
                id: clearMark
                anchors.centerIn: parent
                visible: false
                name: "check"
                size: 36
                color: Theme.background
            }
        }
        Paragraph {
            id: missionText
            x: 76
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x
            size: Theme.small
        }
    }
}
