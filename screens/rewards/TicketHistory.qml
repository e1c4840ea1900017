import QtQuick
import Velmor

Page {
    titleKey: "ticketbox_history"

    ScrollList {
        id: rows
        anchors.fill: parent
        spacing: 12
    }

    EmptyState {
        id: noDataText
        anchors.centerIn: parent
        iconName: "ticket"
    }
}
