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
    placeholderText: Texts.get(key)
    Accessible.name: Texts.get(key)

    background: Rectangle {
        radius: Theme.radius
        color: Theme.background
        border.color: control.activeFocus ? Theme.primary : Theme.line
        border.width: Theme.border

        Label {
            anchors.fill: parent
            leftPadding: control.leftPadding
            rightPadding: control.rightPadding
            visible: control.length === 0 && control.preeditText === ""
            text: control.placeholderText
            color: Theme.disabled
            horizontalAlignment: control.horizontalAlignment
        }
    }
}
