import QtQuick
import Velmor

// A car in three lines, from `carTop` down. The templates built on it add what their ranking measures.
RankingRow {
    id: row

    property int carTop: 10
    property int carRight: width - 20
    property int titleRight: carRight
    // The room on the last line between the prefecture and the logo.
    readonly property rect detailArea: Qt.rect(prefecture.x + prefecture.width + 12, prefecture.y, logoImage.x - prefecture.x - prefecture.width - 20, prefecture.height)

    implicitHeight: carTop + 130
    marked: myObject.visible
    Accessible.name: carName.text

    Label {
        id: myObject
        x: 6
        y: row.height / 2 + 32
        width: 92
        key: "ranking_own_mark"
        size: Theme.tiny
        bold: true
        color: Theme.primary
        horizontalAlignment: Text.AlignHCenter
    }
    Heading {
        id: carName
        x: 104
        y: row.carTop
        width: 184
        height: 50
    }
    CarRankView {
        id: rankView
        x: 294
        y: row.carTop + 7
        width: 103
        height: 38
    }
    Caption {
        id: title
        x: 104
        y: row.carTop + 50
        width: row.titleRight - x
        size: Theme.tiny
        color: Theme.info
    }
    Caption {
        id: prefecture
        x: 104
        y: row.carTop + 84
        size: Theme.tiny
    }
    Picture {
        id: logoImage
        x: row.carRight - width
        y: row.carTop + 82
        width: 133
        height: 40
    }
}
