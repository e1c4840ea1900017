import QtQuick
import Velmor

// A paged list of a friend's cars.
Page {
    footer: Pager {
        id: pager
    }
    overlays: FullScreenImageView {
        id: fullScreenImage
    }

    ItemCount {
        id: countText
        key: "garage_car_count"
    }
    ScrollList {
        id: rows
        anchors.fill: parent
        anchors.topMargin: countText.height
        topPadding: 0
    }
    EmptyState {
        id: noDataText
        anchors.centerIn: parent
        key: "friend_no_car"
        iconName: "garage"
    }
}
