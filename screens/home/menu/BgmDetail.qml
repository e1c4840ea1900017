import QtQuick
import Velmor

Page {
    ScrollList {
        anchors.fill: parent

        Item {
            height: 368

            Photo {
                id: thumbnailImage
                anchors.centerIn: parent
                width: 320
                height: 320
                placeholder: "music"
            }
        }
        Row {
            leftPadding: 4
            spacing: 12

            Caption {
                key: "bgm_track_count"
            }
            Caption {
                id: numberOfBgm
                bold: true
                color: Theme.text
            }
        }
        Rows {
            id: rows
        }
        EmptyState {
            id: noDataText
            iconName: "music"
        }
    }
}
