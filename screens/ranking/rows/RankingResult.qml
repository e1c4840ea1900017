import Velmor

// The figure that a car is ranked by, at the right end of its row's first line.
Heading {
    required property RankingView of

    x: of.carRight - width
    y: of.carTop
    height: 50
}
