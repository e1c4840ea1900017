import QtQuick
import Velmor

PopupFrame {
    property alias questionKey: question.key
    property alias confirmKey: confirmButton.key

    closable: true
    buttons: Button {
        id: confirmButton
        primary: true
    }

    TitlePlate {
        id: carTitle
    }
    Paragraph {
        id: question
        horizontalAlignment: Text.AlignHCenter
    }
}
