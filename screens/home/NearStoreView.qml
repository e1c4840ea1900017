import QtQuick
import Velmor

Rectangle {
    color: Theme.surface
    radius: Theme.cardRadius
    border.color: Theme.line
    border.width: Theme.border

    MapView {
        id: mapView
        anchors.fill: parent
        anchors.margins: Theme.border
        anchors.bottomMargin: storeBar.height
        visible: false
    }

    Strip {
        id: storeBar
        x: 20
        anchors.bottom: parent.bottom
        width: parent.width - 36
        height: 120
        spacing: Theme.gap

        Rows {
            Strip.fill: true
            spacing: 4

            Row {
                spacing: 8

                Caption {
                    height: 38
                    rightPadding: 4
                    key: "top_nearest_store"
                }
                // A mark is lit by enabling it.
                Tag {
                    id: welcomingToggle
                    enabled: false
                    visible: enabled
                    key: "top_store_welcoming"
                    color: Theme.success
                }
                Tag {
                    id: eventingToggle
                    enabled: false
                    visible: enabled
                    key: "top_store_eventing"
                    color: Theme.info
                }
            }
            Label {
                id: storeName
                visible: text !== ""
                bold: true
            }
            Label {
                visible: !storeName.visible
                key: "top_no_store"
                size: Theme.small
            }
        }
        Button {
            id: checkInButton
            key: "check_in"
            iconName: "pin"
            primary: true
        }
        Button {
            id: checkInButtonAlready
            key: "top_checked_in"
            verticalPadding: 8

            contentItem: Column {
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    key: "top_checked_in"
                    size: Theme.small
                    bold: true
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter

                    NearStoreEarned {
                        text: "+"
                    }
                    NearStoreEarned {
                        id: mileNumberToday
                    }
                    NearStoreEarned {
                        leftPadding: 6
                        key: "top_mile_unit"
                    }
                }
            }
        }
    }
}
