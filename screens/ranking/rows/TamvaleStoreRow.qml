import QtQuick
import Velmor

// A car within its store, under the awards that it holds.
RankingView {
    id: row

    property bool awarded

    carTop: awarded ? 56 : 10

    Row {
        x: 104
        y: 16
        spacing: 8

        Tag {
            id: distanceImage
            key: "ranking_mvp_distance"
        }
        Tag {
            id: changeImage
            key: "ranking_mvp_challenge"
            color: Theme.info
        }
        Tag {
            id: updateImage
            key: "ranking_mvp_update"
            color: Theme.success
        }
    }
    RankingResult {
        id: distance
        of: row
    }
    RankingDetail {
        id: storeName
        of: row
    }
}
