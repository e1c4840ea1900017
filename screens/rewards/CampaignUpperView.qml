import QtQuick
import Velmor

Rows {
    Tappable {
        id: bannerButton
        height: width * 0.56
        key: "campaign_banner"
        opacity: down ? 0.7 : 1

        Photo {
            anchors.fill: parent
            source: "Textures/Car/Hero"
            radius: Theme.cardRadius
        }
        Rectangle {
            x: 12
            y: 12
            width: parent.width - 24
            height: 64
            radius: Theme.radius
            color: Theme.scrim

            Label {
                anchors.fill: parent
                leftPadding: 20
                rightPadding: 64
                text: bannerButton.text
                bold: true
                color: Theme.primary
                fontSizeMode: Text.HorizontalFit
            }
            Icon {
                x: parent.width - 52
                anchors.verticalCenter: parent.verticalCenter
                name: "external"
                size: 36
            }
        }
    }
    Card {
        padding: 20
        spacing: 4

        Paragraph {
            id: expirationDateText
            bold: true
        }
        Paragraph {
            id: couponReceiptDateText
            size: Theme.small
            color: Theme.muted
        }
    }
}
