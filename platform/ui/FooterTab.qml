import QtQuick
import Velmor

// One entry of a page's footer: an icon above its caption.
Tappable {
    id: control

    property alias iconName: glyph.name

    implicitHeight: 108
    topPadding: 64

    background: Rectangle {
        visible: control.down
        radius: Theme.radius
        color: Theme.line
    }
    contentItem: Caption {
        text: control.text
        size: Theme.tiny
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
    }

    Icon {
        id: glyph
        y: 12
        anchors.horizontalCenter: parent.horizontalCenter
        size: 52
    }
}
