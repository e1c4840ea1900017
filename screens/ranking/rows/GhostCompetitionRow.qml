import QtQuick
import Velmor

RankingView {
    id: row

    RankingResult {
        id: distance
        of: row
    }
    RankingStoreCaption {
        id: storeName
        of: row
    }
}
