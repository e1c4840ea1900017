import QtQuick
import Velmor

PopupFrame {
    titleKey: "checkIn_complete_title"

    Card {
        Item {
            height: 270

            MileCoin {
                id: mileTextInImage
                anchors.horizontalCenter: parent.horizontalCenter
                y: 8
                width: 196
            }
            MileAmount {
                id: mileText
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                key: "checkIn_earned"
                color: Theme.primary
            }
        }
    }
    Paragraph {
        id: contentText
        horizontalAlignment: Text.AlignHCenter
    }

    buttons: [
        Button {
            id: mileButton
            key: "checkIn_see_miles"
        },
        Button {
            id: okButton
            key: "ok"
            primary: true
        }
    ]
}
