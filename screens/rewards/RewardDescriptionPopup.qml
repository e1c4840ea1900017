import QtQuick
import Velmor

PopupFrame {
    closable: true

    Paragraph {
        id: description
    }
}
