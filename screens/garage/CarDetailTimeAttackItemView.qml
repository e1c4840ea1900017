import QtQuick
import Velmor

Item {
    implicitHeight: 140

    CardButton {
        id: rowButton
        anchors.fill: parent
        arrow: enabled
        text: courseName.text
    }
    Photo {
        id: courseImage
        x: 16
        y: 16
        width: 108
        height: 108
    }
    Label {
        id: courseName
        x: 144
        y: 18
        width: parent.width - x - 60
        bold: true
    }
    Caption {
        id: power
        x: 144
        y: 80
        width: bestTime.x - x
        size: Theme.tiny
        fontSizeMode: Text.HorizontalFit
    }
    RaceTime {
        id: bestTime
        x: parent.width - width - 60
        y: 68
        width: 224
        size: Theme.large
        color: Theme.primary
    }
}
