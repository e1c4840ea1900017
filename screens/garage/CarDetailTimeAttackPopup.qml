import QtQuick
import Velmor

PopupFrame {
    closable: true
    spacing: Theme.gap

    Item {
        height: 160

        Photo {
            id: courseImage
            width: 160
            height: 160
        }
        Rows {
            x: 188
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x
            spacing: 2

            Caption {
                key: "time_attack_best_time"
            }
            RaceTime {
                id: bestTime
                size: Theme.huge
                color: Theme.primary
                horizontalAlignment: Text.AlignLeft
            }
            Label {
                id: power
                size: Theme.small
            }
        }
    }
    Rows {
        columns: 2

        StatTile {
            id: ranking
            key: "time_attack_rank"
        }
        StatTile {
            id: rankingByCarModel
            key: "time_attack_rank_by_model"
        }
    }
    Card {
        Rows {
            id: sections
            spacing: 10

            Rows {
                columns: 3

                Item {}
                Caption {
                    key: "time_attack_this_run"
                    horizontalAlignment: Text.AlignRight
                }
                Caption {
                    key: "time_attack_section_best"
                    horizontalAlignment: Text.AlignRight
                }
            }
        }
        Divider {}
        ValueRow {
            id: logicallyBestTime
            key: "time_attack_ideal"
            color: Theme.info
        }
    }
    ValueRow {
        id: recordTime
        key: "time_attack_date"
    }
}
