import QtQuick
import Velmor

Rows {
    CounterButton {
        id: showMedalButton
        key: "burst_stars"
    }
    Card {
        padding: 20
        columns: 4

        MedalCount {
            id: tripleStarMedals
            stars: 3
        }
        MedalCount {
            id: doubleStarMedals
            stars: 2
        }
        MedalCount {
            id: singleStarMedals
            stars: 1
        }
        MedalCount {
            id: plainMedals
        }
    }
    Rows {
        columns: 2

        Rows {
            StatTile {
                id: battleCount
                key: "car_detail_battles"
            }
            StatTile {
                key: "burst_star_medal"

                Picture {
                    id: starMedalImage
                    x: 20
                    y: 58
                    width: 223
                    height: 54
                }
                Label {
                    id: starMedalNoDataText
                    x: 20
                    y: 64
                    key: "car_detail_none_yet"
                    color: Theme.muted
                }
            }
        }
        StatTile {
            height: 272
            key: "burst_aura_motif"

            Picture {
                id: auraMotifImage
                y: 54
                width: parent.width
                height: 160
            }
            Label {
                id: auraMotifName
                y: 216
                width: parent.width
                bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                id: auraMotifNoDataText
                anchors.centerIn: parent
                key: "car_detail_none_yet"
                color: Theme.muted
            }
        }
    }
}
