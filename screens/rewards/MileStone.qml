import QtQuick
import Velmor

// A reward standing on the mile track, with a balloon above it while it has a `text`.
Item {
    property alias iconName: glyph.name
    property alias text: balloon.text

    width: 44
    height: 96

    Tag {
        id: balloon
        anchors.horizontalCenter: parent.horizontalCenter
        visible: text !== ""
    }
    Icon {
        id: glyph
        y: 46
        name: "gift"
        color: balloon.visible ? Theme.primary : Theme.muted
    }
}
