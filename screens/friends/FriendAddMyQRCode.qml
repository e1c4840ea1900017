import QtQuick
import Velmor

Page {
    titleKey: "friendAdd_my_code"
    closes: true

    Column {
        anchors.centerIn: parent
        width: 654
        spacing: 48

        // Readers need the white around the code to find it.
        Rectangle {
            width: parent.width
            height: width
            radius: 2 * Theme.cardRadius
            color: qrCodeImage.empty ? Theme.surface : Theme.white

            Icon {
                anchors.centerIn: parent
                visible: qrCodeImage.empty
                name: "qr"
                size: 160
                color: Theme.line
            }
            Picture {
                id: qrCodeImage
                anchors.centerIn: parent
                width: 512
                height: width
                visible: !empty
            }
        }
        Paragraph {
            width: parent.width
            visible: !qrCodeImage.empty
            key: "friendAdd_my_code_guide"
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
