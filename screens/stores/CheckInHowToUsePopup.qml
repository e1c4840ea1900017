import QtQuick
import Velmor

PopupFrame {
    titleKey: "checkIn_how_to_use"
    closable: true

    Picture {
        height: 320
        source: "Textures/Tutorial/Introduction_3"
    }
    Paragraph {
        id: description
        key: "mile_description"
    }
}
