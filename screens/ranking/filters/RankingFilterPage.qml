import QtQuick
import Velmor

// The frame of a picker. Its children come before the rows that the code adds.
Page {
    default property alias choices: rows.content

    ScrollList {
        id: rows
        anchors.fill: parent
        spacing: 12
    }
    EmptyState {
        id: noDataText
        anchors.centerIn: parent
    }
}
