import QtQuick
import QtQuick.Layouts
import Velmor

// A caption on the left and its value, `text`, on the right.
RowLayout {
    property alias key: caption.key
    property alias caption: caption.text
    property alias text: value.text
    property alias color: value.color

    spacing: Theme.gap

    Caption {
        id: caption
    }
    Label {
        id: value
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignRight
        bold: true
    }
}
