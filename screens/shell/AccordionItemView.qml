import QtQuick
import Velmor

Item {
    implicitHeight: childrenItemContainer.visible ? childrenItemContainer.y + childrenItemContainer.height + 8 : parentToggle.height

    CardButton {
        id: parentToggle

        property int count

        width: parent.width
        checkable: true
        arrow: false
        fill: Theme.raised
        leftPadding: Theme.margin
        rightPadding: 140
        verticalPadding: 28

        contentItem: Label {
            text: parentToggle.text
            bold: true
            color: parentToggle.checked ? Theme.primary : Theme.text
        }

        Caption {
            x: parent.width - width - 80
            anchors.verticalCenter: parent.verticalCenter
            text: parentToggle.count
        }
        Icon {
            x: parent.width - 60
            anchors.verticalCenter: parent.verticalCenter
            name: parentToggle.checked ? "up" : "down"
            size: 36
            color: parentToggle.checked ? Theme.primary : Theme.muted
        }
    }

    Rectangle {
        x: 8
        y: childrenItemContainer.y
        width: 4
        height: childrenItemContainer.height
        visible: childrenItemContainer.visible
        radius: 2
        color: Theme.line
    }
    Rows {
        id: childrenItemContainer
        x: 28
        y: parentToggle.height + 12
        width: parent.width - x
        visible: parentToggle.checked
        spacing: 12
    }
}
