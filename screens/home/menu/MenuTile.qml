import QtQuick
import Velmor

// A large entry of the menu: an icon above its caption.
CardButton {
    id: control

    property alias iconName: glyph.name

    implicitHeight: 164
    arrow: false
    horizontalPadding: 10
    topPadding: 92

    contentItem: Label {
        text: control.text
        size: Theme.small
        bold: true
        color: control.enabled ? Theme.text : Theme.disabled
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 18
    }

    Icon {
        id: glyph
        y: 28
        anchors.horizontalCenter: parent.horizontalCenter
        size: 60
        color: control.enabled ? Theme.primary : Theme.disabled
    }
}
