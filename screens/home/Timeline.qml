import QtQuick
import Velmor

Page {
    titleKey: "timeline"
    actions: IconButton {
        id: reloadButton
        key: "timeline_reload"
        iconName: "refresh"
    }

    Rows {
        id: filters
        x: Theme.margin
        y: Theme.gap
        width: parent.width - 2 * Theme.margin
        spacing: 0

        Tabs {
            id: tabs
            keys: ["all", "timeline_tab_me", "friends"]
        }
        Switch {
            id: stampToggle
            leftPadding: 4
            key: "timeline_stamp_only"
        }
    }

    ScrollList {
        id: list
        anchors.fill: parent
        anchors.topMargin: filters.y + filters.height
        topPadding: 0

        Rows {
            id: entries
        }
        EmptyState {
            id: noDataText
            topPadding: 240
            key: "no_timeline_to_display"
            iconName: "clock"
        }
        Button {
            id: showMore
            key: "show_more"
        }
    }

    Button {
        id: newMessage
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: list.top
        anchors.topMargin: 8
        key: "timeline_new_entries"
        iconName: "up"
        primary: true
        compact: true
    }
}
