import QtQuick
import Velmor

// A picker's grid under the number of things in it.
Page {
    property alias columns: rows.columns
    property alias countKey: countCaption.key
    property alias emptyKey: noDataText.key
    property alias emptyIconName: noDataText.iconName

    Row {
        x: Theme.margin + 4
        y: 20
        spacing: 12

        Caption {
            id: countCaption
            anchors.verticalCenter: parent.verticalCenter
            key: "license_item_count"
        }
        Label {
            id: countText
            bold: true
        }
    }
    ScrollList {
        id: rows
        anchors.fill: parent
        anchors.topMargin: 72
        topPadding: 4
        columns: 2
    }
    EmptyState {
        id: noDataText
        anchors.centerIn: parent
        key: "license_no_material"
    }
}
