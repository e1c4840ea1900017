import QtQuick
import Velmor

// One choice among its siblings, with a mark on the one that is on.
CardButton {
    id: control

    checkable: true
    autoExclusive: true
    arrow: false
    marked: checked
    leftPadding: Theme.margin
    rightPadding: 84
    verticalPadding: 26
    Accessible.role: Accessible.RadioButton

    contentItem: Paragraph {
        text: control.text
        bold: control.checked
        color: control.enabled ? Theme.text : Theme.disabled
        verticalAlignment: Text.AlignVCenter
    }

    Rectangle {
        x: parent.width - 68
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: 44
        radius: 22
        color: control.checked ? Theme.primary : Theme.clear
        border.color: Theme.disabled
        border.width: control.checked ? 0 : 3

        Icon {
            anchors.centerIn: parent
            visible: control.checked
            name: "check"
            size: 28
            color: Theme.background
        }
    }
}
