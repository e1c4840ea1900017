import QtQuick
import QtQuick.Templates as T
import Velmor

// One line of typed or pasted text. `key` names the hint that shows while it is empty.
T.TextField {
    id: control

    property string key

    implicitWidth: 300
    implicitHeight: 96
    leftPadding: Theme.margin
    rightPadding: Theme.margin
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    color: enabled ? Theme.text : Theme.disabled
    selectionColor: Theme.primary
    selectedTextColor: Theme.background
    font.family: Theme.fontFamily
    font.pixelSize: Theme.large
    Accessible.name: hint.text

    background: Rectangle {
        radius: Theme.radius
        color: Theme.background
        border.color: control.activeFocus ? Theme.primary : Theme.line
        border.width: Theme.border

        Label {
            id: hint
            anchors.fill: parent
            leftPadding: control.leftPadding
            rightPadding: control.rightPadding
            visible: control.length === 0 && control.preeditText === ""
            key: control.key
            color: Theme.disabled
            horizontalAlignment: control.horizontalAlignment
        }
    }
}
