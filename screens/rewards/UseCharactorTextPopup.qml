import QtQuick
import Velmor

PopupFrame {
    titleKey: "car_name_characters"
    closable: true

    Paragraph {
        key: "car_name_characters_text"
        lineHeight: 1.15
    }
    Paragraph {
        key: "car_name_characters_note"
        size: Theme.small
        color: Theme.muted
    }
}
