import QtQuick
import Velmor

PopupFrame {
    titleKey: "introduction_name_title"
    closable: true
    buttons: Button {
        id: okButton
        key: "ok"
        primary: true
    }

    Paragraph {
        key: "introduction_name_message"
        horizontalAlignment: Text.AlignHCenter
    }
    TextField {
        id: nameInputField
        key: "introduction_name_hint"
        horizontalAlignment: TextInput.AlignHCenter
    }
    Paragraph {
        key: "introduction_name_rule"
        size: Theme.small
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }
}
