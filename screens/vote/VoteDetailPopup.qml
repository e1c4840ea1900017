import QtQuick
import Velmor

PopupFrame {
    closable: true
    buttons: Button {
        id: voteButton
        key: "vote_for_candidate"
        primary: true
    }

    Photo {
        id: image
        height: width * 344 / 612
        placeholder: "garage"
    }
    Card {
        visible: detailText.text !== ""

        Paragraph {
            id: detailText
            lineHeight: 1.15
        }
    }
    Card {
        ValueRow {
            id: cumulativeVotes
            key: "vote_cumulative"
            color: Theme.primary
        }
    }
}
