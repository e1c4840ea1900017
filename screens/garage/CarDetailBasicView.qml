import QtQuick
import QtQuick.Layouts
import Velmor

Rows {
    Card {
        padding: 20
        columns: 2

        Item {
            height: numberPlateView.height

            CarDetailNumberPlateView {
                id: numberPlateView
            }
        }
        Rows {
            spacing: 0

            Caption {
                key: "car_detail_odometer"
                horizontalAlignment: Text.AlignRight
            }
            Heading {
                id: odometer
                size: Theme.huge
                color: Theme.primary
                fontSizeMode: Text.HorizontalFit
                horizontalAlignment: Text.AlignRight
            }
            Label {
                id: region
                topPadding: 20
                bold: true
                horizontalAlignment: Text.AlignRight
            }
        }
    }
    CardButton {
        id: titleEditButton
        key: "title_edit"
        leftPadding: Theme.margin
        verticalPadding: 16

        contentItem: Rows {
            spacing: 2

            Caption {
                key: "car_title"
            }
            Label {
                id: title
                bold: true
            }
        }
    }
    Card {
        spacing: 12

        RowLayout {
            spacing: 8

            Caption {
                Layout.fillWidth: true
                key: "car_detail_next_color"
            }
            Label {
                id: playCount
                bold: true
            }
            Caption {
                id: playCountUnit
                key: "car_detail_plays"
            }
        }
        Divider {}
        ValueRow {
            id: lastPlayedAtTime
            key: "car_detail_last_played"
        }
        Divider {}
        ValueRow {
            id: lastPlayedAtStoreName
            key: "car_detail_store"
        }
    }
}
