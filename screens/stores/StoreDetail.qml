import QtQuick
import QtQuick.Layouts
import Velmor

Page {
    titleKey: "store_detail"

    MapView {
        id: mapView
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.bottomMargin: facts.height + Theme.margin + Theme.gap
        centerCurrentLocation: false
    }
    Card {
        id: facts
        x: Theme.margin
        y: parent.height - height - Theme.margin
        width: mapView.width

        RowLayout {
            spacing: 20

            Picture {
                id: hotIcon
                Layout.preferredWidth: 88
                Layout.preferredHeight: 88
                visible: !empty
            }
            Heading {
                id: nameTextField
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                maximumLineCount: 2
            }
        }
        Paragraph {
            id: addressTextField
            color: Theme.muted
            size: Theme.small
        }
        Row {
            spacing: 8

            Tag {
                id: isEventing
                visible: false
                key: "store_eventing"
                color: Theme.info
            }
            Tag {
                id: isWelcomingInvitation
                visible: false
                key: "store_welcoming"
                color: Theme.success
            }
        }
        Divider {}
        Rows {
            columns: 2
            spacing: 4

            Caption {
                key: "store_miles"
            }
            Caption {
                key: "store_distance"
            }
            MileAmount {
                id: mileTextField
                size: Theme.huge
                color: Theme.primary
            }
            MileAmount {
                id: distanceTextField
                size: Theme.huge
                unitKey: "store_km"
            }
        }
    }
}
