import QtQuick
import Velmor

// The reward that comes next, and how far away it is.
Card {
    id: card

    property color fill: Theme.primary

    Item {
        height: 84

        Caption {
            key: "mile_next_reward"
        }
        Heading {
            id: nextCompensationName
            anchors.bottom: parent.bottom
            text: "-"
        }
        MileAmount {
            id: nextCompensationValue
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            key: "mile_remaining"
            color: card.fill
        }
    }
    Gauge {
        id: nextCompensationImage
        fill: card.fill
    }
}
