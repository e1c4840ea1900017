import QtQuick
import Velmor

// A button with a caption. At most one in a view is `primary`; a `compact` one is drawn smaller than its touch area.
Tappable {
    id: control

    property bool primary
    property bool danger
    property bool compact
    property string iconName
    readonly property color ink: !enabled ? Theme.disabled : primary ? Theme.background : danger ? Theme.alert : Theme.text

    horizontalPadding: compact ? 20 : Theme.margin
    topInset: compact ? 10 : 0
    bottomInset: topInset
    font.bold: true
    font.pixelSize: compact ? Theme.small : Theme.body

    background: Rectangle {
        // Rounded only while shown: the software renderer draws the corners of a hidden rectangle as well.
        radius: visible ? Theme.radius : 0
        color: {
            if (!control.enabled)
                return Theme.surface;
            if (control.primary)
                return control.down ? Theme.primaryPressed : Theme.primary;
            return control.down ? Theme.line : Theme.raised;
        }
        border.color: Theme.line
        border.width: control.primary && control.enabled ? 0 : Theme.border
    }

    contentItem: Label {
        id: caption
        text: control.text
        font: control.font
        color: control.ink
        leftPadding: control.iconName ? 46 : 0
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 18

        Icon {
            x: (caption.width - caption.leftPadding - caption.contentWidth) / 2
            anchors.verticalCenter: parent.verticalCenter
            name: control.iconName
            size: 36
            color: control.ink
        }
    }
}
