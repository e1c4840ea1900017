import QtQuick
import Velmor

// An on and off switch, with its caption on the left.
Tappable {
    id: control

    checkable: true
    rightPadding: 108
    Accessible.role: Accessible.CheckBox

    contentItem: Label {
        text: control.text
        color: control.enabled ? Theme.text : Theme.disabled
    }

    Rectangle {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 92
        height: 52
        radius: 26
        opacity: control.enabled ? 1 : 0.4
        color: control.checked ? (control.down ? Theme.primaryPressed : Theme.primary) : (control.down ? Theme.line : Theme.raised)
        border.color: Theme.line
        border.width: control.checked ? 0 : Theme.border

        Rectangle {
            x: control.checked ? 47 : 7
            y: 7
            width: 38
            height: 38
            radius: 19
            color: control.checked ? Theme.background : Theme.muted

            Behavior on x {
                NumberAnimation {
                    duration: 100
                }
            }
        }
    }
}
