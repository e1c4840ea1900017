import QtQuick
import Velmor

PopupFrame {
    titleKey: "start_terms_title"
    buttons: [
        Button {
            id: declineButton
            key: "start_terms_decline"
        },
        Button {
            id: agreeButton
            key: "start_terms_agree"
            primary: true
        }
    ]

    Paragraph {
        key: "start_terms_question"
        horizontalAlignment: Text.AlignHCenter
    }
}
