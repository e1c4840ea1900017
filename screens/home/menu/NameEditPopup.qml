import QtQuick
import Velmor

PopupFrame {
    titleKey: "name_edit_title"
    closable: true
    buttons: Button {
        id: saveButton
        key: "save"
        primary: true
    }

    TextField {
        id: nameInputField
        key: "name_edit_title"
        horizontalAlignment: Text.AlignHCenter
    }
    Paragraph {
        key: "name_edit_rule"
        size: Theme.small
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }
}
