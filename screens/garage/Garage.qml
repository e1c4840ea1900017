import QtQuick
import Velmor

Page {
    titleKey: "garage"
    footer: Pager {
        id: pager
    }

    ItemCount {
        id: countText
        key: "garage_car_count"

        Button {
            id: albumButton
            key: "album"
            compact: true
        }
        Button {
            id: rankingButton
            key: "ranking"
            compact: true
        }
    }

    ScrollList {
        id: rows
        anchors.fill: parent
        anchors.topMargin: countText.height + 4
        topPadding: 4
    }

    EmptyState {
        id: noDataText
        anchors.centerIn: parent
        key: "garage_no_car"
        iconName: "garage"
    }
}
