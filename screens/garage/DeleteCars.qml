import QtQuick
import Velmor

Page {
    titleKey: "delete_cars"
    footer: Button {
        id: allDeleteButton
        key: "delete_all_cars"
        iconName: "trash"
        danger: true
    }
    overlays: DeleteCarsPopup {
        id: deletePopup
    }

    ItemCount {
        id: countText
        key: "delete_reserved_count"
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
        key: "delete_no_car"
        iconName: "garage"
    }
}
