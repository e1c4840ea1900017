import QtQuick
import Velmor

Page {
    titleKey: "return_cars"
    closes: true
    overlays: FullScreenImageView {
        id: fullScreenImage
    }

    Tabs {
        id: tabs
        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * Theme.margin
        keys: ["return_tab_returned", "return_tab_possible"]
    }
    ItemCount {
        id: countText
        anchors.top: tabs.bottom
        key: "return_car_count"
    }
    ScrollList {
        id: rows
        anchors.fill: parent
        anchors.topMargin: countText.y + countText.height
        topPadding: 0
    }
    EmptyState {
        id: noDataText
        anchors.centerIn: parent
        iconName: "garage"
    }
}
