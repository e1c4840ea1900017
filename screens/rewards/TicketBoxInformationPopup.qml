import QtQuick
import Velmor

PopupFrame {
    closable: true

    Paragraph {
        id: contentText
        lineHeight: 1.15
    }
}
