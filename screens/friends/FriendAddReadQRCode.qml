import QtQuick
import Velmor

Page {
    titleKey: "friend_add"
    footer: Button {
        id: myQRCodeButton
        key: "friendAdd_show_my_code"
        iconName: "qr"
        primary: true
    }
    overlays: ConfirmAddFriendPopup {
        id: addPopup
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.black
        clip: true

        CameraImage {
            id: webCamera
            anchors.fill: parent
        }
        // Its border dims everything around the frame.
        Rectangle {
            anchors.fill: qrImage
            anchors.margins: -border.width
            color: Theme.clear
            border.color: Theme.scrim
            border.width: Math.max(parent.width, parent.height) / 2
        }
        // Its height is also the side, in camera pixels, of the block that is read.
        Rectangle {
            id: qrImage
            anchors.centerIn: parent
            width: 480
            height: width
            color: Theme.clear
            border.color: Theme.primary
            border.width: 4
        }
        Paragraph {
            anchors.bottom: qrImage.top
            width: parent.width
            padding: 48
            key: "friendAdd_guide"
            bold: true
            horizontalAlignment: Text.AlignHCenter
        }
    }
    // Never seen. Its height above its parent puts the block in the middle of a camera frame that is 1280 long.
    Item {
        Item {
            id: qrAnchorY
            y: -(1280 + qrImage.height) / 2 - 40
        }
    }
}
