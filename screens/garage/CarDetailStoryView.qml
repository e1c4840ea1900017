import QtQuick
import Velmor

Rows {
    Rows {
        columns: 2

        StoryChapter {
            id: blueTitle
        }
        StoryChapter {
            id: greenTitle
        }
        StoryChapter {
            id: orangeTitle
        }
        StoryChapter {
            id: redTitle
        }
    }
    Rows {
        columns: 3

        StatTile {
            id: clearNumber
            key: "story_clear_count"
        }
        StatTile {
            id: consecutiveWins
            key: "story_streak"
            ink: defeatedShield.visible ? Theme.success : Theme.primary

            Tag {
                id: defeatedShield
                x: parent.width - width - 8
                y: -14
                visible: false
                key: "badge_shield"
                color: Theme.success
            }
        }
        StatTile {
            id: consecutiveWinsMax
            key: "story_best_streak"
        }
    }
}
