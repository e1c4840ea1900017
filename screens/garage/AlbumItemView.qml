import QtQuick
import Velmor

Item {
    id: cell

    property bool urgent
    property alias marked: cellButton.marked
    property alias placeholder: image.placeholder

    implicitHeight: image.height + 114

    CardButton {
        id: cellButton
        anchors.fill: parent
        arrow: false
        text: dateTextField.text
    }
    Photo {
        id: image
        x: 12
        y: 12
        width: parent.width - 24
        height: Math.round(width * 768 / 1360)
    }
    Label {
        id: dateTextField
        x: 20
        y: image.height + 22
        width: parent.width - 40
        size: Theme.small
        bold: true
    }
    Row {
        x: 20
        y: image.height + 62
        spacing: 10

        Caption {
            id: timeLimitLabel
            key: "album_time_limit"
        }
        Caption {
            id: timeLimitTextField
            visible: text !== ""
            color: cell.urgent ? Theme.primary : Theme.info
        }
        Tag {
            id: expire
            visible: false
            key: "album_expired"
            color: Theme.alert
        }
    }
}
