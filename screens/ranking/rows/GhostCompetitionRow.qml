import Velmor

RankingView {
    id: row

    RankingResult {
        id: distance
        of: row
    }
    RankingDetail {
        id: storeName
        of: row
    }
}
