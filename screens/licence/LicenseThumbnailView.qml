import QtQuick
import Velmor

Item {
    property alias key: toggle.key

    implicitHeight: 124

    CardButton {
        id: toggle
        anchors.fill: parent
        arrow: false
    }
    Picture {
        id: thumbnailImage
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 20)
        height: Math.min(implicitHeight, parent.height - 20)
        radius: 8
    }
    Item {
        id: addImage
        anchors.fill: parent

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            name: "plus"
            color: Theme.primary
        }
        Caption {
            y: 72
            width: parent.width
            text: toggle.text
            size: Theme.tiny
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Tag {
        id: title
        anchors.centerIn: parent
        visible: false
        key: "license_title"
        color: Theme.info
    }
    Label {
        id: carName
        x: 12
        y: 16
        width: parent.width - 24
        bold: true
        horizontalAlignment: Text.AlignHCenter
    }
    CarRankView {
        id: rankView
        anchors.horizontalCenter: parent.horizontalCenter
        y: 64
    }
}
