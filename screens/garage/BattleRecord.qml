import QtQuick
import Velmor

Page {
    titleKey: "battle_record"
    closes: true

    Rows {
        id: head
        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: 0

        Tabs {
            id: tabs
            keys: ["battle_last_time", "battle_two_before", "battle_three_before"]
        }
        BattleRecordUpperView {
            id: upperView
        }
    }
    ScrollList {
        id: rows
        anchors.fill: parent
        anchors.topMargin: head.y + head.height
        topPadding: 0
    }
    EmptyState {
        id: noDataText
        anchors.centerIn: parent
        key: "battle_no_record"
    }
}
