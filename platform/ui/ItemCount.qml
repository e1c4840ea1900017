import QtQuick
import Velmor

// The line above a list that says how many entries it has.
Row {
    property alias key: caption.key
    property alias text: count.text

    x: Theme.margin + 4
    height: 76
    spacing: 12

    Caption {
        id: caption
        height: parent.height
    }
    Label {
        id: count
        height: parent.height
        bold: true
    }
}
