import QtQuick
import Velmor

PopupFrame {
    titleKey: "ticketbox_send_title"
    buttons: [
        Button {
            id: cancelButton
            key: "cancel"
        },
        Button {
            id: sendButton
            key: "ticketbox_send"
            primary: true
        }
    ]

    Paragraph {
        id: contentText
        bottomPadding: 8
        horizontalAlignment: Text.AlignHCenter
    }
    CountChange {
        id: inApp
        key: "ticketbox_in_app"
    }
    CountChange {
        id: inArcade
    }
}
