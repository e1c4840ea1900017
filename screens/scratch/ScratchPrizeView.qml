import QtQuick
import Velmor

Rectangle {
    id: prize

    property int padding: 12
    property alias titleSize: titleText.size

    radius: Theme.radius
    color: Theme.background

    Picture {
        id: itemImage
        anchors.fill: parent
        anchors.margins: prize.padding

        Icon {
            anchors.centerIn: parent
            visible: itemImage.empty
            name: "gift"
            size: 56
            color: Theme.disabled
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: parent.width - 2 * prize.padding
        height: titleText.height
        visible: titleText.text !== ""
        radius: 8
        color: Theme.surface
        border.color: Theme.primary
        border.width: Theme.border

        Paragraph {
            id: titleText
            width: parent.width
            padding: size / 3
            size: Theme.tiny
            bold: true
            color: Theme.primary
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
