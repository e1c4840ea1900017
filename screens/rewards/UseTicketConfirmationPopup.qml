import QtQuick
import Velmor

PopupFrame {
    titleKey: "ticketbox_use_title"
    buttons: [
        Button {
            id: cancelButton
            key: "cancel"
        },
        Button {
            id: useButton
            key: "ticketbox_use"
            primary: true
        }
    ]

    Paragraph {
        id: message
        bottomPadding: 8
        horizontalAlignment: Text.AlignHCenter
    }
    CountChange {
        id: inApp
        key: "ticketbox_in_app"
    }
}
