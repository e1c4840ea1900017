import QtQuick
import Velmor

Page {
    titleKey: "news"
    // Made when a topic without a page is first opened.
    overlays: Loader {
        id: detailViewLoader
        anchors.fill: parent
        active: false
        source: "TopicsDetailItemView.qml"
    }

    Tabs {
        id: tabs
        x: Theme.margin
        y: Theme.gap
        width: parent.width - 2 * Theme.margin
        keys: ["all", "topics_news", "topics_future", "topics_maintenanceAndBug"]
    }

    ScrollList {
        id: rows
        anchors.fill: parent
        anchors.topMargin: tabs.y + tabs.height + 12
        topPadding: 4
    }

    EmptyState {
        id: noDataText
        anchors.centerIn: parent
        key: "topics_none"
        iconName: "news"
    }
}
