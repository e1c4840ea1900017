import QtQuick
import Velmor

PopupFrame {
    titleKey: "car_name_edit_title"
    buttons: [
        Button {
            id: cancelButton
            key: "cancel"
        },
        Button {
            id: changeButton
            key: "change"
            primary: true
        }
    ]

    Paragraph {
        key: "car_name_edit_guide"
        horizontalAlignment: Text.AlignHCenter
    }
    TextField {
        id: nameInputField
        key: "car_name_edit_title"
        horizontalAlignment: TextInput.AlignHCenter
    }
    Button {
        id: charactersButton
        key: "car_name_characters"
        iconName: "help"
        compact: true
    }
}
