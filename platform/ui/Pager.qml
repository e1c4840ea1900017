import QtQuick
import Velmor

// Previous and next around the page counter.
Item {
    implicitHeight: Theme.touch

    Button {
        id: prevButton
        width: 190
        key: "previous"
        enabled: false
    }
    Row {
        anchors.centerIn: parent
        spacing: 8

        Label {
            id: currentPageText
            text: "1"
            bold: true
        }
        Label {
            text: "/"
            bold: true
        }
        Label {
            id: allPageText
            text: "1"
            bold: true
        }
    }
    Button {
        id: nextButton
        anchors.right: parent.right
        width: 190
        key: "next"
        enabled: false
    }
}
