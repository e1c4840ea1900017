import Velmor

// The store or the date of a ranked car, after its prefecture.
Caption {
    required property RankingView of

    x: of.detailArea.x
    y: of.detailArea.y
    width: of.detailArea.width
    size: Theme.tiny
}
