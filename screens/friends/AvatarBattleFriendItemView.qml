import QtQuick
import Velmor

CardButton {
    id: rowButton
    implicitHeight: 140
    text: nameTextField.text

    PlayerIcon {
        id: iconImage
        x: 20
        y: 18
    }
    Heading {
        id: nameTextField
        x: 144
        y: 24
        width: parent.width - x - 60
    }
    Icon {
        x: 144
        anchors.verticalCenter: statusTextField.verticalCenter
        name: "clock"
        size: 28
        color: Theme.muted
    }
    Caption {
        id: statusTextField
        x: 180
        y: 78
    }
}
