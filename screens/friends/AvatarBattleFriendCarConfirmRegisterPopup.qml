import QtQuick
import Velmor

PopupFrame {
    titleKey: "registration_avatar_confirm"
    closable: true
    buttons: Button {
        id: registerButton
        key: "register"
        primary: true
    }
}
