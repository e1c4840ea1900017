import QtQuick
import Velmor

VoteBallotPage {
    titleKey: "vote_ranking"

    EmptyState {
        id: noDataText
        anchors.centerIn: parent
        iconName: "ranking"
    }
}
