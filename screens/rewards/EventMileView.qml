import QtQuick
import Velmor

Rows {
    Card {
        ValueRow {
            id: startEndTime
            key: "mile_event_period"
            text: "-"
        }
        Divider {}
        MileMeter {
            id: meter
            key: "mile_event"
            fill: Theme.info

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 274
                spacing: 8
                visible: numberOfGoalMileInMeter.text !== ""

                Caption {
                    text: "/"
                }
                Caption {
                    id: numberOfGoalMileInMeter
                }
            }
        }
        Item {
            height: goalSlider.y + goalSlider.height + 8

            MileStone {
                id: numberOfGoalMileInMap
                x: goalSlider.width - width / 2
                iconName: "ticket"
            }
            Gauge {
                id: goalSlider
                y: numberOfGoalMileInMap.height
                width: parent.width - 22
                height: 20
            }
        }
    }
    NextReward {
        id: nextReward
        fill: Theme.info
    }
}
