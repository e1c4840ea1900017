import QtQuick
import Velmor

// What a list shows when it has nothing. Hidden until the screen knows that.
Column {
    property alias key: message.key
    property alias text: message.text
    property alias iconName: glyph.name

    visible: false
    width: 600
    padding: 32
    spacing: Theme.margin

    Icon {
        id: glyph
        anchors.horizontalCenter: parent.horizontalCenter
        name: "empty"
        size: 96
        color: Theme.disabled
    }
    Paragraph {
        id: message
        width: parent.width - 64
        key: "no_info_to_display"
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }
}
