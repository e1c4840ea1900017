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
    // The window and its shades lie over the whole screen, so that the window is centred on the screen as the strip
    // that is taken is; they stay clear of the header and the footer.
    overlays: [
        Rectangle {
            y: Theme.header
            width: parent.width
            height: overlayMiddle.y - y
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
        },
        // The strip behind this window is all that leaves the phone. Its height is the strip's in canvas units.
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
        },
        Rectangle {
            y: overlayMiddle.y + overlayMiddle.height
            width: parent.width
            height: parent.height - Theme.footer - y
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
    ]

    Rectangle {
        anchors.fill: parent
        color: Theme.black
        clip: true

        CameraImage {
            id: webCamera
            anchors.fill: parent
        }
    }
}
