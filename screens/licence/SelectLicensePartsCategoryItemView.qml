import QtQuick
import Velmor

GridImageItemView {
    id: category

    implicitHeight: 192
    margin: 20
    foot: 44

    Label {
        x: 12
        y: parent.height - 56
        width: parent.width - 24
        text: category.text
        bold: true
        horizontalAlignment: Text.AlignHCenter
    }
}
