import QtQuick
import Velmor

// The line above a list that says how many entries it has, `text`. Its children stand at its right end.
Strip {
    property alias key: caption.key
    property alias text: count.text

    x: Theme.margin
    width: parent.width - 2 * Theme.margin
    height: Math.max(76, implicitHeight + 16)
    spacing: 12

    Caption {
        id: caption
        leftPadding: 4
    }
    Label {
        id: count
        Strip.fill: true
        bold: true
    }
}
