import QtQuick
import Velmor

PopupFrame {
    titleKey: "ranking_debug"
    closable: true

    Paragraph {
        id: description
        size: Theme.small
        horizontalAlignment: Text.AlignHCenter
    }
    Choices {
        id: choices
        keys: ["ranking_debug_no_car", "ranking_debug_typed_car"]
    }
    TextField {
        id: carIdInputField
        key: "ranking_debug_car_id"
        inputMethodHints: Qt.ImhDigitsOnly
    }

    buttons: Button {
        id: rightButton
        key: "ok"
        primary: true
    }
}
