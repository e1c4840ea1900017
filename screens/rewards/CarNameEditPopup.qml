import QtQuick
import Velmor

DialogFrame {
    titleKey: "car_name_edit_title"
    yesKey: "change"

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
