import QtQuick
import QtQuick.Layouts
import Velmor

// How far the player has come towards a reward, and how long there is left to get there.
Card {
    property alias key: title.key
    property alias remainingKey: remainingCaption.key
    property alias fill: gauge.fill

    spacing: 8

    RowLayout {
        spacing: 8

        Label {
            id: title
            Layout.fillWidth: true
            bold: true
        }
        Icon {
            name: "clock"
            size: 28
            color: Theme.muted
        }
        Caption {
            id: timeText
        }
    }
    RowLayout {
        spacing: 8

        Gauge {
            id: gauge
            Layout.fillWidth: true
            Layout.rightMargin: Theme.gap
        }
        Heading {
            id: countText
            Layout.minimumWidth: 48
            horizontalAlignment: Text.AlignRight
        }
        Caption {
            Layout.minimumWidth: 52
            text: "/ " + gauge.to
        }
    }
    RowLayout {
        spacing: 12

        Caption {
            id: remainingCaption
        }
        Label {
            id: remainingText
            Layout.fillWidth: true
            bold: true
            color: gauge.fill
        }
    }
}
