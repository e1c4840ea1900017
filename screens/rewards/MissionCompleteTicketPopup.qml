import QtQuick
import Velmor

PopupFrame {
    titleKey: "reward_earned"

    Card {
        Photo {
            id: ticketImage
            height: 246
            fillMode: Picture.Fit
            placeholder: "ticket"
        }
        RewardCount {
            id: ticketCount
        }
    }
    Paragraph {
        id: context
        horizontalAlignment: Text.AlignHCenter
    }

    buttons: [
        Button {
            id: ticketBoxButton
            key: "reward_ticket_box"
        },
        Button {
            id: okButton
            key: "ok"
            primary: true
        }
    ]
}
