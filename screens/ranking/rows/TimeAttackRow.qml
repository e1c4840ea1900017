import Velmor

RankingView {
    id: row

    RankingResult {
        id: time
        of: row
    }
    RankingDetail {
        id: date
        of: row
    }
}
