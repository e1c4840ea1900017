import QtQuick
import Velmor

Page {
    titleKey: "ticketbox_title"
    actions: IconButton {
        id: historyButton
        key: "ticketbox_history"
        iconName: "clock"
    }
    overlays: [
        TicketBoxInformationPopup {
            id: informationPopup
        },
        TicketBoxConfirmationSendTicketPopup {
            id: sendPopup
        },
        UseTicketConfirmationPopup {
            id: usePopup
        },
        RewardPopups {
            id: rewardPopups
        }
    ]

    ScrollList {
        id: rows
        anchors.fill: parent
    }
}
