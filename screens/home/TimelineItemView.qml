import QtQuick
import Velmor

TimelineEntry {
    id: row

    readonly property real headHeight: Math.max(132, textBottom)

    inset: 20
    endInset: 56
    lines: 6
    implicitHeight: headHeight + (albumImage.visible ? albumImage.height + 12 : 0) + 20

    CardButton {
        id: rowButton
        z: -1
        anchors.fill: parent
        text: categoryName.text
    }
    Caption {
        id: categoryName
        x: 12
        y: 102
        width: 154
        size: Theme.tiny
        color: Theme.info
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 17
    }
    CarRankView {
        id: rankView
        x: row.textX
        y: 70
        width: 149
        height: 55
    }
    Photo {
        id: albumImage
        x: row.textX
        y: row.headHeight + 12
        width: 470
        height: 265
        visible: !empty
    }
}
