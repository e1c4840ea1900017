import QtQuick
import Velmor

RankingView {
    id: row
    titleRight: unit.x - 12

    RankingResult {
        id: numCarText
        of: row
    }
    Caption {
        id: unit
        x: row.carRight - width
        y: row.carTop + 50
        key: "ranking_cars_beaten"
        size: Theme.tiny
    }
}
