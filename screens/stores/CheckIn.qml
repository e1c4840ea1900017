import QtQuick
import Velmor

Page {
    titleKey: "check_in"
    actions: [
        IconButton {
            id: howToUseButton
            key: "checkIn_how_to_use"
            iconName: "help"
        },
        IconButton {
            id: reloadButton
            key: "checkIn_reload"
            iconName: "refresh"
        }
    ]
    footer: [
        FooterTab {
            id: licenseEditButton
            key: "reward_edit_license"
            iconName: "card"
        },
        FooterTab {
            id: ticketButton
            key: "reward_ticket_box"
            iconName: "ticket"
        },
        FooterTab {
            id: shareButton
            key: "checkIn_visibility"
            iconName: "lock"
        }
    ]
    overlays: [
        CheckInHowToUsePopup {
            id: howToUsePopup
        },
        CheckInCompletePopup {
            id: completePopup
        },
        RewardPopups {
            id: rewardPopups
        }
    ]

    MapView {
        id: mapView
        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: Math.round(parent.height * 0.33)
    }
    ItemCount {
        id: numberOfStoresText
        anchors.verticalCenter: searchStoreButton.verticalCenter
        key: "checkIn_nearby"
    }
    Button {
        id: searchStoreButton
        anchors.right: mapView.right
        anchors.top: mapView.bottom
        anchors.topMargin: 4
        key: "checkIn_search_store"
        iconName: "external"
        compact: true
    }
    ScrollList {
        id: rows
        anchors.top: searchStoreButton.bottom
        anchors.bottom: infoBar.top
        width: parent.width
        topPadding: 4
        spacing: 12
    }
    EmptyState {
        id: noDataText
        anchors.centerIn: rows
        key: "checkIn_no_store"
        iconName: "pin"
    }
    Rectangle {
        id: infoBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: visible ? footerInfoText.height : 0
        visible: footerInfoText.text !== ""
        color: Theme.raised

        Paragraph {
            id: footerInfoText
            width: parent.width
            padding: 14
            size: Theme.small
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
