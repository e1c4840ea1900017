import QtQuick
import Velmor

// The store of a ranked car, after its prefecture.
Caption {
    required property RankingView of

    x: of.storeArea.x
    y: of.storeArea.y
    width: of.storeArea.width
    size: Theme.tiny
}
