import QtQuick
import Velmor

Rectangle {
    id: row

    property bool daily

    implicitHeight: 112
    radius: Theme.cardRadius
    color: Theme.surface
    border.color: Theme.line
    border.width: Theme.border

    Icon {
        x: 28
        anchors.verticalCenter: parent.verticalCenter
        name: row.daily ? "gift" : "garage"
        color: Theme.muted
    }
    Label {
        id: title
        x: 96
        y: 16
        width: plus.x - x - Theme.gap
        bold: true
    }
    Caption {
        id: date
        x: title.x
        y: 60
    }
    Icon {
        id: plus
        x: number.x - 28
        anchors.verticalCenter: parent.verticalCenter
        name: "plus"
        size: 24
        color: Theme.primary
    }
    Heading {
        id: number
        x: parent.width - width - 28
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.primary
    }
}
