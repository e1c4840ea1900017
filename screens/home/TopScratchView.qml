import QtQuick
import Velmor

Rows {
    spacing: 10

    Strip {
        spacing: 12

        Label {
            key: "scratch_lottery"
            bold: true
        }
        Tag {
            id: scratchCount
            color: Theme.alert
        }
        Caption {
            id: timeUpToPeriod
            Strip.fill: true
            size: Theme.tiny
            horizontalAlignment: Text.AlignRight
        }
    }
    Strip {
        spacing: 6

        Gauge {
            id: playCountImage
            Strip.fill: true
        }
        Label {
            id: playCountText
            // The gauge's margin.
            leftPadding: 10
            size: Theme.small
            bold: true
        }
        Label {
            key: "top_plays_of_three"
            size: Theme.small
            bold: true
        }
        TopScratchPlaysLeft {
            id: onePlayLeft
            key: "top_one_play_left"
        }
        TopScratchPlaysLeft {
            id: twoPlaysLeft
            key: "top_two_plays_left"
        }
        TopScratchPlaysLeft {
            id: threePlaysLeft
            key: "top_three_plays_left"
        }
    }
}
