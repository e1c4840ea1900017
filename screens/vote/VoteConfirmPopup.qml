import QtQuick
import Velmor

PopupFrame {
    titleKey: "vote_how_many"
    buttons: [
        Button {
            id: cancelButton
            key: "cancel"
        },
        Button {
            id: castButton
            key: "vote_cast"
            primary: true
        }
    ]

    Paragraph {
        id: candidateName
        bold: true
        color: Theme.info
        horizontalAlignment: Text.AlignHCenter
    }
    WheelPicker {
        id: picker
        key: "vote_how_many"
    }
    CountChange {
        id: votesHeld
        key: "vote_held"
    }
}
