import QtQuick
import Velmor

RankingRow {
    id: row

    readonly property int figureRight: width - (enabled ? 56 : 20)

    implicitHeight: 112
    Accessible.name: storeName.text

    Label {
        id: storeName
        x: 104
        y: 12
        width: numberOfcar.x - x - 12
        height: 50
        bold: true
    }
    Caption {
        id: prefecture
        x: 104
        y: 62
        width: unit.x - x - 12
        size: Theme.tiny
    }
    Heading {
        id: numberOfcar
        x: row.figureRight - width
        y: 12
        height: 50
    }
    Caption {
        id: unit
        x: row.figureRight - width
        y: 62
        key: "ranking_cars_beaten"
        size: Theme.tiny
    }
    Icon {
        x: row.width - 46
        anchors.verticalCenter: parent.verticalCenter
        visible: row.enabled
        name: "chevron"
        size: 36
        color: Theme.muted
    }
}
