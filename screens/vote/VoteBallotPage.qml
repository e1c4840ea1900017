import QtQuick
import Velmor

// A list of candidates, "itemContainer", under the votes held, with the pop-ups that cast a vote.
Page {
    overlays: [
        VoteDetailPopup {
            id: detailPopup
        },
        VoteConfirmPopup {
            id: confirmPopup
        }
    ]

    VoteCounter {
        id: voteNumberText
        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * Theme.margin
    }

    ScrollList {
        anchors.fill: parent
        anchors.topMargin: voteNumberText.y + voteNumberText.height + 12
        topPadding: 4

        Rows {
            id: itemContainer
        }
        Paragraph {
            id: specialThanks
            topPadding: Theme.margin
            bottomPadding: Theme.margin
            key: "vote_special_thanks"
            size: Theme.small
            color: Theme.muted
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
