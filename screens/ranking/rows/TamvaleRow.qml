import QtQuick
import Velmor

// A store, above its best car.
RankingView {
    id: row
    carTop: 72
    carRight: width - 56
    Accessible.name: storeName.text

    Label {
        id: storeName
        x: 104
        y: 12
        width: (raundPassImage.visible ? raundPassImage.x - 12 : row.carRight) - x
        height: 48
        bold: true
    }
    Tag {
        id: raundPassImage
        x: row.carRight - width
        y: 17
        key: "ranking_round_passed"
        color: Theme.success
    }
    Divider {
        x: 104
        y: 66
        width: row.carRight - x
    }
    RankingResult {
        id: distance
        of: row
    }
    Icon {
        id: indicator
        x: row.width - 46
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron"
        size: 36
        color: Theme.muted
    }
}
