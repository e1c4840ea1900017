import QtQuick
import Velmor

Rectangle {
    implicitHeight: 164
    radius: Theme.cardRadius
    color: Theme.surface
    border.color: Theme.line
    border.width: Theme.border

    ScratchPrizeView {
        id: prizeView
        x: 18
        y: 18
        width: 200
        height: 128
    }
    Rows {
        x: 238
        anchors.verticalCenter: parent.verticalCenter
        width: sendButton.x - x - 12
        spacing: 6

        Label {
            id: itemName
            key: "scratch_unknown_item"
            bold: true
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }
        Row {
            spacing: 10

            Caption {
                key: "scratch_receive_by"
                size: Theme.tiny
            }
            Caption {
                id: expirationDate
                size: Theme.tiny
            }
        }
    }
    Button {
        id: sendButton
        x: parent.width - width - 18
        anchors.verticalCenter: parent.verticalCenter
        width: 136
        visible: false
        key: "scratch_send"
        compact: true
    }
    Button {
        id: deleteButton
        anchors.fill: sendButton
        visible: false
        key: "delete"
        compact: true
        danger: true
    }
    Tag {
        id: deletedText
        anchors.centerIn: sendButton
        visible: false
        key: "scratch_soft_type_deleted_items"
        color: Theme.line
        ink: Theme.text
    }
}
