import QtQuick
import Velmor

// The frame of a ranking: its children stay in place above the rows.
Page {
    default property alias filters: head.data

    Rows {
        id: head
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        topPadding: 20
        spacing: 8
    }
    Item {
        id: listView
        anchors.fill: parent
        anchors.topMargin: head.height + 4

        ScrollList {
            id: rows
            anchors.fill: parent
            topPadding: 4
            spacing: 12
        }
        EmptyState {
            id: noDataText
            anchors.centerIn: parent
            iconName: "ranking"
        }
    }
}
