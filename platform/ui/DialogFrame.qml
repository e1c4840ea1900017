import QtQuick
import Velmor

// A pop-up that is answered: with the centre button, or with the left (no) or the right (yes) one.
PopupFrame {
    property alias yesKey: rightButton.key

    buttons: [
        Button {
            id: leftButton
            key: "cancel"
        },
        Button {
            id: centerButton
            visible: false
            primary: true
        },
        Button {
            id: rightButton
            key: "ok"
            primary: true
        }
    ]
}
