import QtQuick
import Velmor

Rectangle {
    implicitHeight: 128
    radius: Theme.cardRadius
    color: Theme.surface
    border.color: Theme.line
    border.width: Theme.border

    Photo {
        id: image
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 133
        height: 88
        radius: 8
        placeholder: "ticket"
    }
    Label {
        id: nameTextField
        x: 174
        y: 24
        width: times.x - x - 12
        bold: true
    }
    Caption {
        id: dateTextField
        x: nameTextField.x
        y: 68
    }
    Icon {
        id: times
        x: countTextField.x - 30
        anchors.verticalCenter: parent.verticalCenter
        name: "close"
        size: 22
        color: Theme.muted
    }
    Heading {
        id: countTextField
        x: parent.width - width - Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.primary
    }
}
