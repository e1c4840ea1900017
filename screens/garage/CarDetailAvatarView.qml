import QtQuick
import Velmor

Rows {
    CounterButton {
        id: showTrophyButton
        key: "avatar_score"
    }
    Rows {
        columns: 3

        StatTile {
            id: avatarCount
            key: "car_detail_battles"
        }
        StatTile {
            id: totalWin
            key: "avatar_total_wins"
        }
        StatTile {
            id: dressUpLevel
            key: "avatar_dress_up"
        }
    }
    Rows {
        columns: 2

        CardButton {
            id: stampSheetButton
            height: 248
            key: "stamp_sheet"

            Photo {
                id: stampImage
                anchors.horizontalCenter: parent.horizontalCenter
                y: 20
                width: 160
                height: 160
                placeholder: "star"
            }
            Label {
                y: 188
                width: parent.width
                text: stampSheetButton.text
                bold: true
                horizontalAlignment: Text.AlignHCenter
            }
        }
        Rows {
            MenuRow {
                id: recentButton
                height: 116
                key: "battle_record"
            }
            MenuRow {
                id: returnButton
                height: 116
                key: "return_cars"
            }
        }
    }
}
