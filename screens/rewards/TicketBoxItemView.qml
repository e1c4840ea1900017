import QtQuick
import Velmor

Rectangle {
    implicitHeight: 200
    radius: Theme.cardRadius
    color: Theme.surface
    border.color: Theme.line
    border.width: Theme.border

    Photo {
        id: image
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 206
        height: 136
        placeholder: "ticket"
        opacity: useOrSendButton.enabled ? 1 : 0.45
    }
    Label {
        id: nameText
        x: 248
        y: 20
        width: informationButton.x - x
        height: 44
        bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.tiny
    }
    IconButton {
        id: informationButton
        x: parent.width - width - 4
        y: 2
        key: "ticketbox_about"
        iconName: "info"
        ink: Theme.muted
    }
    Icon {
        x: nameText.x
        anchors.verticalCenter: numberOfTicket.verticalCenter
        name: "close"
        size: 26
        color: Theme.muted
    }
    Heading {
        id: numberOfTicket
        x: nameText.x + 36
        y: 68
        width: useOrSendButton.x - x - 8
        size: Theme.huge
        color: useOrSendButton.enabled ? Theme.primary : Theme.muted
    }
    Row {
        x: nameText.x
        y: 142
        spacing: 10

        Caption {
            key: "ticketbox_expires"
            size: Theme.tiny
        }
        Label {
            id: expirationDate
            size: Theme.tiny
        }
    }
    Button {
        id: useOrSendButton
        x: parent.width - width - 20
        y: 92
        width: 168
    }
}
