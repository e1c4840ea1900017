import QtQuick
import Velmor

Page {
    titleKey: "readAccessCode_title"
    closes: true
    footer: Button {
        id: shutterButton
        key: "readAccessCode_shutter"
        iconName: "camera"
        primary: true
        enabled: false
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.black
        clip: true

        CameraImage {
            id: webCamera
            anchors.fill: parent
        }
    }
    Rectangle {
        anchors.top: parent.top
        anchors.bottom: overlayMiddle.top
        width: parent.width
        visible: overlayMiddle.visible
        color: Theme.scrim

        Paragraph {
            y: 56
            width: parent.width
            leftPadding: 48
            rightPadding: 48
            key: "readAccessCode_guide"
            bold: true
            horizontalAlignment: Text.AlignHCenter
        }
    }
    // The strip behind this window is all that leaves the phone.
    Item {
        id: overlayMiddle
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 180

        Rectangle {
            anchors.fill: parent
            color: Theme.clear
            border.color: Theme.primary
            border.width: 4
        }
    }
    Rectangle {
        anchors.top: overlayMiddle.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: overlayMiddle.visible
        color: Theme.scrim

        Paragraph {
            anchors.bottom: parent.bottom
            width: parent.width
            padding: 48
            key: "readAccessCode_tip"
            size: Theme.small
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
