import QtQuick
import Velmor

Rows {
    Card {
        Item {
            height: 96

            Caption {
                key: "mile_total"
            }
            MileAmount {
                id: totalMileText
                anchors.bottom: parent.bottom
                size: Theme.huge
            }
            Picture {
                id: rankImage
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 255
                height: 48

                Label {
                    id: textInRankImage
                    x: 12
                    width: 106
                    height: parent.height
                    visible: false
                    key: "mile_rank"
                    size: Theme.tiny
                    bold: true
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
    Card {
        spacing: 32

        MileMeter {
            id: meter
            key: "mile_this_lap"
        }
        Item {
            height: goalSlider.y + goalSlider.height + 8

            MileStoneView {
                id: mileStoneView
                width: parent.width - 22
            }
            Rectangle {
                id: goalSlider

                // From 0 to 6: one unit from each milestone to the next.
                property real value

                y: mileStoneView.height
                width: mileStoneView.width
                height: 20
                radius: 10
                color: Theme.line

                Item {
                    width: goalSlider.width * goalSlider.value / 6
                    height: goalSlider.height
                    clip: true

                    Picture {
                        id: sliderFillImage
                        width: goalSlider.width
                        height: goalSlider.height
                        fillMode: Picture.Stretch
                    }
                }
                Row {
                    leftPadding: spacing + 2
                    spacing: goalSlider.width / 6 - 4

                    Repeater {
                        model: 5

                        Rectangle {
                            width: 4
                            height: 20
                            color: Theme.surface
                        }
                    }
                }
            }
        }
    }
    NextReward {
        id: nextReward
    }
}
