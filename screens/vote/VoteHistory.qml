import QtQuick
import Velmor

Page {
    titleKey: "vote_history"

    Rows {
        id: counters
        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * Theme.margin
        columns: 2

        VoteCounter {
            id: voteNumberText
        }
        VoteCounter {
            id: yourTotalVotes
            key: "vote_total_cast"
            iconName: "check"
            ink: Theme.info
        }
    }

    ScrollList {
        anchors.fill: parent
        anchors.topMargin: counters.y + counters.height + 12
        topPadding: 4

        Rows {
            id: itemContainer
            spacing: 12
        }
        Button {
            id: showMore
            visible: false
            key: "show_more"
        }
    }

    EmptyState {
        id: noDataText
        anchors.centerIn: parent
        key: "vote_no_history"
        iconName: "clock"
    }
}
