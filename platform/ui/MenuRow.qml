import QtQuick
import QtQuick.Layouts
import Velmor

// An entry of a menu: an optional icon, its caption, and an optional value on the right.
CardButton {
    id: control

    property alias iconName: glyph.name
    property alias value: valueLabel.text

    leftPadding: Theme.margin
    verticalPadding: 26

    contentItem: RowLayout {
        spacing: 20

        Icon {
            id: glyph
            visible: name !== ""
            color: control.enabled ? Theme.primary : Theme.disabled
        }
        Label {
            Layout.fillWidth: true
            text: control.text
            bold: true
            color: control.enabled ? Theme.text : Theme.disabled
        }
        Caption {
            id: valueLabel
            Layout.maximumWidth: 300
        }
    }
}
