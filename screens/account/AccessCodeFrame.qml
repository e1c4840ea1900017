import QtQuick
import Velmor

// The title and buttons of the pop-ups that ask for an access code.
PopupFrame {
    titleKey: "registerid_access_code_title"
    closable: true
    buttons: [
        Button {
            id: shootButton
            key: "registerid_shoot"
            iconName: "camera"
        },
        Button {
            id: registerButton
            key: "register"
            primary: true
        }
    ]
}
