import QtQuick
import Velmor

Rectangle {
    id: cell

    property bool dimmed
    property bool lit

    height: width
    radius: Theme.cardRadius
    color: lit ? Theme.line : Theme.background
    border.color: lit ? Theme.primary : Theme.line
    border.width: lit ? 6 : Theme.border

    Picture {
        id: iconImage
        anchors.fill: parent
        anchors.margins: 26
        opacity: cell.dimmed ? 0.2 : 1

        Behavior on opacity {
            NumberAnimation {
                duration: 500
            }
        }
        SequentialAnimation on scale {
            running: cell.lit
            loops: 3

            NumberAnimation {
                to: 1.2
                duration: 240
                easing.type: Easing.OutBack
            }
            NumberAnimation {
                to: 1
                duration: 400
                easing.type: Easing.InOutQuad
            }
        }
    }
}
