import QtQuick
import Velmor

PopupFrame {
    titleKey: "registerid_hlid"
    closable: true

    Paragraph {
        bottomPadding: 8
        key: "registerid_hlid_choice"
        horizontalAlignment: Text.AlignHCenter
    }
    Button {
        id: loginButton
        key: "registerid_hlid_login"
        primary: true
    }
    Button {
        id: signUpButton
        key: "registerid_hlid_sign_up"
    }
}
