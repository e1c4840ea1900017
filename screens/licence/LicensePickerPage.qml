import QtQuick
import Velmor

// A picker's grid under the number of things in it.
Page {
    property alias columns: rows.columns
    property alias countKey: countText.key
    property alias emptyKey: noDataText.key
    property alias emptyIconName: noDataText.iconName

    ItemCount {
        id: countText
        key: "license_item_count"
    }
    ScrollList {
        id: rows
        anchors.fill: parent
        anchors.topMargin: countText.height
        topPadding: 0
        columns: 2
    }
    EmptyState {
        id: noDataText
        anchors.centerIn: parent
        key: "license_no_material"
    }
}
