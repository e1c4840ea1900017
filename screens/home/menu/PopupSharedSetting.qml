import QtQuick
import Velmor

PopupFrame {
    titleKey: "shared_setting_title"
    closable: true
    buttons: Button {
        id: registerButton
        key: "save"
        primary: true
    }

    Paragraph {
        key: "shared_setting_question"
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }
    Choices {
        id: toggles
        keys: ["shared_setting_private", "shared_setting_friend", "shared_setting_public"]
    }
}
