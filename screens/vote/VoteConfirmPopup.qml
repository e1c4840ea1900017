import QtQuick
import Velmor

DialogFrame {
    titleKey: "vote_how_many"
    yesKey: "vote_cast"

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
