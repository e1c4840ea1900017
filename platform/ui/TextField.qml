import QtQuick
import Velmor

// One line of typed or pasted text. `key` names the hint that shows while it is empty.
TextInput {
    id: control

    property string key
    property string placeholderText: Texts.get(key)
    // Read by assistive software, which hears an editable text.
    readonly property int controlRole: Accessible.EditableText

    // A text input sizes itself to its text; a field has a size of its own, which a layout may change.
    width: 300
    height: 96
    leftPadding: Theme.margin
    rightPadding: Theme.margin
    verticalAlignment: TextInput.AlignVCenter
    activeFocusOnTab: true
    selectByMouse: true
    color: enabled ? Theme.text : Theme.disabled
    selectionColor: Theme.primary
    selectedTextColor: Theme.background
    font.pixelSize: Theme.large
    Accessible.role: controlRole
    Accessible.name: Texts.get(key)

    // Below the text, as children below zero are drawn.
    Rectangle {
        z: -1
        anchors.fill: parent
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
