import QtQuick
import Velmor

Item {
    id: cell

    property bool opened

    height: width

    ScratchCover {
        id: cover
        anchors.fill: parent
        source: "Textures/Scratch/Cover"
        visible: opacity > 0
        opacity: cell.opened ? 0 : 1

        Behavior on opacity {
            NumberAnimation {
                duration: 300
            }
        }
    }
}
