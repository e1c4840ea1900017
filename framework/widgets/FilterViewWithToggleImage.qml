import QtQuick
import Velmor

ChoiceRow {
    leftPadding: thumbnail.empty ? Theme.margin : 132
    verticalPadding: thumbnail.empty ? 26 : 40

    Picture {
        id: thumbnail
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 92
        height: 92
        visible: !empty
    }
}
