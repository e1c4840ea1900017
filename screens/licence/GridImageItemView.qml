import QtQuick
import Velmor

Item {
    id: cell

    property alias key: selectButton.key
    property alias text: selectButton.text
    property int margin: 10
    // Room beneath the picture, for a caption.
    property int foot

    implicitHeight: (width - 2 * margin) * 768 / 1360 + 2 * margin

    CardButton {
        id: selectButton
        anchors.fill: parent
        key: "license_choose"
        arrow: false
        fill: Theme.raised
    }
    Icon {
        anchors.centerIn: image
        visible: image.empty
        name: "photo"
        color: Theme.disabled
    }
    Picture {
        id: image
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -cell.foot / 2
        width: Math.min(implicitWidth, cell.width - 2 * cell.margin)
        height: Math.min(implicitHeight, cell.height - 2 * cell.margin - cell.foot)
        radius: 8
    }
    Tag {
        id: newImage
        x: 14
        y: 14
        visible: false
        key: "license_new"
        color: Theme.alert
    }
}
