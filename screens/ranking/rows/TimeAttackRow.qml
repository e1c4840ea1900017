import QtQuick
import Velmor

RankingView {
    id: row
    titleRight: date.x - 12

    RankingResult {
        id: time
        of: row
    }
    Caption {
        id: date
        x: row.carRight - width
        y: row.carTop + 50
        size: Theme.tiny
    }
}
