import QtQuick
import Velmor

CardButton {
    implicitHeight: 140
    text: candidateName.text

    Picture {
        id: rankImage
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: 72
    }
    Heading {
        id: rankText
        anchors.centerIn: rankImage
        color: Theme.muted
    }
    Photo {
        id: logoImage
        x: 100
        anchors.verticalCenter: parent.verticalCenter
        width: 178
        height: 100
        placeholder: "garage"
    }
    Label {
        id: candidateName
        x: 298
        y: 24
        width: parent.width - x - 52
        height: 44
        bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.tiny
    }
    Label {
        id: numberText
        x: candidateName.x
        y: 72
        width: candidateName.width
        color: Theme.primary
    }
}
