import QtQuick
import Velmor

Page {
    titleKey: "mile_history"
    closes: true

    ScrollList {
        id: rows
        anchors.fill: parent
        spacing: 12
    }
    EmptyState {
        id: noDataText
        anchors.centerIn: parent
        key: "mile_no_history"
        iconName: "mile"
    }
}
