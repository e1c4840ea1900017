import QtQuick
import QtQuick.Layouts
import Velmor

Rows {
    spacing: 10

    RowLayout {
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
            Layout.fillWidth: true
            size: Theme.tiny
            horizontalAlignment: Text.AlignRight
        }
    }
    RowLayout {
        spacing: 6

        Gauge {
            id: playCountImage
            Layout.fillWidth: true
            Layout.rightMargin: 10
        }
        Label {
            id: playCountText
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
